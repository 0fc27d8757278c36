/*
 * Sizes an array of parts by COUNT and hands each part an empty set through the holder's
 * statements.
 */
#include "support/handed_set_types.h"

#include "frame/array_members.h"

const char* KZ_TESTHANDEDPART::KZ_ContainerId() { return "Model TESTHANDEDPART\tV7.2"; }

KZ_DEFINE_PROTOCOL(KZ_TESTHANDEDPART, KZ_GENERICMODEL)

const char* KZ_TESTHANDING::KZ_ContainerId() { return "Model TESTHANDING\tV7.2"; }

void KZ_TESTHANDING::IndexSets(Assigner& a) { a.IndexSet(1, KZ_PART_SET1, KZ_IntSetValue(1, a.Val(COUNT))); }

void KZ_TESTHANDING::Statements(Assigner& a) {
  a.Set(2, COUNT, a.Val(WANTED));
  // The loop follows the index set rather than COUNT, so only indices already in the set are
  // handed one.
  KZ_IntegerSetIter k(a.Val(KZ_PART_SET1));
  while (k.Next()) a.Set(3, PART(a.Val(k)).S, KZ_SetValue());
}

KZ_DEFINE_PROTOCOL(KZ_TESTHANDING, KZ_GENERICMODEL)
