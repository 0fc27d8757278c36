// Assignments of an adsorption expression that the LHHW rate law and the
// class adsorption expression make alike. M is the model: its ADSTERMSET
// numbers the record's terms and its ADSCOMPDRVFORCETERM holds the
// adsorbing components' factors; Record holds the adsorption-term members
// (reactions/adsorption_terms.h).
#pragma once
#include <cmath>

#include "reactions/adsorption_terms.h"

// KADSCOEF(i,1) + KADSCOEF(i,2) / tk + KADSCOEF(i,3) · ln tk + KADSCOEF(i,4) · tk,
// the exponent of term i's adsorption constant at the absolute temperature
// tk; a coefficient the record lacks counts as 0.
template <class Record>
double AdsorptionExponent(Record& record, int i, double tk) {
  double k[5] = {};
  for (int n = 1; n <= 4; ++n)
    if (KZ_REALVARIABLE* coefficient = Element(record.KADSCOEF, i, n)) k[n] = coefficient->v();
  return k[1] + k[2] / tk + k[3] * std::log(tk) + k[4] * tk;
}

// Three ordinals from `first`, each a run over the terms and `components`:
// every factor fixed (specification 4), 1 and bounded below by 0 (integer).
template <class M>
void AdsorptionFactorDefaults(Assigner& a, int first, M& m, const YWValue& components) {
  const YWValue terms = a.Val(m.ADSTERMSET);
  const auto eachPair = [&](auto body) {
    EachNumber(terms, [&](int i) {
      EachName(components, [&](const char* c) {
        if (KZ_REALVARIABLE* factor = Element(m.ADSCOMPDRVFORCETERM, i, c)) body(*factor);
      });
    });
  };
  eachPair([&](KZ_REALVARIABLE& factor) { a.Spec(first, factor, 4); });
  eachPair([&](KZ_REALVARIABLE& factor) { a.Set(first + 1, factor, 1.0); });
  eachPair([&](KZ_REALVARIABLE& factor) { a.Set(first + 2, factor.LOWER(), 0); });
}
