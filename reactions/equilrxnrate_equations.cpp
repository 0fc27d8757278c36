// The solution mode, the driving-force terms of the correlation or the
// rigorous path, and the rate equation.
#include "procedures/declarations.h"
#include "reactions/configuration_model_of.h"
#include "reactions/equilrxnrate.h"
#include "reactions/reaction_equation_shapes.h"
#include "types/equation_shapes.h"

using expr::Max, expr::Product;

namespace {
// Whether the class asks for distinct steady-state and dynamic equations.
template <class Walk>
bool Distinct(Walk& w, KZ_EQUILCLSPARAM& classRecord) {
  return TextIs(w.Val(classRecord.USEDISTINCTSSRATEEQN), "Yes");
}
}  // namespace

template <class Walk>
void KZ_EQUILRXNRATE::CheckInputs(Walk& w, const Reaction& reaction, Refusal& refusal) {
  if (!reaction.classRecord)
    return refusal.Note(SubjectOf(ICLS), "class %d of configuration \"%s\" has no equilibrium record", w.Val(ICLS),
                        Shown(reaction.cfg.v()).text);
  const YWValue stoichiometric = ReactantsAndProducts(w, *reaction.record);
  const bool rigorous = EquilibriumPath(w, reaction.cfg, *reaction.record) == KeqPath::kRigorous;
  EachName(stoichiometric, [&](const char* i) {
    if (!Element(COMPDRVFORCETERM, i) || (rigorous ? !Element(A, i) : !Element(CONCUSER, i)))
      refusal.Note("component %s of reaction %s is not in %s", Shown(i).text, Shown(reaction.name).text,
                   rigorous ? "the component list" : "ACTIVECOMPS");
  });
  CheckCoefficients(w, reaction.cfg, *reaction.record, reaction.name, stoichiometric, refusal);
}

template <class Walk>
void KZ_EQUILRXNRATE::EquationSection(Walk& w) {
  const Reaction reaction = ReactionOf(w);
  if (!reaction.record) return;  // a reaction the configuration lacks has nothing to state (reported)
  Refusal refusal;
  CheckInputs(w, reaction, refusal);
  if (refusal) return RefuseEquations(w, refusal);
  w.Call(Decl<KZProc_PSOLMODE>, 1, 1, 87128280, 0, nullptr, SOLMODE);
  const KeqPath path = EquilibriumPath(w, reaction.cfg, *reaction.record);
  if (path == KeqPath::kCorrelation) CorrelationTerms(w, reaction);
  if (path == KeqPath::kRigorous) ActivityTerms(w, reaction);
  RateEquation(w, reaction);
}

// Statements 2 to 5: each concentration in the user's units (a component
// whose concentration DRVFORCE lacks has none; the assignments report it),
// and with distinct equations the product of the driving-force factors,
// max(concentration, 1e-35)^nu by an equation or each through the power
// procedure.
template <class Walk>
void KZ_EQUILRXNRATE::CorrelationTerms(Walk& w, const Reaction& reaction) {
  KZ_ZOVRXNPARAMUNION& record = *reaction.record;
  KZ_MF2CONC* concentrations = Concentrations(w);
  w.ForS(w.Val(ACTIVECOMPS), [&](KZ_StringSetIter& i) {
    KZ_POS_LARGE* c = concentrations ? Element(concentrations->CONC, w.Val(i)) : nullptr;
    if (c) w.Eq(2, 2, CONCUSER(w.Val(i)), (*c - record.CONCUNITCONV2) / record.CONCUNITCONV1);
  });
  if (!Distinct(w, *reaction.classRecord)) return;
  const auto nu = [&](const char* i) -> expr::Term { return *Coefficient(w, reaction.cfg, record, reaction.name, i); };
  KZ_ZOVRXNCFGMODEL* model = ConfigurationModelOf(*this, w);
  if (StandardPower(w, model))
    return w.Eq(2, 3, CONCPROD, Product(ReactantsAndProducts(w, record), [&](const char* i) {
                  return PowerOfPositive(CONCUSER(i), nu(i));
                }));
  w.ForS(w.Val(ACTIVECOMPS), [&](KZ_StringSetIter& i) {
    w.Call(Decl<KZProc_PPOW>, 2, 4, 87133120, 0, nullptr, CONCUSER(w.Val(i)), nu(w.Val(i)), model->EPSPOW,
           COMPDRVFORCETERM(w.Val(i)));
  });
  w.Eq(2, 5, CONCPROD, Product(ReactantsAndProducts(w, record), COMPDRVFORCETERM));
}

// Statements 6 to 15: the reacting phase's composition (a component whose
// mole fraction Z lacks has none; the assignments report it), the activities
// from vapour or liquid fugacity coefficients or, with ions, from activity
// coefficients, and with distinct equations the product of max(activity,
// 1e-35)^nu by an equation or each through the power procedure.
template <class Walk>
void KZ_EQUILRXNRATE::ActivityTerms(Walk& w, const Reaction& reaction) {
  KZ_ZOVRXNPARAMUNION& record = *reaction.record;
  const char* phase = w.Val(record.PHASE);
  w.ForS(w.Val(*ComponentList()), [&](KZ_StringSetIter& i) {
    if (KZ_REALVARIABLE* z = Element(Ref(Z), phase, w.Val(i))) Equal(w, 2, 6, ZEQ(w.Val(i)), *z);
  });
  const YWValue stoichiometric = ReactantsAndProducts(w, record);
  // The coefficients over the component list by one procedure, then the
  // activity of each reactant and product: A(i) = `activity`.
  const auto activities = [&](auto declaration, const char* call, int callId, auto& coefficients, const char* name,
                              auto activity) {
    w.Call(declaration, 2, call, callId, 0, ComponentList(), T, P, Over(ZEQ, *ComponentList()),
           Over(coefficients, *ComponentList()));
    w.ForS(stoichiometric, [&](KZ_StringSetIter& i) { w.Eq(2, name, A(w.Val(i)), activity(w.Val(i))); });
  };
  if (!TextIs(w.Val(record.HASIONS), "No"))
    activities(Decl<KZProc_PACT_COEFF_LIQ>, "ActCoeff", 87138408, GAMMA, "ElecAct",
               [&](const char* i) { return GAMMA(i) * ZEQ(i); });
  else if (TextIs(phase, "Vapor"))
    activities(Decl<KZProc_PFUGA_VAP>, "VapFugCoef", 87135424, FUGA_COEFF_VAP, "VapAct",
               [&](const char* i) { return FUGA_COEFF_VAP(i) * P * ZEQ(i) / P_REF; });
  else
    activities(Decl<KZProc_PFUGA_LIQ>, "LiqFugCoef", 87136864, FUGA_COEFF_LIQ, "LiqAct",
               [&](const char* i) { return FUGA_COEFF_LIQ(i) * ZEQ(i) * P / P_REF; });
  if (!Distinct(w, *reaction.classRecord)) return;
  const auto nu = [&](const char* i) -> expr::Term { return *Coefficient(w, reaction.cfg, record, reaction.name, i); };
  KZ_ZOVRXNCFGMODEL* model = ConfigurationModelOf(*this, w);
  if (StandardPower(w, model))
    return w.Eq(2, 13, CONCPROD, Product(stoichiometric, [&](const char* i) { return PowerOfPositive(A(i), nu(i)); }));
  w.ForS(stoichiometric, [&](KZ_StringSetIter& i) {
    w.Call(Decl<KZProc_PPOW>, 2, 14, 87142752, 0, nullptr, A(w.Val(i)), nu(w.Val(i)), model->EPSPOW,
           COMPDRVFORCETERM(w.Val(i)));
  });
  w.Eq(2, 15, CONCPROD, Product(stoichiometric, COMPDRVFORCETERM));
}

// The rate: with distinct equations at equilibrium in steady state (solution
// mode 1) and relaxing towards it otherwise; else forward minus reverse
// driving force over the equilibrium constant, from activities or from
// concentrations in the user's units.
template <class Walk>
void KZ_EQUILRXNRATE::RateEquation(Walk& w, const Reaction& reaction) {
  KZ_ZOVRXNPARAMUNION& record = *reaction.record;
  expr::Term keq = Ref(KEQ)(reaction.name);
  expr::Term rate = Ref(RATE)(reaction.name);
  auto& k = reaction.classRecord->K;
  const auto boundedKeq = Max(keq, 1e-05_r);
  if (Distinct(w, *reaction.classRecord))
    return w.When(
        10, Abs(-1.0_r + SOLMODE) < 1e-05_r, [&] { w.Eq(3, "SSEquilRate", keq, CONCPROD); },
        [&] { w.Eq(3, "DynEquilRate", rate, k * (keq - CONCPROD) / boundedKeq); });
  const KeqPath path = EquilibriumPath(w, reaction.cfg, record);
  if (path == KeqPath::kNone) return;
  const auto driving = [&](const char* i) -> KZ_REALVARIABLE& {
    if (path == KeqPath::kRigorous) return A(i);
    return CONCUSER(i);
  };
  const auto nu = [&](const char* i) -> expr::Term { return *Coefficient(w, reaction.cfg, record, reaction.name, i); };
  // The reactants' coefficients are negative: their powers are taken of -nu.
  const auto reactants =
      Product(w.Val(record.REACTANTS), [&](const char* i) { return Pow(Max(driving(i), 1e-35_r), -nu(i)); });
  const auto products =
      Product(w.Val(record.PRODUCTS), [&](const char* i) { return PowerOfPositive(driving(i), nu(i)); });
  w.Eq(3, path == KeqPath::kRigorous ? "EquilRateRig" : "EquilRate", rate, k * (reactants - products / boundedKeq));
}

KZ_EQUATION_PART(KZ_EQUILRXNRATE, EquationSection)
