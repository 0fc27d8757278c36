// The analyses PROPERTYLIST asks for, each group under its own gate
// ("KZ_Eqn101" to "KZ_Eqn127", blocks 82 to 91), and a polymer stream's
// attributes handed to the chosen phase sub-model ("KZ_Eqn128" to
// "KZ_Eqn142", block 92). Every property is the output of a procedure call.
#include "analysis/stream_sensor.h"

#include <utility>

#include "frame/value_helpers.h"
#include "procedures/declarations.h"
#include "types/equation_shapes.h"

using expr::Der;

namespace {

// d/dt x * (3600 / TIMESCALER) = rate: x grows by the rate per hour.
template <class Walk, class Rate>
void GrowsBy(Walk& w, int statement, KZ_Variable& x, KZ_TIMESCALERPARAMETER& timeScaler, Rate&& rate) {
  w.Eq(91, statement, Der(x) * (3600_i / timeScaler), std::forward<Rate>(rate));
}

// total = the sum of the amounts over the components.
template <class Walk, class Amounts>
void SumsTo(Walk& w, int statement, expr::Term total, Amounts& amounts, KZ_COMPONENTLISTNAME& list) {
  w.Eq(91, statement, total, Sum(w.Val(list), amounts));
}

// The polymer attributes of the stream, handed to the sub-model `s` as
// statements first to first + 2; the segment amounts of the segments both hold.
template <class Walk, class S, class Sensor>
void PolymerLinks(Walk& w, S& s, Sensor& sensor, int first) {
  auto link = [&](int statement, expr::Term sub, expr::Term own) { Equal(w, 92, statement, sub, own); };
  link(first, s.ZMOMC, sensor.ZMOMC);
  KZ_SetValue common = w.Val(s.SEGMENTS);
  common *= w.Val(sensor.SEGMENTS);
  w.ForS(common, [&](KZ_StringSetIter& segment) {
    link(first + 1, s.SFLOWC(w.Val(segment)), sensor.SFLOWC(w.Val(segment)));
  });
  link(first + 2, s.SMOMC, sensor.SMOMC);
}

}  // namespace

template <class Walk>
void KZ_STRMSENSOR::AnalysisEquations(Walk& w) {
  KZ_COMPONENTLISTNAME* list = ComponentList();
  auto requested = [&](const char* property) { return ValueContains(property, w.Val(PROPERTYLIST)) != 0; };

  if (requested("True Composition")) {
    w.Call(Decl<KZProc_PTRUECMPVLS>, 82, 101, 90597368, 0, list, T, P, Over(Z, *list), Over(TRUE_Y, *list),
           Over(TRUE_X, *list), Over(TRUE_S, *list), TRUE_VF, TRUE_SF, TRUEAPPRATIO);
    w.Eq(82, 102, TRUETOTALFLOW, F * TRUEAPPRATIO);
    w.Eq(82, 103, TRUETOTALLIQUIDFLOW, TRUETOTALFLOW * (1_i - TRUE_SF - TRUE_VF));
    w.Eq(82, 104, TRUETOTALSOLIDFLOW, TRUETOTALFLOW * TRUE_SF);
    w.Eq(82, 105, TRUETOTALVAPORFLOW, TRUETOTALFLOW * TRUE_VF);
    w.ForS(w.Val(*list), [&](KZ_StringSetIter& i) {
      const char* c = w.Val(i);
      w.Eq(82, 106, TRUESOLIDFLOW(c), TRUE_S(c) * TRUETOTALFLOW * TRUE_SF);
      w.Eq(82, 107, TRUELIQUIDFLOW(c), TRUE_X(c) * TRUETOTALLIQUIDFLOW);
      w.Eq(82, 108, TRUEVAPORFLOW(c), TRUE_Y(c) * TRUETOTALFLOW * TRUE_VF);
    });
    w.ForS(w.Val(*list), [&](KZ_StringSetIter& i) {
      const char* c = w.Val(i);
      w.Eq(82, 109, TRUEFLOW(c), TRUESOLIDFLOW(c) + TRUELIQUIDFLOW(c) + TRUEVAPORFLOW(c));
    });
  }

  // The petroleum properties of the property composition, each by its code.
  auto property = [&](int block, int statement, int callId, const char* code, KZ_VarParam& result) {
    w.Call(Decl<KZProc_PPROPZ>, block, statement, callId, 0, list, code, Over(ZPROPS, *list), result);
  };
  if (requested("Specific Gravity (60/60 F)")) property(83, 110, 90601952, "SG", SG);
  if (requested("Watson UOP K-factor")) property(84, 111, 90602640, "WAT", WAT);
  if (requested("Cetane Number")) property(85, 112, 90603344, "CETANENO", CETANENO);
  if (requested("Reid Vapor Pressure")) property(86, 113, 90605056, "REIDVP", REIDVP);
  if (requested("Low Heating Values")) {
    property(87, 114, 90605744, "QVALGRS", QVALGRS);
    property(87, 115, 90606256, "QVALNET", QVALNET);
  }
  if (requested("ASTM D86 Temperature"))
    w.Call(Decl<KZProc_PPROPZPCT>, 88, 116, 90607040, 0, list, "D86T", Over(ZPROPS, *list), PROPLVOLPCDIST, D86T);
  if (requested("ASTM D1160 Temperature"))
    w.Call(Decl<KZProc_PPROPZPPCT>, 89, 117, 90607920, 0, list, "D1160T", Over(ZPROPS, *list), PROPPRESSURE,
           PROPLVOLPCDIST, D1160T);
  if (requested("pH")) w.Call(Decl<KZProc_PPH>, 90, 118, 90608760, 0, list, T, P, Over(ZPROPS, *list), PH);

  // Cumulative flows: in solution mode 1 each amount decays to zero,
  // otherwise it grows by the stream's flow per hour.
  if (requested("Cumulative flows")) {
    w.Call(Decl<KZProc_PSOLMODE>, 91, 119, 90609368, 0, nullptr, SOLMODE);
    w.When(
        22, Abs(-1.0_r + SOLMODE) < 1e-05_r,
        [&] {
          w.ForS(w.Val(*list), [&](KZ_StringSetIter& i) { w.Eq(91, 120, Der(FCCUM(w.Val(i))) + FCCUM(w.Val(i))); });
          w.ForS(w.Val(*list), [&](KZ_StringSetIter& i) { w.Eq(91, 121, Der(FMCCUM(w.Val(i))) + FMCCUM(w.Val(i))); });
          w.Eq(91, 122, Der(FVCUM) + FVCUM);
        },
        [&] {
          w.ForS(w.Val(*list),
                 [&](KZ_StringSetIter& i) { GrowsBy(w, 123, FCCUM(w.Val(i)), TIMESCALER, F * Ref(Z)(w.Val(i))); });
          w.ForS(w.Val(*list), [&](KZ_StringSetIter& i) {
            GrowsBy(w, 124, FMCCUM(w.Val(i)), TIMESCALER, F * Ref(Z)(w.Val(i)) * Ref(MWC)(w.Val(i)));
          });
          GrowsBy(w, 125, FVCUM, TIMESCALER, FV);
        });
    SumsTo(w, 126, FCUM, FCCUM, *list);
    SumsTo(w, 127, FMCUM, FMCCUM, *list);
  }

  // A polymer stream's attributes go to the one sub-model that can take them.
  if (TextIs(w.Val(POLYMER_IN_STREAM), "Yes") && TextIs(w.Val(CALCPHASEPROPS), "Yes")) {
    const char* phases = w.Val(VALIDPHASES);
    if (TextIs(phases, "Liquid-Only"))
      PolymerLinks(w, (*PLIQ)(1), *this, 128);
    else if (TextIs(phases, "Liquid-FreeWater"))
      PolymerLinks(w, (*PLIQW)(1), *this, 131);
    else if (TextIs(phases, "Vapor-Liquid"))
      PolymerLinks(w, (*PFLASH2)(1), *this, 134);
    else if (TextIs(phases, "Vapor-Liquid-FreeWater"))
      PolymerLinks(w, (*PFLASH2W)(1), *this, 137);
    else if (TextIs(phases, "Vapor-Liquid-Liquid"))
      PolymerLinks(w, (*PFLASH3)(1), *this, 140);
  }
}

KZ_EQUATION_PART(KZ_STRMSENSOR, AnalysisEquations)
