// Test-only types whose arrays are bound over sets that the statements
// decide, each set in every place of one to three, one set twice: the
// statements derive N1, T1, N2 and T2 in turn as 1, X, 2 and Y, and a value
// of the user's that differs is refused; N2 is also checked against its
// bounds before any array is bound. The holder makes NDECIDED of them, so
// that many hold arrays back at once and those taken first leave many
// forgotten while the later ones still hold theirs.
#pragma once
#include <string>
#include <vector>

#include "frame/arrays.h"
#include "pellicon.h"
#include "types/protocol.h"
#include "types/variable_types.h"

#define KZ_TESTDECIDED_MEMBERS(M)                   \
  M(N1, KZ_INTEGERSET, kDerived)                    \
  M(T1, KZ_STRINGSET, kDerived)                     \
  M(N2, KZ_INTEGERSET, Bounds{1, 9}, kDerived)      \
  M(T2, KZ_STRINGSET, kDerived)                     \
  M(A, KZ_ARRAY_II<KZ_NOTYPE>, KZ_DIM(N1, N2))      \
  M(B, KZ_ARRAY_SI<KZ_NOTYPE>, KZ_DIM(T1, N2))      \
  M(C, KZ_ARRAY_IS<KZ_NOTYPE>, KZ_DIM(N2, T2))      \
  M(D, KZ_ARRAY_ISS<KZ_NOTYPE>, KZ_DIM(N1, T1, T2)) \
  M(E, KZ_ARRAY_SIS<KZ_NOTYPE>, KZ_DIM(T1, N2, T2)) \
  M(F, KZ_ARRAY_SS<KZ_NOTYPE>, KZ_DIM(T2, T2))      \
  M(G, KZ_ARRAY_I<KZ_NOTYPE>, KZ_DIM(N2))

class KZ_TESTDECIDED : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_TESTDECIDED, KZ_GENERICMODEL)
  void Statements(Assigner& a);

  // The names of the arrays bound, in member order ("ABG").
  std::string BoundArrays() const;
  // After each set the statements took in their first run, the arrays
  // bound by then; none past a step where the instance stopped.
  std::vector<std::string> boundAfter;
  bool ran = false;  // whether the statements ran before
};

#define KZ_TESTDECIDERS_MEMBERS(M)                                \
  M(NDECIDED, KZ_INTEGERPARAMETER)                                \
  M(DECIDED, KZ_ARRAY_I<KZ_TESTDECIDED>, KZ_DIM(KZ_DECIDED_SET1)) \
  M(KZ_DECIDED_SET1, KZ_INTEGERSET)

class KZ_TESTDECIDERS : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_TESTDECIDERS, KZ_GENERICMODEL)
  void IndexSets(Assigner& a);
};
