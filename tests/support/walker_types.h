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
  KZ_INTEGERPARAMETER NSIGNAL = MakeMember<KZ_INTEGERPARAMETER>();
  KZ_REALVARIABLE SELSIG = MakeMember<KZ_REALVARIABLE>();
  KZ_ARRAY_I<KZ_REALVARIABLE> INPUT_ = MakeMember<KZ_ARRAY_I<KZ_REALVARIABLE>>();
  KZ_INTEGERSET KZ_INPUT__SET1 = MakeMember<KZ_INTEGERSET>();
  KZ_ARRAY_I<KZ_REALVARIABLE> SIG = MakeMember<KZ_ARRAY_I<KZ_REALVARIABLE>>();
  KZ_INTEGERSET KZ_SIG_SET1 = MakeMember<KZ_INTEGERSET>();
  KZ_REALVARIABLE OUTPUT_ = MakeMember<KZ_REALVARIABLE>();
  KZ_TYPE_TAIL
};

// A run-time condition inside both branches of another, a structural
// condition, an aggregate over a set that may be empty, a derivative and
// literals of both kinds.
class KZ_TESTPROBE : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_TESTPROBE, KZ_GENERICMODEL)
  KZ_STRINGPARAMETER MODE = MakeMember<KZ_STRINGPARAMETER>();
  KZ_INTEGERPARAMETER NITEMS = MakeMember<KZ_INTEGERPARAMETER>();
  KZ_REALVARIABLE X = MakeMember<KZ_REALVARIABLE>();
  KZ_REALVARIABLE Y = MakeMember<KZ_REALVARIABLE>();
  KZ_ARRAY_I<KZ_REALVARIABLE> ITEM = MakeMember<KZ_ARRAY_I<KZ_REALVARIABLE>>();
  KZ_INTEGERSET KZ_ITEM_SET1 = MakeMember<KZ_INTEGERSET>();
  KZ_TYPE_TAIL
};

// An equation and a procedure-call statement: Y copied from X.
class KZ_TESTCALLER : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_TESTCALLER, KZ_GENERICMODEL)
  KZ_REALVARIABLE X = MakeMember<KZ_REALVARIABLE>();
  KZ_REALVARIABLE Y = MakeMember<KZ_REALVARIABLE>();
  KZ_REALVARIABLE Z = MakeMember<KZ_REALVARIABLE>();
  KZ_TYPE_TAIL
};
