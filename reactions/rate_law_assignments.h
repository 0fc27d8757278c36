// The assignments that the power-law, LHHW and generalised LHHW rate laws
// make alike, each under the ordinals its type gives (the first of a run;
// the others follow in order), and the products their evaluators compute.
// The initial values follow the equations (reactions/rate_law_equations.h),
// with a concentration's power taken of CONCUSER + 1e-35 and the reverse
// rate constant and the rate divided by their values plus 1e-5. What the
// holder lacks is noted in `check` and left unassigned.
#pragma once
#include <cmath>
#include <optional>

#include "reactions/configuration_model_of.h"
#include "reactions/rate_law_members.h"
#include "reactions/names_configuration.h"
#include "reactions/reaction_terms.h"

// Ordinals 1 to 4: the globals' defaults.
template <class M>
void RateLawGlobals(Assigner& a, M& m) {
  a.Set(1, *m.BAR_TO_N_M2, 100000.0);
  a.Set(2, *m.C_TO_K, 273.15);
  a.Set(3, *m.HR_TO_S, 3600.0);
  a.Set(4, *m.R, 8.31433);
}

// Ordinals 6 and 7, DFC 1.0 and DFCREV 0.0, then the reaction, when the
// statements after them can run: they need its record and the holder's
// elements by reaction. Until IRXNCFG names a configuration (a holder names
// it in the round that made the rate law) nothing is noted: the next round
// runs them.
template <class M>
std::optional<RateLawReaction> OpeningStatements(Assigner& a, M& m, DataCheck& check) {
  a.Set(6, m.DFC, 1.0);
  a.Set(7, m.DFCREV, 0.0);
  KZ_ZOVRXNCFG* cfg = NamedConfiguration(m.IRXNCFG);
  if (!cfg) return std::nullopt;
  const RateLawReaction x = ReactionIn(m, a, *cfg);
  if (!x.record) {
    check.Note("configuration \"%s\" has no reaction \"%s\"", Shown(x.cfg.v()).text, Shown(x.name).text);
    return std::nullopt;
  }
  if (!HasResults(x)) {
    check.Note("K, KREV, KEQ, DRVFORCETERM, DRVFORCETERMREV or RATE of the holder has no element %s",
               Shown(x.name).text);
    return std::nullopt;
  }
  return x;
}

// Ordinal 5, both passes: EQUILCALC exists for an "Automatic" reversible
// reaction.
template <class M>
void EquilibriumConstantSet(Assigner& a, M& m) {
  a.IndexSet(5, m.KZ_EQUILCALC_SET1, OneIf(NeedsEquilibriumConstant(a, RecordOf(m, a))));
}

// EQUILCALC(i).IRXNCFG names this rate law's configuration, over the set
// built afresh.
template <class M>
void NameEquilibriumConstant(Assigner& a, int ordinal, M& m, const RateLawReaction& x) {
  EachNumber(OneIf(NeedsEquilibriumConstant(a, x.record)), [&](int i) {
    if (KZ_CALCKEQ* keq = Element(m.EQUILCALC, i)) NameConfiguration(a, ordinal, m.IRXNCFG, keq->IRXNCFG);
  });
}

// The lower bound 0 (integer) of each factor of the forward driving force,
// then of the reverse one.
template <class M>
void FactorLowerBounds(Assigner& a, int first, M& m, KZ_ZOVRXNPARAMUNION& rec) {
  EachName(a.Val(rec.ACTIVECOMPS), [&](const char* c) {
    if (KZ_REALVARIABLE* factor = Element(m.COMPDRVFORCETERM, c)) a.Set(first, factor->LOWER(), 0);
  });
  EachName(a.Val(rec.ACTIVECOMPSREV), [&](const char* c) {
    if (KZ_REALVARIABLE* factor = Element(m.COMPDRVFORCETERMREV, c)) a.Set(first + 1, factor->LOWER(), 0);
  });
}

// The components of either driving force: the record's ACTIVECOMPS with its
// ACTIVECOMPSREV added.
template <class Reader>
YWValue DrivingForceComponents(Reader& r, KZ_ZOVRXNPARAMUNION& rec) {
  YWValue set = r.Val(rec.ACTIVECOMPS);
  set += r.Val(rec.ACTIVECOMPSREV);
  return set;
}

template <class M>
void ConcentrationLowerBounds(Assigner& a, int ordinal, M& m) {
  EachName(a.Val(m.ACTIVECOMPS), [&](const char* c) {
    if (KZ_REALVARIABLE* concentration = Element(m.CONCUSER, c)) a.Set(ordinal, concentration->LOWER(), 0);
  });
}

// K(IRXN) by the record's KMETHOD, with PRE_EXP as a factor in every form:
// "Standard", "Reference", else the integer 0.
template <class M>
void InitialRateConstant(Assigner& a, int first, M& m, const RateLawReaction& x) {
  KZ_ZOVRXNPARAMUNION& rec = *x.record;
  const double tk = a.Val(m.T) + a.Val(*m.C_TO_K);
  const double r = a.Val(*m.R);
  const double energy = 1000000.0 * a.Val(rec.ACT_ENERGY);
  if (TextIs(a.Val(rec.KMETHOD), "Standard"))
    return a.Set(first, *x.k, a.Val(rec.PRE_EXP) * std::pow(tk, a.Val(rec.TEMP_EXP)) * std::exp(-energy / (tk * r)));
  if (TextIs(a.Val(rec.KMETHOD), "Reference")) {
    const double reference = a.Val(rec.TREF) + a.Val(*m.C_TO_K);
    return a.Set(first + 1, *x.k,
                 a.Val(rec.PRE_EXP) * std::pow(tk / reference, a.Val(rec.TEMP_EXP)) *
                     std::exp(-((1.0 / tk - 1.0 / reference) * (energy / r))));
  }
  a.Set(first + 2, *x.k, 0);
}

// CONCUSER(c) from DRVFORCE(IRXNCONCTYPE).CONC(c) in the reaction's units.
template <class M>
void InitialConcentrations(Assigner& a, int ordinal, M& m, const RateLawReaction& x, DataCheck& check) {
  KZ_ZOVRXNPARAMUNION& rec = *x.record;
  const int type = a.Val(m.IRXNCONCTYPE);
  // A type the configuration lacks is its own fault, which the models over
  // it refuse.
  if (ConfigurationLacksConcentrationTypeOf(a, x.cfg, x.name, type)) return;
  KZ_MF2CONC* concentrations = ConcentrationsOf(a, m);
  EachName(a.Val(m.ACTIVECOMPS), [&](const char* c) {
    KZ_POS_LARGE* concentration = concentrations ? Element(concentrations->CONC, c) : nullptr;
    if (!concentration)
      return check.Note("DRVFORCE(%d) holds no concentration of %s, which therefore has no equation", type,
                        Shown(c).text);
    if (KZ_REALVARIABLE* user = Element(m.CONCUSER, c))
      a.Set(ordinal, *user, (a.Val(*concentration) - a.Val(rec.CONCUNITCONV2)) / a.Val(rec.CONCUNITCONV1));
  });
}

// factor(c) = (CONCUSER(c) + 1e-35) ^ exponent(c) for each c of `set`.
template <class M, class Exponents, class Factors>
void InitialFactors(Assigner& a, int ordinal, M& m, const YWValue& set, Exponents& exponents, Factors& factors) {
  EachName(set, [&](const char* c) {
    KZ_REALVARIABLE* factor = Element(factors, c);
    KZ_REALVARIABLE* exponent = Element(exponents, c);
    KZ_REALVARIABLE* concentration = Element(m.CONCUSER, c);
    if (factor && exponent && concentration)
      a.Set(ordinal, *factor, std::pow(a.Val(*concentration) + 1e-35, a.Val(*exponent)));
  });
}

// The rate laws' evaluators, from the current values; an element that is
// missing counts as 1, and so does a missing record.
//   PascalScale: BAR_TO_N_M2 ^ EXPONENT(c) over the record's ACTIVECOMPS
//   ForwardFactorProduct: COMPDRVFORCETERM(c) over the record's ACTIVECOMPS
//   ReverseFactorProduct: COMPDRVFORCETERMREV(c) over its ACTIVECOMPSREV
template <class Array>
double ValueOr1(Array& array, const char* c) {
  KZ_REALVARIABLE* element = Element(array, c);
  return element ? element->v() : 1.0;
}
template <class M>
double PascalScale(M& m, int skip) {
  KZ_ZOVRXNPARAMUNION* rec = CurrentRecord(m);
  if (!rec) return 1.0;
  return ProductOver(ReadsCurrent::Val(rec->ACTIVECOMPS), skip, [&](const char* c) {
    KZ_REALVARIABLE* exponent = Element(rec->EXPONENT, c);
    return exponent ? std::pow((*m.BAR_TO_N_M2).v(), exponent->v()) : 1.0;
  });
}
template <class M>
double ForwardFactorProduct(M& m, int skip) {
  KZ_ZOVRXNPARAMUNION* rec = CurrentRecord(m);
  if (!rec) return 1.0;
  return ProductOver(ReadsCurrent::Val(rec->ACTIVECOMPS), skip, [&](const char* c) { return ValueOr1(m.COMPDRVFORCETERM, c); });
}
template <class M>
double ReverseFactorProduct(M& m, int skip) {
  KZ_ZOVRXNPARAMUNION* rec = CurrentRecord(m);
  if (!rec) return 1.0;
  return ProductOver(ReadsCurrent::Val(rec->ACTIVECOMPSREV), skip, [&](const char* c) { return ValueOr1(m.COMPDRVFORCETERMREV, c); });
}

// term = constant · (1 / DRVSCALE) · product
template <class M>
void InitialDrivingForce(Assigner& a, int ordinal, M& m, KZ_REALVARIABLE& term, KZ_REALVARIABLE& constant,
                         double product) {
  a.Set(ordinal, term, a.Val(constant) * (1.0 / a.Val(m.DRVSCALE)) * product);
}

// The reverse part of a reversible reaction, eight ordinals from `first`:
// "User-Specified" gives DFC and DFCREV from `coefficients` and KREV = K, any
// other method DFC = DFCREV = 1 and KREV = K / (KEQ + 1e-5); then the reverse
// factors and DRVFORCETERMREV, with the type's evaluator `reverseProduct`.
template <class M, class Coefficients, class Product>
void InitialReverse(Assigner& a, int first, M& m, const RateLawReaction& x, Coefficients* coefficients,
                    Product reverseProduct, DataCheck& check) {
  KZ_ZOVRXNPARAMUNION& rec = *x.record;
  if (!Reversible(a, rec)) return;
  const double tk = a.Val(m.T) + a.Val(*m.C_TO_K);
  const auto correlation = [&](KZ_REALVARIABLE& A, KZ_REALVARIABLE& B, KZ_REALVARIABLE& C, KZ_REALVARIABLE& D) {
    return std::exp(a.Val(A) + a.Val(B) / tk + a.Val(C) * std::log(tk) + a.Val(D) * tk);
  };
  if (UserSpecifiedReverse(a, rec)) {
    if (coefficients) {
      Coefficients& k = *coefficients;
      a.Set(first, m.DFC, correlation(k.AF, k.BF, k.CF, k.DF));
      a.Set(first + 1, m.DFCREV, correlation(k.AR, k.BR, k.CR, k.DR));
    } else {
      check.Note("reaction %s has no record of its rate law's driving-force coefficients", Shown(x.name).text);
    }
    a.Set(first + 2, *x.krev, a.Val(*x.k));
  } else {
    a.Set(first + 3, m.DFC, 1.0);
    a.Set(first + 4, m.DFCREV, 1.0);
    a.Set(first + 5, *x.krev, a.Val(*x.k) / (a.Val(*x.keq) + 0.00001));
  }
  InitialFactors(a, first + 6, m, a.Val(rec.ACTIVECOMPSREV), rec.EXPONENTREV, m.COMPDRVFORCETERMREV);
  InitialDrivingForce(a, first + 7, m, *x.reverseDrivingForce, m.DFCREV, reverseProduct(-1));
}

// An irreversible reaction, three ordinals from `first`: DFC 1, no reverse
// driving force, no reverse rate constant.
template <class M>
void InitialIrreversible(Assigner& a, int first, M& m, const RateLawReaction& x) {
  if (Reversible(a, *x.record)) return;
  a.Set(first, m.DFC, 1.0);
  a.Set(first + 1, *x.reverseDrivingForce, 0.0);
  a.Set(first + 2, *x.krev, 0.0);
}

// What divides a rate: an adsorption expression with its scale, and the
// guard added to the expression on the reactor-volume basis (on the
// catalyst-weight basis 1e-5 is added to HOLDUP · expression).
struct RateDivisor {
  double expression;
  double scale;
  double volumeGuard;
};

// RATE(IRXN) on the record's RBASIS, two ordinals from `first`:
//   "Reac-Vol": net · (DRVSCALE / scale) · RATEUNITCONV · HR_TO_S / (expression + guard)
//   "Cat-Wt": net · (DRVSCALE / scale) · RATEUNITCONV · HR_TO_S · CATEFF(PHASE) · CATDENSITY
//             · (1 - BEDVOIDAGE) / (HOLDUP(PHASE) · expression + 1e-5)
// with net = K · DRVFORCETERM - KREV · DRVFORCETERMREV; none on any other
// basis, nor on "Cat-Wt" without a configuration model.
template <class M>
void InitialRate(Assigner& a, int first, M& m, const RateLawReaction& x, const RateDivisor& d, DataCheck& check) {
  KZ_ZOVRXNPARAMUNION& rec = *x.record;
  const double net = a.Val(*x.k) * a.Val(*x.drivingForce) - a.Val(*x.krev) * a.Val(*x.reverseDrivingForce);
  const double kinetic = net * (a.Val(m.DRVSCALE) / d.scale) * a.Val(rec.RATEUNITCONV) * a.Val(*m.HR_TO_S);
  if (TextIs(a.Val(rec.RBASIS), "Reac-Vol")) return a.Set(first, *x.rate, kinetic / (d.expression + d.volumeGuard));
  if (!TextIs(a.Val(rec.RBASIS), "Cat-Wt")) return;
  KZ_ZOVRXNCFGMODEL* cfgm = ConfigurationModelOf(m, a);
  const char* phase = a.Val(rec.PHASE);
  KZ_REALVARIABLE* efficiency = Element(Ref(m.CATEFF), phase);
  KZ_REALVARIABLE* holdup = Element(Ref(m.HOLDUP), phase);
  if (!efficiency || !holdup) return check.Note("CATEFF or HOLDUP has no element for phase %s", Shown(phase).text);
  if (!cfgm) return;
  const double catalyst = a.Val(*efficiency) * a.Val(cfgm->CATDENSITY) * (1.0 - a.Val(cfgm->BEDVOIDAGE));
  a.Set(first + 1, *x.rate, kinetic * catalyst / (a.Val(*holdup) * d.expression + 1e-5));
}
