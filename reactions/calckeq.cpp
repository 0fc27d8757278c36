/*
 * Computes a reaction's equilibrium constant and its logarithm by the path that EquilibriumPath
 * selects. Statements prepares defaults and start values; EquationSection then finds the record,
 * checks its inputs, relates TEQ to T and writes the equations of that path. Statements,
 * CheckInputs and EquationSection all ask EquilibriumPath, so what is initialised, checked and
 * written stays in step. The Gibbs path goes from G_0 through DG_0 to LNKEQ and then KEQ, whereas
 * the electrolyte routine is handed KEQ directly.
 */
#include "reactions/calckeq.h"

#include "frame/value_helpers.h"
#include "procedures/declarations.h"
#include "reactions/names_configuration.h"
#include "reactions/reaction_equation_shapes.h"
#include "reactions/reaction_terms.h"
#include "types/equation_shapes.h"

using expr::Exp, expr::Min, expr::Sum;

const char* KZ_CALCKEQ::KZ_ContainerId() { return "Model CALCKEQ\tV7.2"; }

void KZ_CALCKEQ::GlobalDefaults(Assigner& a) {
  a.Set(1, *C_TO_K, 273.15);
  // This factor and R must stay in the same energy unit, kJ, because the Gibbs path divides one by
  // the other to get a dimensionless logarithm.
  a.Set(2, *GJ_TO_KJ, 1000000.0);
  a.Set(3, *HR_TO_S, 3600.0);
  a.Set(4, *R, 8.31433);
}

void KZ_CALCKEQ::Statements(Assigner& a) {
  a.Set(5, P_REF, 1.01325);
  a.Set(6, EPS, 1e-8);
  const YWValue components = a.Val(*ComponentList());
  EachName(components, [&](const char* i) { a.Spec(7, ZEQ(i), 4); });
  EachName(components, [&](const char* i) { a.Spec(8, STOIC_COEF(i), 1); });
  EachName(components, [&](const char* i) { a.Set(9, STOIC_COEF(i), 0.0); });
  // TEQ starts from the holder's temperature; its equation later adds the approach, so T = 100
  // with DTEQ(1) = 5 gives 105.
  a.Set(10, TEQ, a.Val(T));
  KZ_ZOVRXNCFG& cfg = *IRXNCFG;
  KZ_ZOVRXNPARAMUNION* record = ReactionRecord(cfg, a.Val(IRXN));
  if (!record) {
    // Until a holder names the configuration (the round after the one that
    // made this model) nothing is missing yet.
    if (!NamesConfiguration(IRXNCFG)) return;
    // The check reports from its destructor, so the message goes out as this function returns.
    DataCheck check(*this);
    return check.Note("configuration \"%s\" has no reaction \"%s\"", Shown(cfg.v()).text, Shown(a.Val(IRXN)).text);
  }
  if (EquilibriumPath(a, cfg, *record) != KeqPath::kRigorous) return;
  // An equimolar composition: four components get 0.25 each. With an empty list the loop body
  // never runs, so there is no division by zero.
  const int n = ValueSetSize(components);
  EachName(components, [&](const char* i) { a.Set(11, ZEQ(i), 1.0 / n); });
}

template <class Walk>
void KZ_CALCKEQ::CheckInputs(Walk& w, KZ_ZOVRXNCFG& cfg, KZ_ZOVRXNPARAMUNION& record, const char* reaction,
                             Refusal& refusal) {
  // The record holds its equilibrium data only where its class or its
  // reverse parameters call for a constant.
  if (!Element(record.DTEQ, 1))
    refusal.Note(SubjectOf(IRXN),
                 "reaction %s of configuration \"%s\" has no DTEQ(1): its RXNCLASS is \"%s\", REVERSIBLE \"%s\"",
                 Shown(reaction).text, Shown(cfg.v()).text, Shown(w.Val(record.RXNCLASS)).text,
                 Shown(w.Val(record.REVERSIBLE)).text);
  // Just the data of the chosen path is required: a correlation reaction may lack G_0 elements,
  // and a rigorous one may lack KEQCOEF.
  const KeqPath path = EquilibriumPath(w, cfg, record);
  if (path == KeqPath::kCorrelation) {
    for (int k = 1; k <= 4; ++k)
      if (!Element(record.KEQCOEF, 1, k))
        refusal.Note(SubjectOf(IRXN), "reaction %s has no KEQCOEF(1, %d)", Shown(reaction).text, k);
  } else if (path == KeqPath::kRigorous) {
    const YWValue stoichiometric = ReactantsAndProducts(w, record);
    // G_0 is dimensioned by the component list, so a missing element means that the component is
    // not in the list.
    EachName(stoichiometric, [&](const char* i) {
      if (!Element(G_0, i))
        refusal.Note(SubjectOf(IRXN), "component %s of reaction %s is not in the component list", Shown(i).text,
                     Shown(reaction).text);
    });
    CheckCoefficients(w, cfg, record, reaction, stoichiometric, refusal);
  }
}

namespace {
// TEQ in kelvin.
auto Kelvin(KZ_CALCKEQ& m) { return m.TEQ + *m.C_TO_K; }
}  // namespace

template <class Walk>
void KZ_CALCKEQ::EquationSection(Walk& w) {
  KZ_ZOVRXNCFG& cfg = *IRXNCFG;
  const char* reaction = w.Val(IRXN);
  KZ_ZOVRXNPARAMUNION* record = ReactionRecord(cfg, reaction);
  if (!record) return;  // a reaction the configuration lacks has nothing to state (reported)
  Refusal refusal;
  CheckInputs(w, cfg, *record, reaction, refusal);
  if (refusal) return RefuseEquations(w, refusal);
  // Written before the path is chosen, so TEQ has its equation even when no constant is
  // calculated.
  w.Eq(1, 1, TEQ, T + record->DTEQ(1));
  // The cap keeps KEQ within 1e15, whose logarithm is about 34.54: LNKEQ = 34 gives about 5.8e14,
  // while 35 would give about 1.6e15 and is cut to 1e15.
  const auto bounded = [&] { return Min(Exp(Ref(LNKEQ)(reaction)), 1e15_r); };
  switch (EquilibriumPath(w, cfg, *record)) {
    case KeqPath::kCorrelation:
      w.Eq(2, "LnKeqTermCorr", Ref(LNKEQ)(reaction),
           TemperatureCorrelation(Kelvin(*this), record->KEQCOEF(1, 1), record->KEQCOEF(1, 2), record->KEQCOEF(1, 3),
                                  record->KEQCOEF(1, 4)));
      w.Eq(2, "KeqTermCorr", Ref(KEQ)(reaction), bounded());
      return;
    case KeqPath::kRigorous:
      if (TextIs(w.Val(record->HASIONS), "No"))
        GibbsEnergyTerms(w, cfg, *record, reaction);
      else
        ElectrolyteTerms(w, cfg, *record, reaction);
      w.Eq(2, 10, Ref(KEQ)(reaction), bounded());
      return;
    case KeqPath::kNone:
      return;
  }
}

// Statements 4 to 6: the Gibbs energy of reaction from the components'
// ideal-gas Gibbs energies at TEQ, and the logarithm from it, at most 35.
template <class Walk>
void KZ_CALCKEQ::GibbsEnergyTerms(Walk& w, KZ_ZOVRXNCFG& cfg, KZ_ZOVRXNPARAMUNION& record, const char* reaction) {
  w.Call(Decl<KZProc_PGIBBS_MOL_IDLGAS>, 2, 4, 86931544, 0, ComponentList(), TEQ, Over(ZEQ, *ComponentList()),
         Over(G_0, *ComponentList()));
  // Coefficients are negative for reactants, so the sum is products less reactants: for A + 2 B
  // giving C it is G_0(C) - G_0(A) - 2 G_0(B). Dereferencing Coefficient relies on CheckInputs
  // having checked the same components.
  w.Eq(2, 5, DG_0, Sum(ReactantsAndProducts(w, record), [&](const char* i) {
         return G_0(i) * *Coefficient(w, cfg, record, reaction, i);
       }));
  // With the default constants, DG_0 = -0.01 at TEQ = 25 gives 10000 / (8.31433 * 298.15), about
  // 4.03. At -0.1 the quotient is about 40.3 and the limit of 35 applies.
  w.Eq(2, "LnKeqTermRig", Ref(LNKEQ)(reaction), Min(-(DG_0 * *GJ_TO_KJ / (*R * Kelvin(*this))), 35_i));
}

// Statements 7 to 9: the coefficient of every component, 0 outside the
// reaction, handed to the electrolyte routine, which gives KEQ(IRXN) itself.
template <class Walk>
void KZ_CALCKEQ::ElectrolyteTerms(Walk& w, KZ_ZOVRXNCFG& cfg, KZ_ZOVRXNPARAMUNION& record, const char* reaction) {
  // The routine takes STOIC_COEF over the whole component list, so components outside the reaction
  // need an explicit zero equation too.
  w.ForS(w.Val(*ComponentList()), [&](KZ_StringSetIter& i) {
    if (ValueContains(w.Val(i), ReactantsAndProducts(w, record)))
      Equal(w, 2, 7, STOIC_COEF(w.Val(i)), *Coefficient(w, cfg, record, reaction, w.Val(i)));
    else
      w.Eq(2, 8, +STOIC_COEF(w.Val(i)));
  });
  w.Call(Decl<KZProc_PKEQ_ELEC>, 2, "LnKeqTermRigElec", 86936424, 0, ComponentList(), TEQ,
         Over(STOIC_COEF, *ComponentList()), Ref(KEQ)(reaction));
}

KZ_DEFINE_PROTOCOL(KZ_CALCKEQ, KZ_GENERICMODEL)
