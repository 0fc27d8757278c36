// The statements of an adsorption expression, which the LHHW rate law states
// over its reaction's LHHW record and the class adsorption expression over
// its subclass's record: each term's adsorption constant, each adsorbing
// component's factor and the expression itself. M is the model: its
// ADSTERMSET numbers the record's terms, and its LNKADS, KADS,
// ADSCOMPDRVFORCETERM, CONCUSER, ADSEXPRESS and ADSSCALE are read; Record
// holds the adsorption-term members (reactions/adsorption_terms.h).
#pragma once
#include "reactions/reaction_equation_shapes.h"
#include "types/data_access.h"

// Notes what the statements would read that the record or the component
// list lacks: a term's four coefficients or its ADSPARAM, or an adsorbing
// component's factor, concentration or exponent.
template <class M, class Record, class Walk>
void CheckAdsorptionTerms(Walk& w, M& m, Record& record, Refusal& refusal) {
  EachNumber(w.Val(m.ADSTERMSET), [&](int i) {
    for (int k = 1; k <= 4; ++k)
      if (!Element(record.KADSCOEF, i, k)) refusal.Note("the record has no KADSCOEF(%d, %d)", i, k);
    KZ_ADSPARAM* term = Element(record.ADSPARAM, i);
    if (!term) return refusal.Note("the record has no adsorption term %d", i);
    EachName(w.Val(term->ACTIVECOMPS), [&](const char* c) {
      if (!Element(m.ADSCOMPDRVFORCETERM, i, c) || !Element(m.CONCUSER, c) || !Element(term->EXPONENT, c))
        refusal.Note("component %s of adsorption term %d is not in the component list", Shown(c).text, i);
    });
  });
}

// "LnKadsTerm" and "KadsTerm" of each term i: LNKADS(i) the exponent of the
// temperature function of its coefficients KADSCOEF(i, 1..4), KADS(i) =
// exp(LNKADS(i)).
template <class M, class Record, class Walk>
void AdsorptionConstantEquations(Walk& w, M& m, Record& record, int block) {
  using expr::Exp;
  w.ForI(w.Val(m.ADSTERMSET), [&](KZ_IntegerSetIter& i) {
    const int t = w.Val(i);
    w.Eq(block, "LnKadsTerm", m.LNKADS(t),
         TemperatureCorrelation(AbsoluteTemperature(m), record.KADSCOEF(t, 1), record.KADSCOEF(t, 2),
                                record.KADSCOEF(t, 3), record.KADSCOEF(t, 4)));
    w.Eq(block, "KadsTerm", m.KADS(t), Exp(m.LNKADS(t)));
  });
}

// Each adsorbing component c of each term i: ADSCOMPDRVFORCETERM(i, c) =
// max(CONCUSER(c), 1e-35) ^ its exponent in the term, by an equation or the
// power procedure as the configuration model's POWMETHOD says.
template <class M, class Record, class Walk>
void AdsorptionFactorStatements(Walk& w, M& m, Record& record, KZ_ZOVRXNCFGMODEL* cfgm, int block,
                                const PowerStatements& s) {
  w.ForI(w.Val(m.ADSTERMSET), [&](KZ_IntegerSetIter& i) {
    const int t = w.Val(i);
    KZ_ADSPARAM& term = record.ADSPARAM(t);
    PowerFactorStatements(
        w, m, cfgm, w.Val(term.ACTIVECOMPS), block, s,
        [&](const char* c) -> KZ_REALVARIABLE& { return term.EXPONENT(c); },
        [&](const char* c) -> KZ_REALVARIABLE& { return m.ADSCOMPDRVFORCETERM(t, c); });
  });
}

// ADSEXPRESS: without terms (NADSTERM 0 or less) 1 (statement `statement`),
// else "AdsExpressTerm": (1 / ADSSCALE) · (SUM over the terms i of KADS(i) ·
// PRODUCT over the term's adsorbing components c of
// ADSCOMPDRVFORCETERM(i, c)) ^ ADS_POWER.
template <class M, class Record, class Walk>
void AdsorptionExpressionEquation(Walk& w, M& m, Record& record, int block, int statement) {
  using expr::Pow, expr::Product, expr::Sum;
  if (w.Val(record.NADSTERM) <= 0) return FixedAt(w, block, statement, m.ADSEXPRESS, 1.0_r);
  // Each term's constant times the product of its components' factors.
  const auto term = [&](int i) {
    return m.KADS(i) * Product(
                           w.Val(record.ADSPARAM(i).ACTIVECOMPS),
                           [&m, i ](const char* c) -> auto& { return m.ADSCOMPDRVFORCETERM(i, c); });
  };
  w.Eq(block, "AdsExpressTerm", m.ADSEXPRESS,
       1.0_r / expr::Term(m.ADSSCALE) * Pow(Sum(w.Val(m.ADSTERMSET), term), record.ADS_POWER));
}
