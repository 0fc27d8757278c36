/*
 * Sizes the array of subclass terms from the class record that ICLS selects, then hands each term
 * its configuration and number. IndexSets and Statements both reach the record through
 * GlhhwRecord, so a missing record or another rate law gives a count of 0 in the one and an early
 * return in the other.
 */
#include "reactions/zovclsdistunion.h"

#include "reactions/names_configuration.h"
#include "reactions/reaction_terms.h"
#include "types/counted_range.h"

const char* KZ_ZOVCLSDISTUNION::KZ_ContainerId() { return "Model ZOVCLSDISTUNION\tV7.2"; }

KZ_ZOVCLSPARAMUNION* KZ_ZOVCLSDISTUNION::GlhhwRecord(Assigner& a) {
  KZ_ZOVRXNCFG& cfg = *IRXNCFG;
  KZ_ZOVCLSPARAMUNION* record = Element(cfg.CLSPARAM, a.Val(ICLS));
  return record && TextIs(a.Val(record->RXNCLASS), "GLHHW") ? record : nullptr;
}

int KZ_ZOVCLSDISTUNION::Subclasses(Assigner& a) {
  KZ_ZOVCLSPARAMUNION* record = GlhhwRecord(a);
  return record ? a.Val(record->NSUBCLS) : 0;
}

void KZ_ZOVCLSDISTUNION::IndexSets(Assigner& a) { a.IndexSet(1, KZ_GLHHW_SET1, CountedRange(Subclasses(a))); }

// Each subclass's term is handed the configuration and its subclass's
// number: a value of the user's other than these is refused.
void KZ_ZOVCLSDISTUNION::Statements(Assigner& a) {
  KZ_ZOVCLSPARAMUNION* record = GlhhwRecord(a);
  if (!record) return;
  const KZ_IntSetValue subclasses = CountedRange(a.Val(record->NSUBCLS));
  EachNumber(subclasses, [&](int s) {
    if (KZ_GLHHWCLSDIST* term = Element(GLHHW, s)) NameConfiguration(a, 2, IRXNCFG, term->IRXNCFG);
  });
  // A second pass, so that ordinal 2 is done for the terms before ordinal 3 numbers them: with
  // NSUBCLS 2, GLHHW(2) gets ISUBCLS 2.
  EachNumber(subclasses, [&](int s) {
    KZ_GLHHWCLSDIST* term = Element(GLHHW, s);
    if (!term) return;
    a.Set(3, term->ISUBCLS, s);
    a.TakesDerivedFrom(term->ISUBCLS, s, record->NSUBCLS);
  });
}

KZ_DEFINE_PROTOCOL(KZ_ZOVCLSDISTUNION, KZ_GENERICMODEL)
