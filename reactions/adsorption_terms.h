// The adsorption expression that the LHHW reaction record and the generalised
// LHHW class record both hold: NADSTERM terms numbered by ADSTERMSET, four
// temperature coefficients of each term's adsorption constant, the power of
// the expression and one ADSPARAM per term. The two records describe
// NADSTERM and ADSTERMSET differently and list these members between them:
//
//   M(NADSTERM, KZ_INTEGERPARAMETER, "...", kCount) M(ADSTERMSET, KZ_INTEGERSET, "...")
//   KZ_ADSORPTION_TERM_MEMBERS(M)
//
// Both bind the arrays alike, compute the coefficient-number set alike and
// begin their statements alike (ordinals 2 to 5).
#pragma once
#include "frame/arrays.h"
#include "reactions/adsparam.h"
#include "types/assigner.h"
#include "types/counted_range.h"
#include "types/data_access.h"

#define KZ_ADSORPTION_TERM_MEMBERS(M)                                                                             \
  M(KADSCOEF, KZ_ARRAY_II<KZ_REALVARIABLE>, "Coef for calculating adsorption constants for each adsorption term") \
  M(KZ_KADSCOEF_SET2, KZ_INTEGERSET)                                                                              \
  M(ADS_POWER, KZ_REALVARIABLE, "Adsorption power")                                                               \
  M(ADSPARAM, KZ_ARRAY_I<KZ_ADSPARAM>, "Active adsorption component in each adsorption term")

template <class Record>
void BindAdsorptionTerms(Record& r) {
  Bind(r, r.KADSCOEF, r.ADSTERMSET, r.KZ_KADSCOEF_SET2);
  Bind(r, r.ADSPARAM, r.ADSTERMSET);
}

// Ordinal 1, both passes: the coefficient numbers 1 to 4.
template <class Record>
void AdsorptionCoefficientNumbers(Assigner& a, Record& r) {
  a.IndexSet(1, r.KZ_KADSCOEF_SET2, KZ_IntSetValue("1\":4\""));
}

// Ordinals 2 to 5: one term by default, the terms 1 to NADSTERM, and every
// coefficient (the terms outer, the numbers 1 to 4 inner) 0 and fixed.
template <class Record>
void AdsorptionTermDefaults(Assigner& a, Record& r) {
  a.Set(2, r.NADSTERM, 1);
  a.Derive(3, r.ADSTERMSET, CountedRange(a.Val(r.NADSTERM)), "NADSTERM");
  const KZ_IntSetValue numbers("1\":4\"");
  EachNumber(a.Val(r.ADSTERMSET), [&](int i) { EachNumber(numbers, [&](int j) { a.Set(4, r.KADSCOEF(i, j), 0); }); });
  EachNumber(a.Val(r.ADSTERMSET), [&](int i) { EachNumber(numbers, [&](int j) { a.Spec(5, r.KADSCOEF(i, j), 4); }); });
}

// The union of ADSPARAM(t).ACTIVECOMPS over the terms t of `terms` in their
// order, into `result`, emptied first: the set-union evaluators' value. A
// term the record lacks, or a missing record, adds nothing.
template <class Record>
KZ_SetValue& UniteAdsorbingComponents(KZ_SetValue& result, Record* record, const YWValue& terms) {
  result.Clear(0);
  if (!record) return result;
  EachNumber(terms, [&](int t) {
    if (KZ_ADSPARAM* term = Element(record->ADSPARAM, t)) result += ReadsCurrent::Val(term->ACTIVECOMPS);
  });
  return result;
}

// The same over the record's own terms ADSTERMSET.
template <class Record>
KZ_SetValue& UniteAdsorbingComponents(KZ_SetValue& result, Record* record) {
  return UniteAdsorbingComponents(result, record, record ? ReadsCurrent::Val(record->ADSTERMSET) : KZ_IntSetValue(1, 0));
}

// The product over the adsorbing components c of term t of factor(c,
// exponent of c in the term), leaving out the one at the 0-based position
// `skip` (none for -1); a component without an exponent, a missing term or
// record count as 1.
template <class Record, class Factor>
double ProductOverTerm(Record* record, int t, int skip, Factor factor) {
  KZ_ADSPARAM* term = record ? Element(record->ADSPARAM, t) : nullptr;
  if (!term) return 1.0;
  return ProductOver(ReadsCurrent::Val(term->ACTIVECOMPS), skip, [&](const char* c) {
    KZ_REALVARIABLE* exponent = Element(term->EXPONENT, c);
    return exponent ? factor(c, exponent->v()) : 1.0;
  });
}
