#include "reactions/powerlawrxnrate.h"

#include "reactions/rate_law_assignments.h"
#include "reactions/rate_law_equations.h"

const char* KZ_POWERLAWRXNRATE::KZ_ContainerId() { return "Model POWERLAWRXNRATE\tV7.2"; }

// The factors' arrays follow the record, once IRXNCFG names a configuration
// that has the reaction IRXN; until then they stay unbound.
void KZ_POWERLAWRXNRATE::RecordDims() {
  if (KZ_ZOVRXNPARAMUNION* rec = CurrentRecord(*this)) {
    Bind(*this, COMPDRVFORCETERM, rec->ACTIVECOMPS);
    Bind(*this, COMPDRVFORCETERMREV, rec->ACTIVECOMPSREV);
  }
}

double KZ_POWERLAWRXNRATE::Prod74880968(int skip) { return PascalScale(*this, skip); }
double KZ_POWERLAWRXNRATE::Prod74885832(int skip) { return ForwardFactorProduct(*this, skip); }
double KZ_POWERLAWRXNRATE::Prod77149984(int skip) { return ReverseFactorProduct(*this, skip); }

void KZ_POWERLAWRXNRATE::GlobalDefaults(Assigner& a) { RateLawGlobals(a, *this); }

void KZ_POWERLAWRXNRATE::IndexSets(Assigner& a) { EquilibriumConstantSet(a, *this); }

void KZ_POWERLAWRXNRATE::Statements(Assigner& a) {
  DataCheck check(*this);
  const std::optional<RateLawReaction> opened = OpeningStatements(a, *this, check);
  if (!opened) return;
  const RateLawReaction& x = *opened;
  KZ_ZOVRXNPARAMUNION& rec = *x.record;
  NameEquilibriumConstant(a, 8, *this, x);
  FactorLowerBounds(a, 9, *this, rec);
  a.Derive(11, ACTIVECOMPS, KZ_SetValue(DrivingForceComponents(a, rec)), "its reaction's record");
  ConcentrationLowerBounds(a, 12, *this);
  a.Spec(13, DRVSCALE, 4);
  a.Set(14, DRVSCALE, 1.0);
  InitialRateConstant(a, 15, *this, x);
  InitialConcentrations(a, 18, *this, x, check);
  InitialFactors(a, 19, *this, a.Val(rec.ACTIVECOMPS), rec.EXPONENT, COMPDRVFORCETERM);
  if (PartialPressureInPascal(a, rec))
    a.Set(20, DRVSCALE, Prod74880968(-1));
  else
    a.Set(21, DRVSCALE, 1.0);
  InitialDrivingForce(a, 22, *this, *x.drivingForce, DFC, Prod74885832(-1));
  InitialReverse(
      a, 23, *this, x, Element(rec.POWERLAW, 1), [&](int skip) { return Prod77149984(skip); }, check);
  InitialIrreversible(a, 31, *this, x);
  InitialRate(a, 34, *this, x, {1.0, 1.0, 0.0}, check);
}

template <class Walk>
void KZ_POWERLAWRXNRATE::EquationSection(Walk& w) {
  const RateLawReaction x = ReactionOf(*this, w);
  if (!x.record || !HasResults(x)) return;  // reported by the assignments
  KZ_ZOVRXNPARAMUNION& rec = *x.record;
  KZ_POWERLAWRXNPARAM* coefficients = Element(rec.POWERLAW, 1);
  Refusal refusal;
  CheckRateLawInputs(w, *this, x, coefficients, refusal);
  if (refusal) return RefuseEquations(w, refusal);
  KZ_ZOVRXNCFGMODEL* cfgm = ConfigurationModelOf(*this, w);
  RateConstantEquation(w, *this, x, 1);
  UserConcentrationEquations(w, *this, rec, 2, 6);
  ForwardFactors(w, x, cfgm);
  ForwardDrivingForce(w, *this, x, 4);
  ReverseEquations(w, *this, x, cfgm, coefficients, {5, 11, 86974288, false});
  RateEquation(w, x, cfgm);
}

// Under "Standard" powers (the default without a configuration model) each
// factor's residual is scaled: by
// 0.001 · CONCUNITCONV1 for partial pressures and fugacities (statement 7),
// by the integer 100 on other bases (statement 8); otherwise the power
// procedure gives it (statement 9).
template <class Walk>
void KZ_POWERLAWRXNRATE::ForwardFactors(Walk& w, const RateLawReaction& x, KZ_ZOVRXNCFGMODEL* cfgm) {
  KZ_ZOVRXNPARAMUNION& rec = *x.record;
  const auto exponent = [&](const char* c) -> KZ_REALVARIABLE& { return rec.EXPONENT(c); };
  const auto factor = [&](const char* c) -> KZ_REALVARIABLE& { return COMPDRVFORCETERM(c); };
  if (!StandardPower(w, cfgm))
    return PowerFactorStatements(w, *this, cfgm, w.Val(rec.ACTIVECOMPS), 3, {0, 9, 86966592}, exponent,
                                 factor);  // the calls only: the equations are the power law's own
  const bool pressure = TextIs(w.Val(rec.CBASIS), "Partial pressure") || TextIs(w.Val(rec.CBASIS), "Fugacity");
  w.ForS(w.Val(rec.ACTIVECOMPS), [&](KZ_StringSetIter& c) {
    auto power = factor(w.Val(c)) - PowerOfPositive(CONCUSER(w.Val(c)), exponent(w.Val(c)));
    if (pressure)
      w.Eq(3, 7, -(0.001_r * (rec.CONCUNITCONV1 * power)));
    else
      w.Eq(3, 8, -(100_i * power));
  });
}

// "ReactionRate" on the record's RBASIS:
//   "Reac-Vol": RATE = (HR_TO_S · RATEUNITCONV) · (DRVSCALE · net)
//   "Cat-Wt": RATE · HOLDUP(PHASE) = (HR_TO_S · RATEUNITCONV)
//             · ((DRVSCALE · (1 - BEDVOIDAGE)) · ((CATDENSITY · CATEFF(PHASE)) · net))
// None on any other basis, nor on "Cat-Wt" without a configuration model.
template <class Walk>
void KZ_POWERLAWRXNRATE::RateEquation(Walk& w, const RateLawReaction& x, KZ_ZOVRXNCFGMODEL* cfgm) {
  KZ_ZOVRXNPARAMUNION& rec = *x.record;
  const bool catalyst = TextIs(w.Val(rec.RBASIS), "Cat-Wt");
  if (!TextIs(w.Val(rec.RBASIS), "Reac-Vol") && !(catalyst && cfgm)) return;
  const auto scale = expr::Term(*HR_TO_S) * rec.RATEUNITCONV;
  if (catalyst)
    w.Eq(6, "ReactionRate", expr::Term(*x.rate) * Ref(HOLDUP)(w.Val(rec.PHASE)),
         scale * CatalystKinetics(w, *this, x, *cfgm, DRVSCALE));
  else
    w.Eq(6, "ReactionRate", *x.rate, scale * (DRVSCALE * NetDrivingForce(x)));
}

KZ_DEFINE_PROTOCOL(KZ_POWERLAWRXNRATE, KZ_GENERICMODEL)
