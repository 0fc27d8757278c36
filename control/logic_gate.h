// The logic gate: control signals of 0 and 1 combined into one output by one
// of ten gate types: AND, OR, XOR, NOT, NAND, NOR and XNOR over NINPUTS
// inputs, the OnDelay and OffDelay timers, and a Latch that follows its first
// input while its second is 1 and holds otherwise.
#pragma once
#include "frame/arrays.h"
#include "frame/global.h"
#include "pellicon.h"
#include "types/counted_range.h"
#include "types/parameter_types.h"
#include "types/protocol.h"
#include "types/scripts.h"
#include "types/variable_types.h"

// A gate has at least one input (its statements give NINPUTS.LOWER 1) and no
// more than can be built; the gate's type narrows the count further
// (KZ_LOGICGATE::InputBounds).
inline constexpr Bounds kGateInputs{1, kMaxCountedElements};

#define KZ_LOGICGATE_MEMBERS(M)                                                         \
  M(GLOBALTIMESCALER, KZ_Global<KZ_TIMESCALERPARAMETER>, "Seconds per model time unit") \
  M(LOGICGA, KZ_LOGICGATYPE_LOGICGATE, "Logic gate type")                               \
  M(TIMESCALER, KZ_TIMESCALERPARAMETER)                                                 \
  M(NINPUTS, KZ_INTEGERPARAMETER, KZ_BOUNDS_BY(kCount, InputBounds))                    \
  M(INPUT_, KZ_ARRAY_I<KZ_CONTROL_SIGNAL>, "Binary input", KZ_DIM(KZ_INPUT__SET1))      \
  M(KZ_INPUT__SET1, KZ_INTEGERSET)                                                      \
  M(OUTPUT_, KZ_CONTROL_SIGNAL, "Binary output")                                        \
  M(DURATION, KZ_TIMEMIN, "time interval")                                              \
  M(DEFAULT, KZ_CONTROL_SIGNAL, "Input tracking signal")                                \
  M(INPUTFILTER, KZ_TIMEMIN, "Input filter time constant")

class TAVRELO_API KZ_LOGICGATE : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_LOGICGATE, KZ_GENERICMODEL)
  KZ_SCRIPTED
  void GlobalDefaults(Assigner& a);
  void IndexSets(Assigner& a);
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);

  // The gate types in the order they are tested; kNone matches no option.
  enum class Gate { kAnd, kOr, kXor, kNot, kNand, kNor, kXnor, kOnDelay, kOffDelay, kLatch, kNone };
  template <class Reader>
  Gate GateType(Reader& r);
  // The bounds the gate's type gives NINPUTS, as its statements do, which
  // its row checks it against: at least 1, at most 1 for NOT and the timers,
  // exactly 2 for XOR, XNOR and the Latch.
  template <class Reader>
  Bounds InputBounds(Reader& r);
  // The inputs 1..NINPUTS, NINPUTS unset (its default, below 1) read as the
  // gate's least.
  template <class Reader>
  KZ_IntSetValue Inputs(Reader& r);
};
