#include "control/logic_gate.h"

#include <algorithm>
#include <iterator>

#include "types/counted_range.h"

namespace {
// The gate types as LOGICGA names them, in KZ_LOGICGATE::Gate order.
constexpr const char* kGateNames[] = {"AND", "OR", "XOR", "NOT", "NAND", "NOR", "XNOR", "OnDelay", "OffDelay", "Latch"};
}  // namespace

const char* KZ_LOGICGATE::KZ_ContainerId() { return "Model LOGICGATE\tV7.2"; }

template <class Reader>
KZ_LOGICGATE::Gate KZ_LOGICGATE::GateType(Reader& r) {
  for (size_t k = 0; k < std::size(kGateNames); ++k)
    if (TextIs(r.Val(LOGICGA), kGateNames[k])) return static_cast<Gate>(k);
  return Gate::kNone;
}

template <class Reader>
Bounds KZ_LOGICGATE::InputBounds(Reader& r) {
  const Gate gate = GateType(r);
  const bool two = gate == Gate::kXor || gate == Gate::kXnor || gate == Gate::kLatch;
  const bool one = gate == Gate::kNot || gate == Gate::kOnDelay || gate == Gate::kOffDelay;
  return {two ? 2 : 1, two ? 2 : one ? 1 : kGateInputs.upper};
}

template <class Reader>
KZ_IntSetValue KZ_LOGICGATE::Inputs(Reader& r) {
  const Bounds bounds = InputBounds(r);
  return CountedRange(std::clamp(r.Val(NINPUTS), bounds.lower, bounds.upper));
}

void KZ_LOGICGATE::GlobalDefaults(Assigner& a) { a.Set(1, *GLOBALTIMESCALER, 3600.0); }

void KZ_LOGICGATE::IndexSets(Assigner& a) { a.IndexSet(2, KZ_INPUT__SET1, Inputs(a)); }

// XOR, XNOR and the Latch take exactly two inputs, NOT and the timers at
// most one; the second pass sizes the inputs from what these leave.
void KZ_LOGICGATE::Statements(Assigner& a) {
  auto exactlyTwoInputs = [&](int ordinal) {
    a.Set(ordinal, NINPUTS, 2);
    a.SetOwn(ordinal + 1, NINPUTS.LOWER(), 2);
    a.SetOwn(ordinal + 2, NINPUTS.UPPER(), 2);
  };
  a.Set(3, TIMESCALER, a.Val(*GLOBALTIMESCALER));
  a.SetOwn(4, NINPUTS.LOWER(), 1);
  KZ_IntegerSetIter i(Inputs(a));
  while (i.Next()) a.Spec(5, INPUT_(a.Val(i)), 4);
  for (i.Reset(); i.Next();) a.Set(6, INPUT_(a.Val(i)).RECORD(), true);
  a.Set(7, OUTPUT_.RECORD(), true);
  a.Spec(8, DURATION, 4);
  a.Set(9, DURATION, 10);
  a.Spec(10, DEFAULT, 2);
  a.Spec(11, INPUTFILTER, 4);
  a.Set(12, INPUTFILTER, 0.03333333333333333);
  a.Set(13, INPUTFILTER.LOWER(), 0.001);
  switch (GateType(a)) {
    case Gate::kXor:
      exactlyTwoInputs(14);
      break;
    case Gate::kNot:
      a.SetOwn(17, NINPUTS.UPPER(), 1);
      break;
    case Gate::kXnor:
      exactlyTwoInputs(18);
      break;
    case Gate::kOnDelay:
      a.SetOwn(21, NINPUTS.UPPER(), 1);
      break;
    case Gate::kOffDelay:
      a.SetOwn(22, NINPUTS.UPPER(), 1);
      break;
    case Gate::kLatch:
      exactlyTwoInputs(23);
      break;
    default:
      break;
  }
}

// Every row is in block 1; the timers' and the Latch's run-time branches
// share one equation number.
template <class Walk>
void KZ_LOGICGATE::EquationSection(Walk& w) {
  const KZ_IntSetValue inputs = Inputs(w);
  const Gate gate = GateType(w);

  auto least = Least(inputs, INPUT_);
  auto greatest = Greatest(inputs, INPUT_);
  // While INPUT_(1) is `level` the output is the input delayed by DURATION
  // minutes, in model time units; otherwise the input itself.
  auto timer = [&](int statement, expr::Integer level) {
    w.When(
        statement + 1, level == INPUT_(1),
        [&] { w.Eq(1, statement, OUTPUT_, Delay(INPUT_(1), DURATION / (0.016666666666666666_r * TIMESCALER))); },
        [&] { w.Eq(1, statement + 1, OUTPUT_, INPUT_(1)); });
  };

  switch (gate) {
    case Gate::kAnd:
      w.Eq(1, 1, OUTPUT_, least);
      break;
    case Gate::kOr:
      w.Eq(1, 2, OUTPUT_, greatest);
      break;
    case Gate::kXor:
      w.Eq(1, 3, OUTPUT_ + (least - greatest));
      break;
    case Gate::kNot:
      w.ForI(inputs, [&](KZ_IntegerSetIter& i) { w.Eq(1, 4, OUTPUT_ + (-1.0_r + INPUT_(w.Val(i)))); });
      break;
    case Gate::kNand:
      w.Eq(1, 5, OUTPUT_ + (-1.0_r + least));
      break;
    case Gate::kNor:
      w.Eq(1, 6, OUTPUT_ + (-1.0_r + greatest));
      break;
    case Gate::kXnor:
      w.Eq(1, 7, OUTPUT_, 1_i - greatest + least);
      break;
    case Gate::kOnDelay:
      timer(8, 1_i);
      break;
    case Gate::kOffDelay:
      timer(10, 0_i);
      break;
    case Gate::kLatch:
      // While INPUT_(2) is 1 DEFAULT lags INPUT_(1) by INPUTFILTER minutes,
      // otherwise it holds; the output follows DEFAULT.
      w.When(
          13, 1_i == INPUT_(2),
          [&] { w.Eq(1, 12, 3600_i * Der(DEFAULT) / TIMESCALER, 60_i / INPUTFILTER * (INPUT_(1) - DEFAULT)); },
          [&] { w.Eq(1, 13, +Der(DEFAULT)); });
      w.Eq(1, 14, OUTPUT_, Unary17(DEFAULT));
      break;
    case Gate::kNone:
      break;
  }
}

KZ_DEFINE_PROTOCOL(KZ_LOGICGATE, KZ_GENERICMODEL)
