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
  KZ_MF2CONC* concentrations = Concentrations(w, *record);
  if (!refusal && !concentrations && ValueSetSize(w.Val(ACTIVECOMPS)) > 0) MissingConcentrations(w, *record, refusal);
  if (refusal) return RefuseEquations(w, refusal);
  AdsorptionConstantEquations(w, *this, *record, 1);
  if (concentrations)
    w.ForS(w.Val(ACTIVECOMPS), [&](KZ_StringSetIter& c) {
      w.Eq(2, 3, CONCUSER(w.Val(c)), (concentrations->CONC(w.Val(c)) - record->CONCUNITCONV2) / record->CONCUNITCONV1);
    });
  // The configuration model is looked up only when a factor reads it.
  AdsorptionFactorStatements(w, *this, *record, Adsorbs(w) ? ConfigurationModelOf(*this, w) : nullptr, 3,
                             {4, 5, 86899184});
  AdsorptionExpressionEquation(w, *this, *record, 4, 6);
}

// Why the concentrations in the class's units, which its adsorbing
// components' factors read, can have no equations: the class's equations
// are refused.
template <class Walk>
void KZ_GLHHWCLSDIST::MissingConcentrations(Walk& w, KZ_GLHHWCLSPARAM& record, Refusal& refusal) {
  if (ConcentrationTypes(w, record, [](int) {}) == 0)
    refusal.Note(
        record.PHASE,
        "no concentration type of configuration \"%s\" is in phase \"%s\" on basis \"%s\", the PHASE and CBASIS of "
        "%s, so the concentrations in the class's units would have no equations",
        Shown((*IRXNCFG).v()).text, Shown(w.Val(record.PHASE)).text, Shown(w.Val(record.CBASIS)).text,
        MemberPath(record, this).text);
  else
    refusal.Note(
        "DRVFORCE(%d) is no concentration model with a concentration of every adsorbing component, so the "
        "concentrations in the class's units would have no equations",
        w.Val(ICLSCONCTYPE));
}

KZ_EQUATION_PART(KZ_GLHHWCLSDIST, EquationSection)
