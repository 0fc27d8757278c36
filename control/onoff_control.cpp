#include "control/onoff_control.h"

#include <bit>
#include <cstdint>

#include "frame/value_helpers.h"
#include "procedures/declarations.h"

namespace {
// The relay's lag factor: one unit in the last place above the double
// nearest 0.036, as the solver has always been given it.
constexpr double kRelayFactor = 0.036000000000000004;
static_assert(std::bit_cast<std::uint64_t>(kRelayFactor) == 0x3FA26E978D4FDF3C);
}  // namespace

const char* KZ_ONOFFCONTROL::KZ_ContainerId() { return "Model ONOFFCONTROL\tV7.2"; }

void KZ_ONOFFCONTROL::GlobalDefaults(Assigner& a) { a.Set(1, *GLOBALTIMESCALER, 3600.0); }

void KZ_ONOFFCONTROL::Statements(Assigner& a) {
  // A variable given (or estimated) by its specification, then its value.
  auto given = [&](int ordinal, KZ_Variable& x, int specification, int value) {
    a.Spec(ordinal, x, specification);
    a.Set(ordinal + 1, x, value);
  };
  a.Set(2, PVCLIPPING, "Yes");
  a.Set(3, SPCLIPPING, "Yes");
  a.Set(4, OPCLIPPING, "Yes");
  a.Set(5, PVTRACK, "Yes");
  a.Set(6, TIMESCALER, a.Val(*GLOBALTIMESCALER));
  a.Spec(7, PV, 4);
  a.Set(8, PV.RECORD(), true);
  a.Set(9, OP.RECORD(), true);
  given(10, SP, 2, 50);
  a.Set(12, SP.RECORD(), true);
  given(13, AUTOMAN, 4, 0);
  given(15, SPO, 4, 50);
  given(17, DBLOW, 4, 1);
  given(19, DBHI, 4, 1);
  given(21, OPMAN, 2, 50);
  given(23, OPSS, 4, 50);
  given(25, OPMIN, 4, 0);
  given(27, OPMAX, 4, 100);
  given(29, PVMIN, 4, 0);
  given(31, PVMAX, 4, 100);
  a.Spec(33, PVFILTER, 4);
  a.Set(34, PVFILTER, 0.03333333333333333);
  a.Set(35, PVFILTER.LOWER(), 0.001);
  a.Set(36, SPFILTER, 0.016666666666666666);
  a.Set(37, OPS, 50);
  a.Set(38, OPS.RECORD(), true);
  a.Set(39, PVS, 50);
  a.Set(40, PVS.RECORD(), true);
  a.Spec(41, PVSF, 8);
  a.Set(42, PVSF, 50);
  a.Set(43, PVSF.RECORD(), true);
  a.Set(44, SPS, 50);
  a.Set(45, SPS.RECORD(), true);
  a.Set(46, DBHIS, 50);
  a.Set(47, DBLOWS, 50);
  a.Set(48, TOL, 0.0001);
  a.Set(49, OPMANS, 50);
  a.Set(50, SOLMODE, 4);
  if (a.Val(PV.ISCONNECTED())) a.Spec(51, PV, 1);
}

// Block 1 obtains SOLMODE; blocks 2 to 8 scale and filter; block 9 moves the
// set point, block 10 the relay output, block 11 gives OP. Every branch pair
// of a run-time condition holds one equation, so each block holds one.
template <class Walk>
void KZ_ONOFFCONTROL::EquationSection(Walk& w) {
  // 100*(x - low)/(high - low): x in percent of its range.
  auto percentOf = [&](KZ_VarParam& x, KZ_VarParam& low, KZ_VarParam& high) {
    w.Op(opDivide); w.Op(opTimes); w.Int(100); w.Op(opMinus); w.Var(x); w.Var(low);
    w.Op(opMinus); w.Var(high); w.Var(low);
  };
  // x = max(0, min(100, percent)), or x = percent unclipped.
  auto scaled = [&](int block, int statement, KZ_VarParam& x, KZ_VarParam& signal, bool clipped) {
    w.Eq(block, statement, [&] {
      w.Op(opMinus); w.Var(x);
      if (clipped) { w.Op(opMax); w.Int(0); w.Op(opMin); w.Int(100); }
      percentOf(signal, PVMIN, PVMAX);
    });
  };
  auto holds = [&](int block, int statement, KZ_Variable& x) {
    w.Eq(block, statement, [&] { w.Op(opUnaryPlus); w.Der(x); });
  };
  auto equals = [&](int block, int statement, KZ_VarParam& x, KZ_VarParam& value) {
    w.Eq(block, statement, [&] { w.Op(opMinus); w.Var(x); w.Var(value); });
  };
  // abs(-1.0 + SOLMODE) > TOL: the dynamic branches, not steady state.
  auto awayFromSteadyState = [&] {
    w.Op(opGreater); w.Op(opAbs); w.Op(opPlus); w.Real(-1.0); w.Var(SOLMODE); w.Var(TOL);
  };
  auto inManual = [&] {
    w.Op(opAnd); w.Op(opGreater); w.Var(AUTOMAN); w.Real(0.5); w.Op(opLess); w.Var(AUTOMAN); w.Real(1.5);
  };
  auto inAutomatic = [&] { w.Op(opLess); w.Var(AUTOMAN); w.Real(0.5); };
  auto tracksPv = [&] { return TextIs(w.Val(PVTRACK), "Yes"); };
  // The relay: OPMAN lags toward one end of the output range.
  auto movesToward = [&](int statement, KZ_VarParam& end) {
    w.Eq(10, statement, [&] {
      w.Op(opPlus); w.Op(opDivide); w.Op(opDivide); w.Op(opTimes); w.Real(kRelayFactor); w.Der(OPMAN);
      w.Var(TIMESCALER); w.Op(opMinus); w.Var(OPMAX); w.Var(OPMIN);
      w.Op(opMinus); w.Var(OPMAN); w.Var(end);
    });
  };
  // Dynamic output: hold inside the dead band, else move toward OPMIN when
  // PVSF lies below SPS under direct action or above it under reverse.
  auto relay = [&](int firstCondition, int firstStatement) {
    w.When(firstCondition + 1, inAutomatic, [&] {
      w.When(firstCondition + 2,
             [&] {
               w.Op(opAnd); w.Op(opLess); w.Op(opMinus); w.Var(SPS); w.Var(PVSF); w.Var(DBLOWS);
               w.Op(opLess); w.Op(opMinus); w.Var(PVSF); w.Var(SPS); w.Var(DBHIS);
             },
             [&] { holds(10, firstStatement, OPMAN); },
             [&] {
               w.When(firstCondition + 3,
                      [&] {
                        w.Op(opOr);
                        w.Op(opAnd); w.Op(opGreater); w.Op(opMinus); w.Var(SPS); w.Var(PVSF); w.Int(0);
                        w.Op(opEqual); w.Text("Direct"); w.Var(ACTION);
                        w.Op(opAnd); w.Op(opLess); w.Op(opMinus); w.Var(SPS); w.Var(PVSF); w.Int(0);
                        w.Op(opEqual); w.Text("Reverse"); w.Var(ACTION);
                      },
                      [&] { movesToward(firstStatement + 1, OPMIN); },
                      [&] { movesToward(firstStatement + 2, OPMAX); });
             });
    }, [&] { holds(10, firstStatement + 3, OPMAN); });
  };
  // OP = min(max(OPMIN, OPSS), OPMAX).
  auto steadyOutput = [&](int statement) {
    w.Eq(10, statement, [&] {
      w.Op(opMinus); w.Var(OP); w.Op(opMin); w.Op(opMax); w.Var(OPMIN); w.Var(OPSS); w.Var(OPMAX);
    });
  };

  w.Call(Decl<KZProc_PSOLMODE>, 1, 1, 90094888, 0, nullptr, SOLMODE);
  w.When(2, [&] { w.Op(opAnd); w.Op(opEqual); w.Text("Yes"); w.Var(PVCLIPPING); awayFromSteadyState(); },
         [&] { scaled(2, 2, PVS, PV, true); }, [&] { scaled(2, 3, PVS, PV, false); });
  if (TextIs(w.Val(SPCLIPPING), "Yes"))
    scaled(3, 4, SPS, SP, true);
  else
    scaled(3, 5, SPS, SP, false);
  w.Eq(4, 6, [&] { w.Op(opMinus); w.Var(DBHIS); w.Op(opDivide); w.Op(opTimes); w.Int(100); w.Var(DBHI);
                   w.Op(opMinus); w.Var(PVMAX); w.Var(PVMIN); });
  w.Eq(5, 7, [&] { w.Op(opMinus); w.Var(DBLOWS); w.Op(opDivide); w.Op(opTimes); w.Int(100); w.Var(DBLOW);
                   w.Op(opMinus); w.Var(PVMAX); w.Var(PVMIN); });
  w.Eq(6, 8, [&] { w.Op(opMinus); w.Var(OPS); percentOf(OP, OPMIN, OPMAX); });
  w.Eq(7, 9, [&] { w.Op(opMinus); w.Var(OPMANS); percentOf(OPMAN, OPMIN, OPMAX); });
  // First-order filter: 60*PVFILTER seconds against TIMESCALER seconds per time unit.
  w.Eq(8, 10, [&] {
    w.Op(opPlus); w.Op(opDivide); w.Op(opTimes); w.Real(60.0); w.Op(opTimes); w.Var(PVFILTER); w.Der(PVSF);
    w.Var(TIMESCALER); w.Op(opMinus); w.Var(PVSF); w.Var(PVS);
  });

  // The set point: in manual it may track PV, otherwise it holds, or at
  // steady state takes SPO.
  w.When(4, awayFromSteadyState,
         [&] {
           w.When(5, inManual,
                  [&] {
                    if (tracksPv())
                      w.Eq(9, 11, [&] {
                        w.Op(opMinus);
                        w.Op(opDivide); w.Op(opDivide); w.Op(opTimes); w.Int(3600); w.Der(SP); w.Var(TIMESCALER);
                        w.Op(opMax); w.Int(1); w.Var(PVMAX);
                        w.Op(opTimes); w.Op(opDivide); w.Op(opDivide); w.Int(60); w.Var(SPFILTER);
                        w.Op(opMax); w.Int(1); w.Var(PVMAX); w.Op(opMinus); w.Var(PV); w.Var(SP);
                      });
                    else
                      holds(9, 12, SP);
                  },
                  [&] { holds(9, 13, SP); });
         },
         [&] {
           w.When(7, inManual,
                  [&] {
                    if (tracksPv())
                      equals(9, 14, SP, PV);
                    else
                      equals(9, 15, SP, SPO);
                  },
                  [&] { equals(9, 16, SP, SPO); });
         });

  if (w.Val(OP.ISCONNECTEDASOUTPUT())) {
    w.When(10, awayFromSteadyState, [&] { relay(10, 17); },
           [&] { w.When(14, inAutomatic, [&] { holds(10, 21, OPMAN); }, [&] { steadyOutput(22); }); });
  } else {
    w.When(15, awayFromSteadyState, [&] { relay(15, 23); }, [&] { steadyOutput(27); });
  }

  if (TextIs(w.Val(OPCLIPPING), "Yes"))
    w.Eq(11, 28, [&] {
      w.Op(opMinus); w.Var(OP); w.Op(opMax); w.Var(OPMIN); w.Op(opMin); w.Var(OPMAX); w.Var(OPMAN);
    });
  else
    equals(11, 29, OP, OPMAN);
}

KZ_DEFINE_PROTOCOL(KZ_ONOFFCONTROL, KZ_GENERICMODEL)
