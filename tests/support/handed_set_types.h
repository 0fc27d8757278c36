// Test-only types: a holder that hands each of its parts a set, the value
// the part builds on where it refuses the user's. Its statements copy WANTED
// to COUNT, after its first pass has sized the parts by COUNT: the parts
// are made in its second pass, and handed the set in the next round. A part
// checks the set against its bounds before it binds its array over it.
#pragma once
#include "frame/arrays.h"
#include "pellicon.h"
#include "types/protocol.h"
#include "types/variable_types.h"

#define KZ_TESTHANDEDPART_MEMBERS(M) \
  M(S, KZ_INTEGERSET, Bounds{1, 9})  \
  M(X, KZ_ARRAY_I<KZ_NOTYPE>, KZ_DIM(S))

class KZ_TESTHANDEDPART : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_TESTHANDEDPART, KZ_GENERICMODEL)
};

#define KZ_TESTHANDING_MEMBERS(M)                              \
  M(WANTED, KZ_INTEGERPARAMETER)                               \
  M(COUNT, KZ_INTEGERPARAMETER)                                \
  M(PART, KZ_ARRAY_I<KZ_TESTHANDEDPART>, KZ_DIM(KZ_PART_SET1)) \
  M(KZ_PART_SET1, KZ_INTEGERSET)

class KZ_TESTHANDING : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_TESTHANDING, KZ_GENERICMODEL)
  void IndexSets(Assigner& a);
  void Statements(Assigner& a);
};
