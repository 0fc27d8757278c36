#include "reactions/glhhwclsdist.h"

#include <cmath>
#include <cstdio>

#include "reactions/adsorption_assignments.h"
#include "types/counted_range.h"

const char* KZ_GLHHWCLSDIST::KZ_ContainerId() { return "Model GLHHWCLSDIST\tV7.2"; }

KZ_SetValue& KZ_GLHHWCLSDIST::UnionFn74673392() {
  static KZ_SetValue result(YWValue::kSet);
  ReadsCurrent r;
  return UniteAdsorbingComponents(result, ClassRecord(r), ReadsCurrent::Val(ADSTERMSET));
}

double KZ_GLHHWCLSDIST::Prod74733920(KZ_IntegerSetIter& i, int position) {
  ReadsCurrent r;
  return ProductOverTerm(ClassRecord(r), i.v(), position,
                         [&](const char*, double exponent) { return std::pow((*BAR_TO_N_M2).v(), exponent); });
}

double KZ_GLHHWCLSDIST::Sigma74734128() {
  double sum = 0.0;
  KZ_IntegerSetIter i(ReadsCurrent::Val(ADSTERMSET));
  while (i.Next())
    if (KZ_REALVARIABLE* scale = Element(KADTERMSCALE, i.v())) sum += scale->v() * Prod74733920(i, -1);
  return sum;
}

void KZ_GLHHWCLSDIST::GlobalDefaults(Assigner& a) {
  a.Set(1, *BAR_TO_N_M2, 100000.0);
  a.Set(2, *C_TO_K, 273.15);
}

// A missing class record reads as one without terms, noted (unless ISUBCLS
// itself was refused, which says so); a subclass that the class found lacks
// is ISUBCLS refused as input, with nothing built over it (a subclass of 0
// is none picked).
void KZ_GLHHWCLSDIST::Statements(Assigner& a) {
  DataCheck check(*this);
  KZ_GLHHWCLSPARAM* record = ClassRecord(a);
  const bool classFound = KineticClassRecord(*IRXNCFG, a.Val(ICLS)) != nullptr;
  if (!record && !a.Refused(ISUBCLS))
    check.Note("class %d of configuration \"%s\" has no generalised LHHW subclass %d", a.Val(ICLS),
               Shown((*IRXNCFG).v()).text, a.Val(ISUBCLS));
  if (!record && classFound) check.About(ISUBCLS);
  const int terms = record ? a.Val(record->NADSTERM) : 0;
  a.Derive(3, ADSTERMSET, CountedRange(terms), "the NADSTERM of its class record");
  a.Derive(4, ACTIVECOMPS, UnionFn74673392(), "its class record");
  EachName(a.Val(ACTIVECOMPS), [&](const char* c) { a.Set(5, CONCUSER(c).LOWER(), 0); });
  if (record) ConcentrationType(a, *record);
  a.Spec(7, ADSSCALE, 4);
  a.Set(8, ADSSCALE, 1.0);
  const YWValue adsorptionTerms = a.Val(ADSTERMSET);
  const YWValue components = a.Val(*ComponentList());
  EachNumber(adsorptionTerms, [&](int i) { a.Spec(9, KADTERMSCALE(i), 4); });
  EachNumber(adsorptionTerms, [&](int i) { a.Set(10, KADTERMSCALE(i), 1.0); });
  AdsorptionFactorDefaults(a, 11, *this, components);
  if (!record) return a.Set(18, ADSSCALE, 1.0);
  const bool partialPressureInPascal =
      TextIs(a.Val(record->CBASIS), "Partial pressure") && TextIs(a.Val(record->PRESUNIT), "N/sqm");
  const double t25 = a.Val(*C_TO_K) + 25;
  EachNumber(adsorptionTerms, [&](int i) {
    if (partialPressureInPascal)
      a.Set(14, KADTERMSCALE(i), std::exp(AdsorptionExponent(*record, i, t25)));
    else
      a.Set(15, KADTERMSCALE(i), 1);
  });
  EachNumber(adsorptionTerms, [&](int i) {
    KZ_ADSPARAM* term = Element(record->ADSPARAM, i);
    if (!term) return check.Note("adsorption term %d of the class record is missing", i);
    EachName(a.Val(term->ACTIVECOMPS), [&](const char* c) {
      if (KZ_REALVARIABLE* entry = Element(ADSCOMPDRVFORCETERM, i, c))
        a.Spec(16, *entry, 1);
      else
        check.Note("component %s of adsorption term %d is not in the component list", Shown(c).text, i);
    });
  });
  if (partialPressureInPascal && terms > 0)
    a.Set(17, ADSSCALE, std::pow(Sigma74734128(), a.Val(record->ADS_POWER)));
  else
    a.Set(18, ADSSCALE, 1.0);
}

// ICLSCONCTYPE, the concentration type the class reads its concentrations
// by: the last of the configuration's in the record's phase and basis, a
// value of the user's other than it refused. Where none is, nothing is
// assigned, and nothing reads it.
void KZ_GLHHWCLSDIST::ConcentrationType(Assigner& a, KZ_GLHHWCLSPARAM& record) {
  const int matched = ConcentrationTypes(a, record, [&](int k) { a.Set(6, ICLSCONCTYPE, k); });
  if (matched == 0) return;
  char from[320];
  std::snprintf(from, sizeof from, "the concentration type of %s in the PHASE and CBASIS of %s",
                MemberPath((*IRXNCFG).ACTIVECONCTYPE, this).text, MemberPath(record, this).text);
  a.TakesDerived(ICLSCONCTYPE, matched, from);
}

KZ_DEFINE_PROTOCOL(KZ_GLHHWCLSDIST, KZ_GENERICMODEL)
