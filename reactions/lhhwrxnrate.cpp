/*
 * Computes a reaction rate divided by an adsorption expression built from the reaction's own
 * record. RecordDims binds the factor arrays; Statements then derives the term and component sets,
 * fills scales, concentrations, adsorption values, driving force and reverse part, and ends with
 * the rate. EquationSection states the matching equations once its checks raise no refusal. The
 * product and sum evaluators read current values, so a call has to follow the assignments it
 * depends on.
 */
#include "reactions/lhhwrxnrate.h"

#include <cmath>

#include "reactions/adsorption_assignments.h"
#include "reactions/adsorption_equations.h"
#include "reactions/rate_law_assignments.h"
#include "reactions/rate_law_equations.h"

const char* KZ_LHHWRXNRATE::KZ_ContainerId() { return "Model LHHWRXNRATE\tV7.2"; }

// The factors' arrays follow the record, once IRXNCFG names a configuration
// that has the reaction IRXN, and the adsorbing components' factors the
// configuration's component list, once it is named; until then they stay
// unbound.
void KZ_LHHWRXNRATE::RecordDims() {
  if (KZ_ZOVRXNPARAMUNION* rec = CurrentRecord(*this)) {
    Bind(*this, COMPDRVFORCETERM, rec->ACTIVECOMPS);
    Bind(*this, COMPDRVFORCETERMREV, rec->ACTIVECOMPSREV);
  }
  // IRXNCFG is followed only after this test, and even a named configuration may still answer null
  // for its component list.
  if (NamesConfiguration(IRXNCFG))
    if (KZ_COMPONENTLISTNAME* components = (*IRXNCFG).ComponentList())
      Bind(*this, ADSCOMPDRVFORCETERM, ADSTERMSET, *components);
}

// Looks the record up afresh on each call, so it is null until the configuration has the reaction,
// and also when the reaction has no LHHW record.
KZ_LHHWRXNPARAM* KZ_LHHWRXNRATE::Record() {
  KZ_ZOVRXNPARAMUNION* rec = CurrentRecord(*this);
  return rec ? Element(rec->LHHW, 1) : nullptr;
}

KZ_SetValue& KZ_LHHWRXNRATE::UnionFn77189592() {
  // The static is shared by all instances, so a returned reference shows the union of the latest
  // call; Statements adds it to a value of its own at once.
  static KZ_SetValue result(YWValue::kSet);
  return UniteAdsorbingComponents(result, Record(), ReadsCurrent::Val(ADSTERMSET));
}

// With exponents 1 and 0.5 and BAR_TO_N_M2 at 100000 the product is 100000 ^ 1.5, about 3.16e7; a
// skip of 0 drops the first factor and leaves about 316.
double KZ_LHHWRXNRATE::Prod77259720(KZ_IntegerSetIter& i, int skip) {
  return ProductOverTerm(Record(), i.v(), skip,
                         [&](const char*, double exponent) { return std::pow((*BAR_TO_N_M2).v(), exponent); });
}

double KZ_LHHWRXNRATE::Prod77270904(KZ_IntegerSetIter& i, int skip) {
  return ProductOverTerm(Record(), i.v(), skip, [&](const char* c, double) {
    // A factor that is not bound yet counts as 1, which leaves the rest of the product unchanged.
    KZ_REALVARIABLE* factor = Element(ADSCOMPDRVFORCETERM, i.v(), c);
    return factor ? factor->v() : 1.0;
  });
}

// Two terms with scales 2 and 3 and products 10 and 100 give 20 + 300 = 320.
double KZ_LHHWRXNRATE::Sigma77259928() {
  double sum = 0.0;
  KZ_IntegerSetIter i(ReadsCurrent::Val(ADSTERMSET));
  while (i.Next()) sum += KADTERMSCALE(i.v()).v() * Prod77259720(i, -1);
  return sum;
}

double KZ_LHHWRXNRATE::Sigma77271088() {
  double sum = 0.0;
  KZ_IntegerSetIter i(ReadsCurrent::Val(ADSTERMSET));
  while (i.Next()) sum += KADS(i.v()).v() * Prod77270904(i, -1);
  return sum;
}

double KZ_LHHWRXNRATE::Prod77317328(int skip) { return PascalScale(*this, skip); }
double KZ_LHHWRXNRATE::Prod77322192(int skip) { return ForwardFactorProduct(*this, skip); }
double KZ_LHHWRXNRATE::Prod77357896(int skip) { return ReverseFactorProduct(*this, skip); }

void KZ_LHHWRXNRATE::GlobalDefaults(Assigner& a) { RateLawGlobals(a, *this); }

void KZ_LHHWRXNRATE::IndexSets(Assigner& a) { EquilibriumConstantSet(a, *this); }

void KZ_LHHWRXNRATE::Statements(Assigner& a) {
  DataCheck check(*this);
  const std::optional<RateLawReaction> opened = OpeningStatements(a, *this, check);
  if (!opened) return;
  const RateLawReaction& x = *opened;
  KZ_ZOVRXNPARAMUNION& rec = *x.record;
  KZ_LHHWRXNPARAM* lp = Element(rec.LHHW, 1);
  if (!lp) return;  // the equations refuse the reaction
  // ADSTERMSET has to come first: UnionFn77189592 reads it just below, and KADTERMSCALE, LNKADS
  // and KADS are dimensioned over it.
  a.Derive(8, ADSTERMSET, CountedRange(a.Val(lp->NADSTERM)), "the NADSTERM of its record");
  YWValue components = DrivingForceComponents(a, rec);
  // CONCUSER spans ACTIVECOMPS, so a component that adsorbs without driving the reaction must be
  // added here to have a concentration.
  components += UnionFn77189592();
  a.Derive(9, ACTIVECOMPS, KZ_SetValue(components), "its reaction's records");
  a.Spec(10, DRVSCALE, 4);
  a.Set(11, DRVSCALE, 1.0);
  a.Spec(12, ADSSCALE, 4);
  a.Set(13, ADSSCALE, 1.0);
  const YWValue terms = a.Val(ADSTERMSET);
  EachNumber(terms, [&](int i) { a.Spec(14, KADTERMSCALE(i), 4); });
  // A term keeps this 1.0 unless InitialAdsorption finds partial pressures in N/sqm and sets the
  // scale from the constant.
  EachNumber(terms, [&](int i) { a.Set(15, KADTERMSCALE(i), 1.0); });
  FactorLowerBounds(a, 16, *this, rec);
  ConcentrationLowerBounds(a, 18, *this);
  AdsorptionFactorDefaults(a, 19, *this, a.Val(*x.cfg.ComponentList()));
  NameEquilibriumConstant(a, 22, *this, x);
  InitialConcentrations(a, 23, *this, x, check);
  // Reads the CONCUSER values of ordinal 23 and sets the ADSEXPRESS and ADSSCALE that InitialRate
  // takes at the end, so it belongs between the two.
  InitialAdsorption(a, rec, *lp, check);
  InitialRateConstant(a, 32, *this, x);
  InitialFactors(a, 35, *this, a.Val(rec.ACTIVECOMPS), rec.EXPONENT, COMPDRVFORCETERM);
  if (PartialPressureInPascal(a, rec))
    a.Set(36, DRVSCALE, Prod77317328(-1));
  else
    a.Set(37, DRVSCALE, 1.0);
  InitialDrivingForce(a, 38, *this, *x.drivingForce, DFC, Prod77322192(-1));
  InitialReverse(
      a, 39, *this, x, lp, [&](int skip) { return Prod77357896(skip); }, check);
  InitialRate(a, 47, *this, x, {a.Val(ADSEXPRESS), a.Val(ADSSCALE), 0.0}, check);
}

// Each term's scale (its constant at 25 C for partial pressures in N/sqm),
// logarithm and constant; each adsorbing component's factor, taken out of
// the fixed ones; the expression's scale and, with terms, the expression. No
// term (NADSTERM 0 or less) leaves ADSEXPRESS at the value it holds. A factor
// not yet bound is passed over: the next round reaches it, and the equations
// refuse a component outside the component list.
void KZ_LHHWRXNRATE::InitialAdsorption(Assigner& a, KZ_ZOVRXNPARAMUNION& rec, KZ_LHHWRXNPARAM& lp, DataCheck& check) {
  const bool pascal = PartialPressureInPascal(a, rec);
  // Both temperatures carry the same offset: with C_TO_K at 273.15, a T of 25 makes tk and at25
  // both 298.15, and KADTERMSCALE(i) then equals KADS(i).
  const double at25 = a.Val(*C_TO_K) + 25;
  const double tk = a.Val(T) + a.Val(*C_TO_K);
  const YWValue terms = a.Val(ADSTERMSET);
  EachNumber(terms, [&](int i) {
    if (pascal) a.Set(24, KADTERMSCALE(i), std::exp(AdsorptionExponent(lp, i, at25)));
    a.Set(25, LNKADS(i), AdsorptionExponent(lp, i, tk));
    // Reads LNKADS back instead of reusing the exponent, so KADS follows the value LNKADS holds.
    a.Set(26, KADS(i), std::exp(a.Val(LNKADS(i))));
  });
  EachNumber(terms, [&](int i) {
    KZ_ADSPARAM* term = Element(lp.ADSPARAM, i);
    // The return leaves the lambda for this term alone; the remaining terms are still worked
    // through.
    if (!term) return check.Note("the LHHW record has no adsorption term %d", i);
    EachName(a.Val(term->ACTIVECOMPS), [&](const char* c) {
      KZ_REALVARIABLE* factor = Element(ADSCOMPDRVFORCETERM, i, c);
      KZ_REALVARIABLE* concentration = Element(CONCUSER, c);
      KZ_REALVARIABLE* exponent = Element(term->EXPONENT, c);
      if (!factor || !concentration || !exponent) return;
      a.Spec(27, *factor, 1);
      // The 1e-35 keeps the base above zero: a concentration of 0 with exponent -1 gives 1e35
      // instead of infinity.
      a.Set(28, *factor, std::pow(a.Val(*concentration) + 1e-35, a.Val(*exponent)));
    });
  });
  const bool adsorbs = a.Val(lp.NADSTERM) > 0;
  // Without terms Sigma77259928 is 0 and a positive power of it would make the scale 0, which the
  // expression divides by, so that case takes 1.0.
  if (pascal && adsorbs)
    a.Set(29, ADSSCALE, std::pow(Sigma77259928(), a.Val(lp.ADS_POWER)));
  else
    a.Set(30, ADSSCALE, 1.0);
  // ADSSCALE must be set by now. A sum of 8 with ADS_POWER 2 and ADSSCALE 4 gives 64 * 0.25 = 16;
  // an ADS_POWER of 0 makes both powers 1, so ADSEXPRESS is 1.
  if (adsorbs) a.Set(31, ADSEXPRESS, std::pow(Sigma77271088(), a.Val(lp.ADS_POWER)) * (1.0 / a.Val(ADSSCALE)));
}

template <class Walk>
void KZ_LHHWRXNRATE::EquationSection(Walk& w) {
  const RateLawReaction x = ReactionOf(*this, w);
  if (!x.record || !HasResults(x)) return;  // reported by the assignments
  KZ_ZOVRXNPARAMUNION& rec = *x.record;
  KZ_LHHWRXNPARAM* lp = Element(rec.LHHW, 1);
  Refusal refusal;
  if (!lp) {
    // Its configuration gives the reaction another rate law.
    refusal.Note(SubjectOf(IRXN), "reaction %s of configuration \"%s\" has no LHHW record: its RXNCLASS is \"%s\"",
                 Shown(x.name).text, Shown(x.cfg.v()).text, Shown(w.Val(rec.RXNCLASS)).text);
  } else {
    CheckRateLawInputs(w, *this, x, lp, refusal);
    CheckAdsorptionTerms(w, *this, *lp, refusal);
  }
  // A null lp has noted a refusal above, so past this line lp can be dereferenced.
  if (refusal) return RefuseEquations(w, refusal);
  KZ_ZOVRXNCFGMODEL* cfgm = ConfigurationModelOf(*this, w);
  UserConcentrationEquations(w, *this, rec, 1, 1);
  AdsorptionConstantEquations(w, *this, *lp, 2);
  AdsorptionFactorStatements(w, *this, *lp, cfgm, 3, {4, 5, 87018776});
  AdsorptionExpressionEquation(w, *this, *lp, 4, 6);
  RateConstantEquation(w, *this, x, 5, true);
  PowerFactorStatements(
      w, *this, cfgm, w.Val(rec.ACTIVECOMPS), 6, {13, 14, 87031848},
      [&](const char* c) -> KZ_REALVARIABLE& { return rec.EXPONENT(c); },
      [&](const char* c) -> KZ_REALVARIABLE& { return COMPDRVFORCETERM(c); });
  ForwardDrivingForce(w, *this, x, 7);
  ReverseEquations(w, *this, x, cfgm, lp, {8, 16, 87039616, true});
  // The divisor is this model's own ADSEXPRESS, which statement 4 defines, and not a term of the
  // holder.
  AdsorptionRateEquation(w, *this, x, cfgm, 9, ADSEXPRESS, ADSSCALE);
}

KZ_DEFINE_PROTOCOL(KZ_LHHWRXNRATE, KZ_GENERICMODEL)
