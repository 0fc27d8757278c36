/*
 * Turns RXNCLASS into the ranges of the two parameter arrays. The two tests exclude each other, so
 * at least one range is empty, and NSUBCLS is read only for "GLHHW".
 */
#include "reactions/zovclsparamunion.h"

#include "types/counted_range.h"

const char* KZ_ZOVCLSPARAMUNION::KZ_ContainerId() { return "Structure ZOVCLSPARAMUNION\tV7.2"; }

void KZ_ZOVCLSPARAMUNION::IndexSets(Assigner& a) {
  const int subclasses = TextIs(a.Val(RXNCLASS), "GLHHW") ? a.Val(NSUBCLS) : 0;
  a.IndexSet(1, KZ_GLHHW_SET1, CountedRange(subclasses));
  a.IndexSet(2, KZ_EQUIL_SET1, OneIf(TextIs(a.Val(RXNCLASS), "Equil")));
}

void KZ_ZOVCLSPARAMUNION::Statements(Assigner& a) {
  a.Set(3, NSUBCLS, 1);
  a.SetOwn(4, NSUBCLS.LOWER(), 1);
  a.SetOwn(5, NSUBCLS.UPPER(), 1);
}

KZ_DEFINE_PROTOCOL(KZ_ZOVCLSPARAMUNION, KZ_RXNCLSDEFSTRUCT)
