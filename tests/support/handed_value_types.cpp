/*
 * Lets a part and its holder both assign K, and keeps what the part then reads.
 */
#include "support/handed_value_types.h"

#include "frame/array_members.h"
#include "types/data_access.h"

const char* KZ_TESTVALUEPART::KZ_ContainerId() { return "Model TESTVALUEPART\tV7.2"; }

void KZ_TESTVALUEPART::Statements(Assigner& a) {
  a.Set(1, K, 2);
  // Read back rather than assumed to be 2, since the holder's value may outrank it.
  read = a.Val(K);
}

KZ_DEFINE_PROTOCOL(KZ_TESTVALUEPART, KZ_GENERICMODEL)

const char* KZ_TESTVALUEHOLDER::KZ_ContainerId() { return "Model TESTVALUEHOLDER\tV7.2"; }

void KZ_TESTVALUEHOLDER::IndexSets(Assigner& a) { a.IndexSet(1, KZ_PART_SET1, KZ_IntSetValue(1, 1)); }

void KZ_TESTVALUEHOLDER::Statements(Assigner& a) {
  // A HANDED of 0 counts as not given.
  if (KZ_TESTVALUEPART* part = Element(PART, 1); part && a.Val(HANDED) != 0) a.Set(2, part->K, a.Val(HANDED));
}

KZ_DEFINE_PROTOCOL(KZ_TESTVALUEHOLDER, KZ_GENERICMODEL)
