// Test-only generated types that exercise the equation walkers: run-time
// conditions (nested too), loops, loop-index values, aggregates over empty
// sets, time derivatives, literal kinds and internal index sets, procedure
// calls, and a type on another of them.
#pragma once
#include "frame/arrays.h"
#include "pellicon.h"
#include "types/protocol.h"

// N signals; the one whose number is nearest SELSIG is passed to OUTPUT_.
#define KZ_TESTSELECTOR_MEMBERS(M)                               \
  M(NSIGNAL, KZ_INTEGERPARAMETER, "Number of signals")           \
  M(SELSIG, KZ_REALVARIABLE, "Selected signal")                  \
  M(INPUT_, KZ_ARRAY_I<KZ_REALVARIABLE>, KZ_DIM(KZ_INPUT__SET1)) \
  M(KZ_INPUT__SET1, KZ_INTEGERSET)                               \
  M(SIG, KZ_ARRAY_I<KZ_REALVARIABLE>, KZ_DIM(KZ_SIG_SET1))       \
  M(KZ_SIG_SET1, KZ_INTEGERSET)                                  \
  M(OUTPUT_, KZ_REALVARIABLE)

class KZ_TESTSELECTOR : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_TESTSELECTOR, KZ_GENERICMODEL)
  void IndexSets(Assigner& a);
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);
};

// A run-time condition inside both branches of another, a structural
// condition, an aggregate over a set that may be empty, a derivative and
// literals of both kinds.
#define KZ_TESTPROBE_MEMBERS(M)                              \
  M(MODE, KZ_STRINGPARAMETER)                                \
  M(NITEMS, KZ_INTEGERPARAMETER)                             \
  M(X, KZ_REALVARIABLE)                                      \
  M(Y, KZ_REALVARIABLE)                                      \
  M(ITEM, KZ_ARRAY_I<KZ_REALVARIABLE>, KZ_DIM(KZ_ITEM_SET1)) \
  M(KZ_ITEM_SET1, KZ_INTEGERSET)

class KZ_TESTPROBE : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_TESTPROBE, KZ_GENERICMODEL)
  void IndexSets(Assigner& a);
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);
};

// An equation and a procedure-call statement: Y copied from X.
#define KZ_TESTCALLER_MEMBERS(M) \
  M(X, KZ_REALVARIABLE)          \
  M(Y, KZ_REALVARIABLE)          \
  M(Z, KZ_REALVARIABLE)

class KZ_TESTCALLER : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_TESTCALLER, KZ_GENERICMODEL)
  template <class Walk>
  void EquationSection(Walk& w);
};

// A type on TESTCALLER with an equation of its own: W taken from Y.
#define KZ_TESTCALLERPLUS_MEMBERS(M) M(W, KZ_REALVARIABLE)

class KZ_TESTCALLERPLUS : public KZ_TESTCALLER {
  KZ_GENERATED_TYPE(KZ_TESTCALLERPLUS, KZ_TESTCALLER)
  template <class Walk>
  void EquationSection(Walk& w);
};
