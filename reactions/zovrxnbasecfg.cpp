#include "reactions/zovrxnbasecfg.h"

#include "frame/value_helpers.h"
#include "types/counted_range.h"
#include "types/data_access.h"

const char* KZ_ZOVRXNBASECFG::KZ_ContainerId() { return "Structure ZOVRXNBASECFG\tV7.2"; }

// NRXN is the number of the reactions RXNSET names; the counts' rows bound
// them. The first pass reads NRXN before ordinal 9 derives it, as the
// type's assignments left it: a number of the user's, refused or equal to
// the one derived, changes nothing it builds.
void KZ_ZOVRXNBASECFG::IndexSets(Assigner& a) {
  a.IndexSet(1, KZ_RXNLIST_SET1, CountedRange(Assigner::OwnCount(NRXN)));
  a.IndexSet(2, KZ_ACTIVECLS_SET1, CountedRange(a.Val(NCLS)));
  a.IndexSet(3, KZ_RXNCLS_SET2, KZ_IntSetValue("1\":2\""));
  a.IndexSet(4, KZ_ACTIVECONCTYPE_SET1, CountedRange(a.Val(NCONCTYPE)));
  a.IndexSet(5, KZ_ACTIVECONCTYPE_SET2, KZ_IntSetValue("1\":2\""));
}

void KZ_ZOVRXNBASECFG::Statements(Assigner& a) {
  a.Set(6, ZOVVERSION, "20.0");
  a.Derive(7, CLSSET, CountedRange(a.Val(NCLS)), "NCLS");
  a.Derive(8, CONCTYPESET, CountedRange(a.Val(NCONCTYPE)), "NCONCTYPE");
  a.Derive(9, NRXN, ValueSetSize(a.Val(RXNSET)), "RXNSET");
  a.Derive(10, RXNLISTSET, CountedRange(Assigner::OwnCount(NRXN)), "NRXN");
  EachName(a.Val(RXNACTDEF), [&](const char* j) { a.Set(11, RXNACT(j), 1); });
  EachName(a.Val(RXNACTDEF), [&](const char* j) { a.Spec(12, RXNACT(j), 4); });
  a.Set(13, PROPOPTION, "Rigorous");
  a.Set(14, CALCHEATOFREACTION, "Yes");
  a.Set(15, EPSPOW, 0.0001);
  a.Set(16, REACTIONSVALID, true);
}

KZ_DEFINE_PROTOCOL(KZ_ZOVRXNBASECFG, KZ_ZOVRXNATTRDEF)
