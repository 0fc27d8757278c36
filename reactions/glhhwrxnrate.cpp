/*
 * Computes the starting values and then the equations of a reaction rate whose adsorption divisor
 * comes from a class term held outside the model. Statements opens the reaction, then fills
 * concentrations, factors, driving force, reverse part and at last the rate, so later steps read
 * what earlier ones set. EquationSection states the matching equations once its input checks raise
 * no refusal. Both reach the divisor through ClassTerm.
 */
#include "reactions/glhhwrxnrate.h"

#include "reactions/rate_law_assignments.h"
#include "reactions/rate_law_equations.h"

const char* KZ_GLHHWRXNRATE::KZ_ContainerId() { return "Model GLHHWRXNRATE\tV7.2"; }

// The factors' arrays follow the record, once IRXNCFG names a configuration
// that has the reaction IRXN; until then they stay unbound.
void KZ_GLHHWRXNRATE::RecordDims() {
  if (KZ_ZOVRXNPARAMUNION* rec = CurrentRecord(*this)) {
    Bind(*this, COMPDRVFORCETERM, rec->ACTIVECOMPS);
    Bind(*this, COMPDRVFORCETERMREV, rec->ACTIVECOMPSREV);
  }
}

double KZ_GLHHWRXNRATE::Prod77459912(int skip) { return PascalScale(*this, skip); }
double KZ_GLHHWRXNRATE::Prod77463632(int skip) { return ForwardFactorProduct(*this, skip); }
double KZ_GLHHWRXNRATE::Prod77499112(int skip) { return ReverseFactorProduct(*this, skip); }

void KZ_GLHHWRXNRATE::GlobalDefaults(Assigner& a) { RateLawGlobals(a, *this); }

void KZ_GLHHWRXNRATE::IndexSets(Assigner& a) { EquilibriumConstantSet(a, *this); }

// DRVSCALE keeps the 1.0 of ordinal 13 on any basis but partial pressures in
// N/sqm. The rate divides by the class term's ADSEXPRESS and ADSSCALE.
void KZ_GLHHWRXNRATE::Statements(Assigner& a) {
  DataCheck check(*this);
  const std::optional<RateLawReaction> opened = OpeningStatements(a, *this, check);
  // Without an opened reaction there is no record to read, so nothing below is assigned.
  if (!opened) return;
  const RateLawReaction& x = *opened;
  KZ_ZOVRXNPARAMUNION& rec = *x.record;
  FactorLowerBounds(a, 8, *this, rec);
  a.Derive(10, ACTIVECOMPS, KZ_SetValue(DrivingForceComponents(a, rec)), "its reaction's record");
  ConcentrationLowerBounds(a, 11, *this);
  a.Spec(12, DRVSCALE, 4);
  a.Set(13, DRVSCALE, 1.0);
  NameEquilibriumConstant(a, 14, *this, x);
  InitialRateConstant(a, 15, *this, x);
  InitialConcentrations(a, 18, *this, x, check);
  InitialFactors(a, 19, *this, a.Val(rec.ACTIVECOMPS), rec.EXPONENT, COMPDRVFORCETERM);
  // With exponents 1 and 2 and BAR_TO_N_M2 at 100000, DRVSCALE becomes 100000 cubed, 1e15; the -1
  // leaves no component out.
  if (PartialPressureInPascal(a, rec)) a.Set(20, DRVSCALE, Prod77459912(-1));
  // Prod77463632 multiplies the current COMPDRVFORCETERM values, so InitialFactors has to come
  // before this call.
  InitialDrivingForce(a, 21, *this, *x.drivingForce, DFC, Prod77463632(-1));
  // The reverse product is handed over as a callable, so it is evaluated when InitialReverse asks
  // for it and not while the arguments are built.
  InitialReverse(
      a, 22, *this, x, Element(rec.GLHHW, 1), [&](int skip) { return Prod77499112(skip); }, check);
  InitialIrreversible(a, 30, *this, x);
  KZ_GLHHWCLSDIST* term = ClassTerm(a);
  // The note is held back when ConfigurationLacksClassOf answers true; with or without it, a
  // missing term ends the assignments before InitialRate.
  if (!term && !ConfigurationLacksClassOf(a, x.cfg, x.name, a.Val(ICLS), a.Val(ISUBCLS)))
    check.Note("CLSDIST(%d) holds no adsorption expression of subclass %d, so the rate has none", a.Val(ICLS),
               a.Val(ISUBCLS));
  if (!term) return;
  InitialRate(a, 33, *this, x, {a.Val(term->ADSEXPRESS), a.Val(term->ADSSCALE), 1e-5}, check);
}

template <class Walk>
void KZ_GLHHWRXNRATE::EquationSection(Walk& w) {
  const RateLawReaction x = ReactionOf(*this, w);
  if (!x.record || !HasResults(x)) return;  // reported by the assignments
  KZ_ZOVRXNPARAMUNION& rec = *x.record;
  KZ_GLHHWRXNPARAM* coefficients = Element(rec.GLHHW, 1);
  Refusal refusal;
  CheckRateLawInputs(w, *this, x, coefficients, refusal);
  // A refusal ends the section here, so none of the equations below is stated for refused inputs.
  if (refusal) return RefuseEquations(w, refusal);
  KZ_ZOVRXNCFGMODEL* cfgm = ConfigurationModelOf(*this, w);
  RateConstantEquation(w, *this, x, 1);
  UserConcentrationEquations(w, *this, rec, 2, "ConcU");
  PowerFactorStatements(
      w, *this, cfgm, w.Val(rec.ACTIVECOMPS), 3, {7, 8, 87083864},
      [&](const char* c) -> KZ_REALVARIABLE& { return rec.EXPONENT(c); },
      [&](const char* c) -> KZ_REALVARIABLE& { return COMPDRVFORCETERM(c); });
  ForwardDrivingForce(w, *this, x, 4);
  ReverseEquations(w, *this, x, cfgm, coefficients, {5, 10, 87091320, false});
  // A missing class term leaves out the rate equation alone; the statements above stand without
  // it.
  if (KZ_GLHHWCLSDIST* term = ClassTerm(w))
    AdsorptionRateEquation(w, *this, x, cfgm, 6, term->ADSEXPRESS, term->ADSSCALE);
}

KZ_DEFINE_PROTOCOL(KZ_GLHHWRXNRATE, KZ_GENERICMODEL)
