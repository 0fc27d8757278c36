// Test-only generated types that exercise the equation walkers: run-time
// conditions (nested too), loops, loop-index values, aggregates over empty
// sets, time derivatives, literal kinds and internal index sets.
#pragma once
#include "frame/arrays.h"
#include "pellicon.h"
#include "types/protocol.h"

// N signals; the one whose number is nearest SELSIG is passed to OUTPUT_.
class KZ_TESTSELECTOR : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_TESTSELECTOR, KZ_GENERICMODEL)
  KZ_MEMBER(NSIGNAL, KZ_INTEGERPARAMETER);
  KZ_MEMBER(SELSIG, KZ_REALVARIABLE);
  KZ_MEMBER(INPUT_, KZ_ARRAY_I<KZ_REALVARIABLE>);
  KZ_MEMBER(KZ_INPUT__SET1, KZ_INTEGERSET);
  KZ_MEMBER(SIG, KZ_ARRAY_I<KZ_REALVARIABLE>);
  KZ_MEMBER(KZ_SIG_SET1, KZ_INTEGERSET);
  KZ_MEMBER(OUTPUT_, KZ_REALVARIABLE);
  KZ_TYPE_TAIL
};

// A run-time condition inside both branches of another, a structural
// condition, an aggregate over a set that may be empty, a derivative and
// literals of both kinds.
class KZ_TESTPROBE : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_TESTPROBE, KZ_GENERICMODEL)
  KZ_MEMBER(MODE, KZ_STRINGPARAMETER);
  KZ_MEMBER(NITEMS, KZ_INTEGERPARAMETER);
  KZ_MEMBER(X, KZ_REALVARIABLE);
  KZ_MEMBER(Y, KZ_REALVARIABLE);
  KZ_MEMBER(ITEM, KZ_ARRAY_I<KZ_REALVARIABLE>);
  KZ_MEMBER(KZ_ITEM_SET1, KZ_INTEGERSET);
  KZ_TYPE_TAIL
};

// An equation and a procedure-call statement: Y copied from X.
class KZ_TESTCALLER : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_TESTCALLER, KZ_GENERICMODEL)
  KZ_MEMBER(X, KZ_REALVARIABLE);
  KZ_MEMBER(Y, KZ_REALVARIABLE);
  KZ_MEMBER(Z, KZ_REALVARIABLE);
  KZ_TYPE_TAIL
};
