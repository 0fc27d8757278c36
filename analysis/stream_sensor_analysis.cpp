// The analyses PROPERTYLIST asks for, each group under its own gate
// ("KZ_Eqn101" to "KZ_Eqn127", blocks 82 to 91), and a polymer stream's
// attributes handed to the chosen phase sub-model ("KZ_Eqn128" to
// "KZ_Eqn142", block 92). Every property is the output of a procedure call.
#include "analysis/stream_sensor.h"

#include "frame/value_helpers.h"
#include "procedures/declarations.h"

namespace {

// lhs = a * b (* c), the product grouped to the left.
template <class Walk>
void IsProduct(Walk& w, int block, int statement, KZ_VarParam& lhs, std::initializer_list<KZ_VarParam*> factors) {
  w.Eq(block, statement, [&] {
    w.Op(opMinus);
    w.Var(lhs);
    for (size_t k = 1; k < factors.size(); ++k) w.Op(opTimes);
    for (KZ_VarParam* factor : factors) w.Var(*factor);
  });
}

// d/dt x + x = 0, as the sum itself.
template <class Walk>
void Decays(Walk& w, int statement, KZ_Variable& x) {
  w.Eq(91, statement, [&] {
    w.Op(opPlus);
    w.Der(x);
    w.Var(x);
  });
}

// d/dt x * (3600 / TIMESCALER) = rate: x grows by the rate per hour.
template <class Walk, class Rate>
void GrowsBy(Walk& w, int statement, KZ_Variable& x, KZ_TIMESCALERPARAMETER& timeScaler, Rate rate) {
  w.Eq(91, statement, [&] {
    w.Op(opMinus);
    w.Op(opTimes);
    w.Der(x);
    w.Op(opDivide);
    w.Int(3600);
    w.Var(timeScaler);
    rate();
  });
}

// total = the sum of the amounts over the components.
template <class Walk, class Amounts>
void SumsTo(Walk& w, int statement, KZ_VarParam& total, Amounts& amounts, KZ_COMPONENTLISTNAME& list) {
  w.Eq(91, statement, [&] {
    w.Op(opMinus);
    w.Var(total);
    w.AggS(opSigma, w.Val(list), [&](KZ_StringSetIter& i) { w.Var(amounts(w.Val(i))); });
  });
}

// The polymer attributes of the stream, handed to the sub-model `s` as
// statements first to first + 2; the segment amounts of the segments both hold.
template <class Walk, class S, class Sensor>
void PolymerLinks(Walk& w, S& s, Sensor& sensor, int first) {
  auto link = [&](int statement, KZ_VarParam& sub, KZ_VarParam& own) {
    w.Eq(92, statement, [&] {
      w.Op(opMinus);
      w.Var(sub);
      w.Var(own);
    });
  };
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
    w.Call(Decl<KZProc_PTRUECMPVLS>, 82, 101, 90597368, 0, list, T, Ref(P), Over(Ref(Z), *list),
           Over(TRUE_Y, *list), Over(TRUE_X, *list), Over(TRUE_S, *list), TRUE_VF, TRUE_SF, TRUEAPPRATIO);
    IsProduct(w, 82, 102, TRUETOTALFLOW, {&Ref(F), &TRUEAPPRATIO});
    w.Eq(82, 103, [&] {
      w.Op(opMinus);
      w.Var(TRUETOTALLIQUIDFLOW);
      w.Op(opTimes);
      w.Var(TRUETOTALFLOW);
      w.Op(opMinus); w.Op(opMinus); w.Int(1); w.Var(TRUE_SF); w.Var(TRUE_VF);
    });
    IsProduct(w, 82, 104, TRUETOTALSOLIDFLOW, {&TRUETOTALFLOW, &TRUE_SF});
    IsProduct(w, 82, 105, TRUETOTALVAPORFLOW, {&TRUETOTALFLOW, &TRUE_VF});
    w.ForS(w.Val(*list), [&](KZ_StringSetIter& i) {
      const char* c = w.Val(i);
      IsProduct(w, 82, 106, TRUESOLIDFLOW(c), {&TRUE_S(c), &TRUETOTALFLOW, &TRUE_SF});
      IsProduct(w, 82, 107, TRUELIQUIDFLOW(c), {&TRUE_X(c), &TRUETOTALLIQUIDFLOW});
      IsProduct(w, 82, 108, TRUEVAPORFLOW(c), {&TRUE_Y(c), &TRUETOTALFLOW, &TRUE_VF});
    });
    w.ForS(w.Val(*list), [&](KZ_StringSetIter& i) {
      const char* c = w.Val(i);
      w.Eq(82, 109, [&] {
        w.Op(opMinus);
        w.Var(TRUEFLOW(c));
        w.Op(opPlus); w.Op(opPlus);
        w.Var(TRUESOLIDFLOW(c)); w.Var(TRUELIQUIDFLOW(c)); w.Var(TRUEVAPORFLOW(c));
      });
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
  if (requested("pH")) w.Call(Decl<KZProc_PPH>, 90, 118, 90608760, 0, list, T, Ref(P), Over(ZPROPS, *list), PH);

  // Cumulative flows: in solution mode 1 each amount decays to zero,
  // otherwise it grows by the stream's flow per hour.
  if (requested("Cumulative flows")) {
    w.Call(Decl<KZProc_PSOLMODE>, 91, 119, 90609368, 0, nullptr, SOLMODE);
    w.When(
        22,
        [&] {
          w.Op(opLess); w.Op(opAbs); w.Op(opPlus); w.Real(-1.0); w.Var(SOLMODE); w.Real(1e-05);
        },
        [&] {
          w.ForS(w.Val(*list), [&](KZ_StringSetIter& i) { Decays(w, 120, FCCUM(w.Val(i))); });
          w.ForS(w.Val(*list), [&](KZ_StringSetIter& i) { Decays(w, 121, FMCCUM(w.Val(i))); });
          Decays(w, 122, FVCUM);
        },
        [&] {
          w.ForS(w.Val(*list), [&](KZ_StringSetIter& i) {
            GrowsBy(w, 123, FCCUM(w.Val(i)), TIMESCALER, [&] {
              w.Op(opTimes); w.Var(Ref(F)); w.Var(Ref(Z)(w.Val(i)));
            });
          });
          w.ForS(w.Val(*list), [&](KZ_StringSetIter& i) {
            GrowsBy(w, 124, FMCCUM(w.Val(i)), TIMESCALER, [&] {
              w.Op(opTimes); w.Op(opTimes); w.Var(Ref(F)); w.Var(Ref(Z)(w.Val(i))); w.Var(Ref(MWC)(w.Val(i)));
            });
          });
          GrowsBy(w, 125, FVCUM, TIMESCALER, [&] { w.Var(Ref(FV)); });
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
