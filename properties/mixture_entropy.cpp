/*
 * States the equations for a mixture's molar entropy as procedure calls chosen by phase set and
 * calculation mode. EquationSection takes one branch by VALIDPHASES and passes each phase to a
 * helper, together with a constant record of that branch's statement names and call identifiers.
 * The helper writes into the entropy variable it is handed, which is S itself for a single phase
 * and otherwise a phase entropy that a closing mix equation ties to S. In local mode a handle
 * member links a phase's fit to its evaluator, so two phases of one branch must not share a
 * handle.
 */
#include "properties/mixture_entropy.h"

#include "properties/conventions.h"

namespace {

// A procedure-call statement's name and call identifier.
struct NamedCall {
  const char* name;
  int id;
};

// One phase's entropy statements: its rigorous routine, or in local mode its
// parameter fit and then the evaluator.
struct PhaseEntropyCalls {
  // A pass uses either the first call or the other two, by PROPMODE.
  NamedCall rigorous, parameters, evaluator;
};

// "Vapor-Only" and "Liquid-Only": the phase's entropy is S.
constexpr PhaseEntropyCalls kVaporOnly{
    {"Rig_entr_mol_vap", 88920616}, {"Local_Property_Params", 88921416}, {"Local_Entropy", 88922184}};
// The local names repeat those of kVaporOnly, which works because the two records serve different
// branches; the identifiers still differ.
constexpr PhaseEntropyCalls kLiquidOnly{
    {"Rig_entr_mol_liq", 88923288}, {"Local_Property_Params", 88924088}, {"Local_Entropy", 88924776}};
// "Vapor-Liquid"
constexpr PhaseEntropyCalls kVaporOfTwo{
    {"Rig_entr_mol_vap", 88925880}, {"Local_Property_Params_v", 88927352}, {"Local_Entropy_v", 88928120}};
// With two phases in one branch, the suffixes _v and _l keep the local statement names distinct.
constexpr PhaseEntropyCalls kLiquidOfTwo{
    {"Rig_entr_mol_liq", 88926576}, {"Local_Property_Params_l", 88928792}, {"Local_Entropy_l", 88929456}};
// "Vapor-Liquid-FreeWater"
constexpr PhaseEntropyCalls kVaporBesideWater{
    {"Rig_entr_mol_vap", 88931168}, {"Local_Property_Params_v", 88933232}, {"Local_Entropy_v", 88934000}};
constexpr PhaseEntropyCalls kLiquidBesideWater{
    {"Rig_entr_mol_liq1", 88931864}, {"Local_Property_Params_l1", 88934680}, {"Local_Entropy_l1", 88935352}};
// Free water counts as the second liquid, hence l2 here and SL2, LF2 and DSIDL2 in the equations.
constexpr PhaseEntropyCalls kFreeWater{
    {"Rig_entr_mol_liq2", 88932456}, {"Local_Property_Params_l2", 88935944}, {"Local_Entropy_l2", 88936568}};
// "Vapor-Liquid-Liquid"
constexpr PhaseEntropyCalls kVaporOfThree{
    {"Rig_entr_mol_vap", 88938536}, {"Local_Property_Params_v", 88940680}, {"Local_Entropy_v", 88941448}};
constexpr PhaseEntropyCalls kFirstLiquidOfThree{
    {"Rig_entr_mol_liq1", 88939232}, {"Local_Property_Params_l1", 88942128}, {"Local_Entropy_l1", 88942800}};
constexpr PhaseEntropyCalls kSecondLiquidOfThree{
    {"Rig_entr_mol_liq2", 88939904}, {"Local_Property_Params_l2", 88943480}, {"Local_Entropy_l2", 88944168}};

// Y and DSIDV are read straight from the model because no branch has more than one vapour; only
// the target entropy varies.
template <class Walk>
void VaporEntropy(KZ_PROPS_ENTR& m, Walk& w, const PhaseEntropyCalls& calls, KZ_VarParam& entropy) {
  KZ_COMPONENTLISTNAME* list = m.ComponentList();
  if (RigorousMode(w, m)) {
    w.Call(Decl<KZProc_PENTR_MOL_VAP>, 1, calls.rigorous.name, calls.rigorous.id, 0, list, m.T, m.P, Over(m.Y, *list),
           entropy);
  } else {
    w.Call(Decl<KZProc_PVAP_ENTR_PAR>, 1, calls.parameters.name, calls.parameters.id, 1, list, m.T, m.P,
           Over(m.Y, *list), m.DSIDV);
    w.Call(Decl<KZProc_PENTR_MOL_VAPL>, 1, calls.evaluator.name, calls.evaluator.id, 0, list, m.T, m.P,
           Over(m.Y, *list), m.DSIDV, entropy);
  }
}

// Composition and handle are parameters because this serves X, X1 and X2; the caller must pair
// each with the handle and entropy of the same liquid.
template <class Walk>
void LiquidEntropy(KZ_PROPS_ENTR& m, Walk& w, const PhaseEntropyCalls& calls, KZ_ARRAY_S<KZ_MOLEFRACTION>& composition,
                   KZ_VarParam& handle, KZ_VarParam& entropy) {
  KZ_COMPONENTLISTNAME* list = m.ComponentList();
  if (RigorousMode(w, m)) {
    w.Call(Decl<KZProc_PENTR_MOL_LIQ>, 1, calls.rigorous.name, calls.rigorous.id, 0, list, m.T, m.P,
           Over(composition, *list), entropy);
  } else {
    w.Call(Decl<KZProc_PLIQ_ENTR_PAR>, 1, calls.parameters.name, calls.parameters.id, 1, list, m.T, m.P,
           Over(composition, *list), handle);
    // Unlike the vapour evaluator, this takes no P: pressure reaches the local liquid entropy
    // through the fitted handle.
    w.Call(Decl<KZProc_PENTR_MOL_LIQL>, 1, calls.evaluator.name, calls.evaluator.id, 0, list, m.T,
           Over(composition, *list), handle, entropy);
  }
}

// Free water is pure: its calls take no composition.
template <class Walk>
void FreeWaterEntropy(KZ_PROPS_ENTR& m, Walk& w, const PhaseEntropyCalls& calls, KZ_VarParam& entropy) {
  KZ_COMPONENTLISTNAME* list = m.ComponentList();
  if (RigorousMode(w, m)) {
    w.Call(Decl<KZProc_PENTR_MOL_WAT>, 1, calls.rigorous.name, calls.rigorous.id, 0, list, m.T, m.P, entropy);
  } else {
    // The handle is fixed as DSIDL2, leaving DSIDL1 to the liquid beside the water.
    w.Call(Decl<KZProc_PWAT_ENTR_PAR>, 1, calls.parameters.name, calls.parameters.id, 1, list, m.T, m.P, m.DSIDL2);
    w.Call(Decl<KZProc_PENTR_MOL_WATL>, 1, calls.evaluator.name, calls.evaluator.id, 0, list, m.T, m.DSIDL2, entropy);
  }
}

}  // namespace

const char* KZ_PROPS_ENTR::KZ_ContainerId() { return "Model PROPS_ENTR\tV7.2"; }

// Statements begins at ordinal 6, so the ordinals before that belong to these defaults.
void KZ_PROPS_ENTR::GlobalDefaults(Assigner& a) { DefaultPropertyGlobals(*this, a); }

// VALIDPHASES is the user's: it gets no default.
void KZ_PROPS_ENTR::Statements(Assigner& a) {
  CopySwitch(a, 6, PROPMODE, GLOBALPROPMODE);
  // Takes ordinals 7 to 10; the next statement must start at 11.
  BoundStateByLimits(*this, a, 7);
  // All four compositions start at 1/n whatever VALIDPHASES is, so with four components each entry
  // is 0.25.
  EvenComposition(a, 11, Y, *ComponentList());
  EvenComposition(a, 12, X, *ComponentList());
  EvenComposition(a, 13, X1, *ComponentList());
  EvenComposition(a, 14, X2, *ComponentList());
}

// Everything in block 1. A single phase's call gives S itself; with more
// phases each gives its phase's entropy, and S is their mix by fraction.
template <class Walk>
void KZ_PROPS_ENTR::EquationSection(Walk& w) {
  if (SwitchIs(w, VALIDPHASES, "Vapor-Only")) {
    VaporEntropy(*this, w, kVaporOnly, S);
  } else if (SwitchIs(w, VALIDPHASES, "Liquid-Only")) {
    LiquidEntropy(*this, w, kLiquidOnly, X, DSIDL1, S);
  } else if (SwitchIs(w, VALIDPHASES, "Vapor-Liquid")) {
    VaporEntropy(*this, w, kVaporOfTwo, SV);
    LiquidEntropy(*this, w, kLiquidOfTwo, X, DSIDL1, SL);
    // With VF = 0.4, SV = 150, LF = 0.6 and SL = 50, S is 60 + 30 = 90. The fractions are taken as
    // given: no equation here makes them sum to 1.
    PhaseMix(w, 1, "Molar_Entropy", S, VF * SV, LF * SL);
  } else if (SwitchIs(w, VALIDPHASES, "Vapor-Liquid-FreeWater")) {
    VaporEntropy(*this, w, kVaporBesideWater, SV);
    LiquidEntropy(*this, w, kLiquidBesideWater, X1, DSIDL1, SL1);
    // X2 plays no part in this branch, as the second liquid is pure water.
    FreeWaterEntropy(*this, w, kFreeWater, SL2);
    PhaseMix(w, 1, "Molar_Entropy", S, VF * SV, LF1 * SL1, LF2 * SL2);
  } else if (SwitchIs(w, VALIDPHASES, "Vapor-Liquid-Liquid")) {
    VaporEntropy(*this, w, kVaporOfThree, SV);
    LiquidEntropy(*this, w, kFirstLiquidOfThree, X1, DSIDL1, SL1);
    // The second liquid needs its own DSIDL2, since both liquids' fits are stated together in
    // local mode.
    LiquidEntropy(*this, w, kSecondLiquidOfThree, X2, DSIDL2, SL2);
    PhaseMix(w, 1, "Molar_Entropy", S, VF * SV, LF1 * SL1, LF2 * SL2);
  }
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_ENTR, KZ_GENERICMODEL)
