// The signal selector: passes to its output the one of NSIGNAL inputs whose
// index lies within 0.4 of SELSIG, or zero when none does.
#pragma once
#include "frame/arrays.h"
#include "pellicon.h"
#include "types/counted_range.h"
#include "types/protocol.h"
#include "types/scripts.h"
#include "types/variable_types.h"

#define KZ_SIGNALSELECTOR_MEMBERS(M)                                                \
  M(NSIGNAL, KZ_INTEGERPARAMETER, "Number of input signals", kCountEmptyBelowOne)       \
  M(SELSIG, KZ_POSITIVE, "Signal selected")                                         \
  M(INPUT_, KZ_ARRAY_I<KZ_CONTROL_SIGNAL>, "Input signals", KZ_DIM(KZ_INPUT__SET1)) \
  M(KZ_INPUT__SET1, KZ_INTEGERSET)                                                  \
  M(OUTPUT_, KZ_CONTROL_SIGNAL, "Output signal")                                    \
  M(SIG, KZ_ARRAY_I<KZ_NOTYPE>, KZ_DIM(KZ_SIG_SET1))                                \
  M(KZ_SIG_SET1, KZ_INTEGERSET)

class TAVRELO_API KZ_SIGNALSELECTOR : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_SIGNALSELECTOR, KZ_GENERICMODEL)
  KZ_SCRIPTED
  void IndexSets(Assigner& a);
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);

  // The signals 1..NSIGNAL (none below 1), whose row bounds the count.
  template <class Reader>
  KZ_IntSetValue Signals(Reader& r);
};
