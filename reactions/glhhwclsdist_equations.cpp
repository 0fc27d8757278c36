// The adsorption constants of the terms, the concentrations in the class's
// units, each adsorbing component's factor and the adsorption expression.
#include "reactions/adsorption_equations.h"
#include "reactions/configuration_model_of.h"
#include "reactions/glhhwclsdist.h"

template <class Walk>
void KZ_GLHHWCLSDIST::EquationSection(Walk& w) {
  KZ_GLHHWCLSPARAM* record = ClassRecord(w);
  if (!record) return;  // a subclass the configuration lacks has nothing to state (reported)
  Refusal refusal;
  CheckAdsorptionTerms(w, *this, *record, refusal);
  if (refusal) return w.RefuseInput(refusal.Why());
  AdsorptionConstantEquations(w, *this, *record, 1);
  if (KZ_MF2CONC* concentrations = Concentrations(w, *record))
    w.ForS(w.Val(ACTIVECOMPS), [&](KZ_StringSetIter& c) {
      w.Eq(2, 3, CONCUSER(w.Val(c)), (concentrations->CONC(w.Val(c)) - record->CONCUNITCONV2) / record->CONCUNITCONV1);
    });
  else
    ReportMissingConcentrations(w, *record);
  // The configuration model is looked up only when a factor reads it.
  AdsorptionFactorStatements(w, *this, *record, Adsorbs(w) ? ConfigurationModelOf(*this, w) : nullptr, 3,
                             {4, 5, 86899184});
  AdsorptionExpressionEquation(w, *this, *record, 4, 6);
}

// Why the concentrations in the class's units have no equations; the
// counting pass reports it, once per set-up.
template <class Walk>
void KZ_GLHHWCLSDIST::ReportMissingConcentrations(Walk& w, KZ_GLHHWCLSPARAM& record) {
  if (ConcentrationTypes(w, record, [](int) {}) == 0)
    w.Note(
        "no concentration type of configuration \"%s\" is in phase \"%s\" on basis \"%s\", so the "
        "concentrations in the class's units have no equations",
        Shown((*IRXNCFG).v()).text, Shown(w.Val(record.PHASE)).text, Shown(w.Val(record.CBASIS)).text);
  else
    w.Note(
        "DRVFORCE(%d) is no concentration model with a concentration of every adsorbing component, so "
        "the concentrations in the class's units have no equations",
        w.Val(ICLSCONCTYPE));
}

KZ_EQUATION_PART(KZ_GLHHWCLSDIST, EquationSection)
