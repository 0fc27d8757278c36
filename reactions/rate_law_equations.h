// The equations that the power-law, LHHW and generalised LHHW rate laws
// state alike, each in the block and under the statement number or name that
// its type gives: the rate constant, the concentrations in the reaction's
// units, a component's factor of a driving force as an equation or through
// the power procedure, a driving force, the reverse part and the rate divided
// by an adsorption expression. M is the rate law; its members of the shared
// names are read.
#pragma once
#include "reactions/rate_law_members.h"
#include "reactions/reaction_equation_shapes.h"

// Notes what the equations would read that the configuration or the holder
// lacks: a factor, exponent or concentration of a driving force's component,
// the record of the driving-force coefficients that "User-Specified" reverse
// parameters read, and the holder's HOLDUP and CATEFF of the reaction's
// phase on the catalyst-weight basis.
template <class M, class Walk, class Coefficients>
void CheckRateLawInputs(Walk& w, M& m, const RateLawReaction& x, Coefficients* coefficients, Refusal& refusal) {
  KZ_ZOVRXNPARAMUNION& rec = *x.record;
  const auto components = [&](const YWValue& set, auto& exponents, auto& factors) {
    EachName(set, [&](const char* c) {
      if (!Element(exponents, c) || !Element(factors, c) || !Element(m.CONCUSER, c))
        refusal.Note("component %s of a driving force of reaction %s has no exponent, factor or concentration",
                     Shown(c).text, Shown(x.name).text);
    });
  };
  components(w.Val(rec.ACTIVECOMPS), rec.EXPONENT, m.COMPDRVFORCETERM);
  if (Reversible(w, rec)) {
    components(w.Val(rec.ACTIVECOMPSREV), rec.EXPONENTREV, m.COMPDRVFORCETERMREV);
    if (UserSpecifiedReverse(w, rec) && !coefficients)
      refusal.Note("reaction %s has no record of its rate law's driving-force coefficients", Shown(x.name).text);
  }
  const char* phase = w.Val(rec.PHASE);
  if (TextIs(w.Val(rec.RBASIS), "Cat-Wt") && (!Element(Ref(m.HOLDUP), phase) || !Element(Ref(m.CATEFF), phase)))
    refusal.Note("HOLDUP or CATEFF has no element for phase %s", Shown(phase).text);
}

// K(IRXN) by the record's KMETHOD: "Standard" or "Reference", divided by
// 1e-35 + PRE_EXP for partial pressures in N/sqm ("RateConstantP"), else
// multiplied by PRE_EXP ("RateConstant"); 0 for any other method. The
// "Reference" form's minus applies to its whole exponent, or with
// `minusOnEnergy` to the activation temperature factor alone.
template <class M, class Walk>
void RateConstantEquation(Walk& w, M& m, const RateLawReaction& x, int block, bool minusOnEnergy = false) {
  KZ_ZOVRXNPARAMUNION& rec = *x.record;
  const bool scaled = PartialPressureInPascal(w, rec);
  const bool standard = TextIs(w.Val(rec.KMETHOD), "Standard");
  if (!standard && !TextIs(w.Val(rec.KMETHOD), "Reference")) return IsZero(w, block, "RateConstant", *x.k);
  const auto equation = [&](auto temperatureFunction, auto exponential) {
    if (scaled)
      w.Eq(block, "RateConstantP", *x.k / (1e-35_r + rec.PRE_EXP), temperatureFunction * exponential);
    else
      w.Eq(block, "RateConstant", *x.k, rec.PRE_EXP * temperatureFunction * exponential);
  };
  const auto tk = AbsoluteTemperature(m);
  if (standard) return equation(Pow(tk, rec.TEMP_EXP), Exp(-1000000.0_r * rec.ACT_ENERGY / (*m.R * tk)));
  const auto reference = rec.TREF + *m.C_TO_K;
  const auto activation = 1000000.0_r * rec.ACT_ENERGY / *m.R;
  const auto power = Pow(tk / reference, rec.TEMP_EXP);
  if (minusOnEnergy)
    equation(power, Exp(-activation * (1_i / tk - 1_i / reference)));
  else
    equation(power, Exp(-(activation * (1_i / tk - 1_i / reference))));
}

// CONCUSER(c) = (DRVFORCE(j).CONC(c) - CONCUNITCONV2) / CONCUNITCONV1 for
// each c of the rate law's ACTIVECOMPS and j of {IRXNCONCTYPE}; a
// concentration the holder lacks has none (the assignments report it).
template <class M, class Walk, class Name>
void UserConcentrationEquations(Walk& w, M& m, KZ_ZOVRXNPARAMUNION& rec, int block, Name name) {
  const int type = w.Val(m.IRXNCONCTYPE);
  w.ForS(w.Val(m.ACTIVECOMPS), [&](KZ_StringSetIter& c) {
    w.ForI(KZ_IntSetValue(type, type), [&](KZ_IntegerSetIter& j) {
      KZ_MF2CONC* concentrations = ConcentrationsOf(w, m);
      KZ_POS_LARGE* concentration = concentrations ? Element(concentrations->CONC, w.Val(c)) : nullptr;
      if (!concentration) return;
      w.Eq(block, name, m.CONCUSER(w.Val(c)), (*concentration - rec.CONCUNITCONV2) / rec.CONCUNITCONV1);
    });
  });
}

// term = ((1 / DRVSCALE) · constant) · PRODUCT over `set` of factor(c)
template <class M, class Walk, class Factor>
void DrivingForceEquation(Walk& w, M& m, int block, const char* name, expr::Term term, expr::Term constant,
                          const YWValue& set, Factor factor) {
  using expr::Product;
  w.Eq(block, name, term, 1.0_r / expr::Term(m.DRVSCALE) * constant * Product(set, factor));
}

// "DFTerm": the forward driving force over the record's ACTIVECOMPS.
template <class M, class Walk>
void ForwardDrivingForce(Walk& w, M& m, const RateLawReaction& x, int block) {
  DrivingForceEquation(w, m, block, "DFTerm", *x.drivingForce, m.DFC, w.Val(x.record->ACTIVECOMPS),
                       [&](const char* c) -> KZ_REALVARIABLE& { return m.COMPDRVFORCETERM(c); });
}

// How a type numbers its reverse part: its block, the statement number of
// "DFConst" (the statements follow it in the same order in every type), the
// power procedure's call id, and whether an irreversible reaction states
// DFCREV = 0 as well.
struct ReverseStatements {
  int block;
  int first;
  int callId;
  bool fixesReverseConstant;
};

// The reverse part. A reversible reaction: its driving-force constants from
// `coefficients` (AF to DR) and KREV = K when its reverse parameters are
// "User-Specified", else both constants 1 and KREV · KEQ = K; then the reverse
// factors and "DFTermrev". An irreversible one: DFC = 1, (DFCREV = 0,)
// DRVFORCETERMREV = 0 and KREV = 0.
template <class M, class Walk, class Coefficients>
void ReverseEquations(Walk& w, M& m, const RateLawReaction& x, KZ_ZOVRXNCFGMODEL* cfgm, Coefficients* coefficients,
                      const ReverseStatements& s) {
  KZ_ZOVRXNPARAMUNION& rec = *x.record;
  int n = s.first + 9;
  if (!Reversible(w, rec)) {
    FixedAt(w, s.block, n++, m.DFC, 1.0_r);
    if (s.fixesReverseConstant) FixedAt(w, s.block, n++, m.DFCREV, 0.0_r);
    FixedAt(w, s.block, n++, *x.reverseDrivingForce, 0.0_r);
    FixedAt(w, s.block, n, *x.krev, 0.0_r);
    return;
  }
  if (UserSpecifiedReverse(w, rec)) {
    const auto constant = [&](const char* name, expr::Term target, expr::Term a, expr::Term b, expr::Term c,
                              expr::Term d) {
      w.Eq(s.block, name, target, Exp(TemperatureCorrelation(AbsoluteTemperature(m), a, b, c, d)));
    };
    Coefficients& k = *coefficients;
    constant("DFConst", m.DFC, k.AF, k.BF, k.CF, k.DF);
    constant("DFConstRev", m.DFCREV, k.AR, k.BR, k.CR, k.DR);
    w.Eq(s.block, "RateConstantRev", *x.krev, *x.k);
  } else {
    FixedAt(w, s.block, s.first + 3, m.DFC, 1.0_r);
    FixedAt(w, s.block, s.first + 4, m.DFCREV, 1.0_r);
    w.Eq(s.block, s.first + 5, expr::Term(*x.krev) * *x.keq, *x.k);
  }
  PowerFactorStatements(
      w, m, cfgm, w.Val(rec.ACTIVECOMPSREV), s.block, {s.first + 6, s.first + 7, s.callId},
      [&](const char* c) -> KZ_REALVARIABLE& { return rec.EXPONENTREV(c); },
      [&](const char* c) -> KZ_REALVARIABLE& { return m.COMPDRVFORCETERMREV(c); });
  DrivingForceEquation(w, m, s.block, "DFTermrev", *x.reverseDrivingForce, m.DFCREV, w.Val(rec.ACTIVECOMPSREV),
                       [&](const char* c) -> KZ_REALVARIABLE& { return m.COMPDRVFORCETERMREV(c); });
}

// K(IRXN) · DRVFORCETERM(IRXN) - KREV(IRXN) · DRVFORCETERMREV(IRXN)
inline auto NetDrivingForce(const RateLawReaction& x) {
  return expr::Term(*x.k) * *x.drivingForce - expr::Term(*x.krev) * *x.reverseDrivingForce;
}

// The kinetic term on the catalyst-weight basis.
template <class M, class Walk>
auto CatalystKinetics(Walk& w, M& m, const RateLawReaction& x, KZ_ZOVRXNCFGMODEL& cfgm, expr::Term first) {
  return first * (1.0_r - cfgm.BEDVOIDAGE) *
         (cfgm.CATDENSITY * Ref(m.CATEFF)(w.Val(x.record->PHASE)) * NetDrivingForce(x));
}

// The rate divided by an adsorption expression with its scale, on the
// record's RBASIS ("ReactionRate"), "Reac-Vol" or "Cat-Wt"; none on any
// other basis, and none on "Cat-Wt" without a configuration model.
template <class M, class Walk>
void AdsorptionRateEquation(Walk& w, M& m, const RateLawReaction& x, KZ_ZOVRXNCFGMODEL* cfgm, int block,
                            expr::Term adsExpress, expr::Term adsScale) {
  KZ_ZOVRXNPARAMUNION& rec = *x.record;
  const bool catalyst = TextIs(w.Val(rec.RBASIS), "Cat-Wt");
  if (!TextIs(w.Val(rec.RBASIS), "Reac-Vol") && !(catalyst && cfgm)) return;
  const auto scale = m.DRVSCALE / adsScale * *m.HR_TO_S;
  if (catalyst)
    w.Eq(block, "ReactionRate", *x.rate * adsExpress * Ref(m.HOLDUP)(w.Val(rec.PHASE)),
         scale * CatalystKinetics(w, m, x, *cfgm, rec.RATEUNITCONV));
  else
    w.Eq(block, "ReactionRate", *x.rate * adsExpress, scale * (rec.RATEUNITCONV * NetDrivingForce(x)));
}
