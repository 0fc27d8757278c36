#include "control/onoff_control.h"

#include <bit>
#include <cstdint>

#include "frame/value_helpers.h"
#include "procedures/declarations.h"

namespace {
// The relay's lag factor: one unit in the last place above the double
// nearest 0.036, as the solver has always been given it.
constexpr expr::Real kRelayFactor = 0.036000000000000004_r;
static_assert(std::bit_cast<std::uint64_t>(kRelayFactor.value) == 0x3FA26E978D4FDF3C);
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
  // x in percent of its range.
  auto percentOf = [](expr::Term x, expr::Term low, expr::Term high) { return 100_i * (x - low) / (high - low); };
  auto dynamic = Abs(-1.0_r + SOLMODE) > TOL;
  auto inManual = AUTOMAN > 0.5_r && AUTOMAN < 1.5_r;
  auto inAutomatic = AUTOMAN < 0.5_r;
  bool tracksPv = TextIs(w.Val(PVTRACK), "Yes");
  // The relay: OPMAN lags toward one end of the output range.
  auto movesToward = [&](int statement, expr::Term end) {
    w.Eq(10, statement, kRelayFactor * Der(OPMAN) / TIMESCALER / (OPMAX - OPMIN) + (OPMAN - end));
  };
  // Dynamic output: hold inside the dead band, else move toward OPMIN when
  // PVSF lies below SPS under direct action or above it under reverse.
  auto relay = [&](int firstCondition, int firstStatement) {
    w.When(
        firstCondition + 1, inAutomatic,
        [&] {
          w.When(
              firstCondition + 2, SPS - PVSF < DBLOWS && PVSF - SPS < DBHIS,
              [&] { w.Eq(10, firstStatement, +Der(OPMAN)); },
              [&] {
                w.When(
                    firstCondition + 3,
                    (SPS - PVSF > 0_i && "Direct" == ACTION) || (SPS - PVSF < 0_i && "Reverse" == ACTION),
                    [&] { movesToward(firstStatement + 1, OPMIN); }, [&] { movesToward(firstStatement + 2, OPMAX); });
              });
        },
        [&] { w.Eq(10, firstStatement + 3, +Der(OPMAN)); });
  };

  w.Call(Decl<KZProc_PSOLMODE>, 1, 1, 90094888, 0, nullptr, SOLMODE);
  w.When(
      2, "Yes" == PVCLIPPING && dynamic, [&] { w.Eq(2, 2, PVS, Max(0_i, Min(100_i, percentOf(PV, PVMIN, PVMAX)))); },
      [&] { w.Eq(2, 3, PVS, percentOf(PV, PVMIN, PVMAX)); });
  if (TextIs(w.Val(SPCLIPPING), "Yes"))
    w.Eq(3, 4, SPS, Max(0_i, Min(100_i, percentOf(SP, PVMIN, PVMAX))));
  else
    w.Eq(3, 5, SPS, percentOf(SP, PVMIN, PVMAX));
  w.Eq(4, 6, DBHIS, 100_i * DBHI / (PVMAX - PVMIN));
  w.Eq(5, 7, DBLOWS, 100_i * DBLOW / (PVMAX - PVMIN));
  w.Eq(6, 8, OPS, percentOf(OP, OPMIN, OPMAX));
  w.Eq(7, 9, OPMANS, percentOf(OPMAN, OPMIN, OPMAX));
  // First-order filter: 60*PVFILTER seconds against TIMESCALER seconds per time unit.
  w.Eq(8, 10, 60.0_r * (PVFILTER * Der(PVSF)) / TIMESCALER + (PVSF - PVS));

  // The set point: in manual it may track PV, otherwise it holds, or at
  // steady state takes SPO.
  w.When(
      4, dynamic,
      [&] {
        w.When(
            5, inManual,
            [&] {
              if (tracksPv)
                w.Eq(9, 11, 3600_i * Der(SP) / TIMESCALER / Max(1_i, PVMAX),
                     60_i / SPFILTER / Max(1_i, PVMAX) * (PV - SP));
              else
                w.Eq(9, 12, +Der(SP));
            },
            [&] { w.Eq(9, 13, +Der(SP)); });
      },
      [&] {
        w.When(
            7, inManual,
            [&] {
              if (tracksPv)
                w.Eq(9, 14, SP, PV);
              else
                w.Eq(9, 15, SP, SPO);
            },
            [&] { w.Eq(9, 16, SP, SPO); });
      });

  if (w.Val(OP.ISCONNECTEDASOUTPUT())) {
    w.When(
        10, dynamic, [&] { relay(10, 17); },
        [&] {
          w.When(
              14, inAutomatic, [&] { w.Eq(10, 21, +Der(OPMAN)); },
              [&] { w.Eq(10, 22, OP, Min(Max(OPMIN, OPSS), OPMAX)); });
        });
  } else {
    w.When(
        15, dynamic, [&] { relay(15, 23); }, [&] { w.Eq(10, 27, OP, Min(Max(OPMIN, OPSS), OPMAX)); });
  }

  if (TextIs(w.Val(OPCLIPPING), "Yes"))
    w.Eq(11, 28, OP, Max(OPMIN, Min(OPMAX, OPMAN)));
  else
    w.Eq(11, 29, OP, OPMAN);
}

KZ_DEFINE_PROTOCOL(KZ_ONOFFCONTROL, KZ_GENERICMODEL)
