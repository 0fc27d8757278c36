// The adsorption constants of the terms, the concentrations in the class's
// units, each adsorbing component's factor and the adsorption expression.
#include "procedures/declarations.h"
#include "reactions/configuration_model_of.h"
#include "reactions/glhhwclsdist.h"
#include "reactions/reaction_terms.h"

template <class Walk>
void KZ_GLHHWCLSDIST::CheckInputs(Walk& w, KZ_GLHHWCLSPARAM& record, Refusal& refusal) {
  EachNumber(w.Val(ADSTERMSET), [&](int i) {
    for (int k = 1; k <= 4; ++k)
      if (!Element(record.KADSCOEF, i, k)) refusal.Note("the class record has no KADSCOEF(%d, %d)", i, k);
    KZ_ADSPARAM* term = Element(record.ADSPARAM, i);
    if (!term) return refusal.Note("the class record has no adsorption term %d", i);
    EachName(w.Val(term->ACTIVECOMPS), [&](const char* c) {
      if (!Element(ADSCOMPDRVFORCETERM, i, c) || !Element(CONCUSER, c) || !Element(term->EXPONENT, c))
        refusal.Note("component %s of adsorption term %d is not in the component list", c, i);
    });
  });
}

// Statements 4 and 5: each adsorbing component's factor, its concentration
// (at least 1e-35) raised to its exponent in the term, by an equation or
// through the power procedure as the configuration model's POWMETHOD says
// (looked up at the first factor).
template <class Walk>
void KZ_GLHHWCLSDIST::ComponentTerms(Walk& w, KZ_GLHHWCLSPARAM& record) {
  KZ_ZOVRXNCFGMODEL* model = nullptr;
  bool lookedUp = false;
  w.ForI(w.Val(ADSTERMSET), [&](KZ_IntegerSetIter& i) {
    KZ_ADSPARAM& term = record.ADSPARAM(w.Val(i));
    w.ForS(w.Val(term.ACTIVECOMPS), [&](KZ_StringSetIter& c) {
      KZ_REALVARIABLE& factor = ADSCOMPDRVFORCETERM(w.Val(i), w.Val(c));
      if (!lookedUp) model = ConfigurationModelOf(*this, w);
      lookedUp = true;
      if (StandardPower(w, model))
        w.Eq(3, 4, [&] {
          w.Op(opMinus);
          w.Int(1);
          w.Op(opDivide);
          w.Var(factor);
          w.Op(opPower);
          w.Op(opMax);
          w.Var(CONCUSER(w.Val(c)));
          w.Real(1e-35);
          w.Var(term.EXPONENT(w.Val(c)));
        });
      else
        w.Call(Decl<KZProc_PPOW>, 3, 5, 86899184, 0, nullptr, CONCUSER(w.Val(c)), term.EXPONENT(w.Val(c)),
               model->EPSPOW, factor);
    });
  });
}

// Statements 6 and 7: without terms the expression is 1; otherwise the sum of
// the terms' constants times their factors' products, raised to ADS_POWER and
// divided by ADSSCALE.
template <class Walk>
void KZ_GLHHWCLSDIST::AdsorptionExpression(Walk& w, KZ_GLHHWCLSPARAM& record) {
  if (w.Val(record.NADSTERM) <= 0)
    return w.Eq(4, 6, [&] {
      w.Op(opPlus);
      w.Real(-1.0);
      w.Var(ADSEXPRESS);
    });
  w.Eq(4, "AdsExpressTerm", [&] {
    w.Op(opMinus);
    w.Var(ADSEXPRESS);
    w.Op(opTimes);
    w.Op(opDivide);
    w.Real(1.0);
    w.Var(ADSSCALE);
    w.Op(opPower);
    w.AggI(opSigma, w.Val(ADSTERMSET), [&](KZ_IntegerSetIter& i) {
      w.Op(opTimes);
      w.Var(KADS(w.Val(i)));
      w.AggS(opProduct, w.Val(record.ADSPARAM(w.Val(i)).ACTIVECOMPS),
             [&](KZ_StringSetIter& c) { w.Var(ADSCOMPDRVFORCETERM(w.Val(i), w.Val(c))); });
    });
    w.Var(record.ADS_POWER);
  });
}

template <class Walk>
void KZ_GLHHWCLSDIST::EquationSection(Walk& w) {
  KZ_GLHHWCLSPARAM* record = ClassRecord(w);
  if (!record) return;  // a subclass the configuration lacks has nothing to state (reported)
  Refusal refusal;
  CheckInputs(w, *record, refusal);
  if (refusal) return w.Refuse(refusal.Why());
  const auto kelvin = [&] {
    w.Op(opPlus);
    w.Var(Ref(T));
    w.Var(*C_TO_K);
  };
  w.ForI(w.Val(ADSTERMSET), [&](KZ_IntegerSetIter& i) {
    const int t = w.Val(i);
    w.Eq(1, "LnKadsTerm", [&] {
      w.Op(opMinus);
      w.Var(LNKADS(t));
      w.Op(opPlus);
      w.Op(opPlus);
      w.Var(record->KADSCOEF(t, 1));
      w.Op(opDivide);
      w.Var(record->KADSCOEF(t, 2));
      kelvin();
      w.Op(opPlus);
      w.Op(opTimes);
      w.Var(record->KADSCOEF(t, 3));
      w.Op(opLn);
      kelvin();
      w.Op(opTimes);
      w.Var(record->KADSCOEF(t, 4));
      kelvin();
    });
    w.Eq(1, "KadsTerm", [&] {
      w.Op(opMinus);
      w.Var(KADS(t));
      w.Op(opExp);
      w.Var(LNKADS(t));
    });
  });
  if (KZ_MF2CONC* concentrations = Concentrations(w, *record))
    w.ForS(w.Val(ACTIVECOMPS), [&](KZ_StringSetIter& c) {
      w.Eq(2, 3, [&] {
        w.Op(opMinus);
        w.Var(CONCUSER(w.Val(c)));
        w.Op(opDivide);
        w.Op(opMinus);
        w.Var(concentrations->CONC(w.Val(c)));
        w.Var(record->CONCUNITCONV2);
        w.Var(record->CONCUNITCONV1);
      });
    });
  ComponentTerms(w, *record);
  AdsorptionExpression(w, *record);
}

KZ_EQUATION_PART(KZ_GLHHWCLSDIST, EquationSection)
