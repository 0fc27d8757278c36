// Test-only types: a holder that hands a number to a member of its part,
// which the part's own statements assign too. The holder's assignment is of
// a context further out, which the host ranks above the part's own. The
// part is made in the holder's second pass, and handed the number in the
// next round.
#pragma once
#include "frame/arrays.h"
#include "pellicon.h"
#include "types/protocol.h"
#include "types/variable_types.h"

#define KZ_TESTVALUEPART_MEMBERS(M) M(K, KZ_INTEGERPARAMETER, Bounds{1, 9})

class KZ_TESTVALUEPART : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_TESTVALUEPART, KZ_GENERICMODEL)
  void Statements(Assigner& a);
  int read = 0;  // K as the statements read it last, after their own assignment
};

// HANDED, where given, is the number the holder hands its part's K.
#define KZ_TESTVALUEHOLDER_MEMBERS(M)                         \
  M(HANDED, KZ_INTEGERPARAMETER)                              \
  M(PART, KZ_ARRAY_I<KZ_TESTVALUEPART>, KZ_DIM(KZ_PART_SET1)) \
  M(KZ_PART_SET1, KZ_INTEGERSET)

class KZ_TESTVALUEHOLDER : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_TESTVALUEHOLDER, KZ_GENERICMODEL)
  void IndexSets(Assigner& a);
  void Statements(Assigner& a);
};
