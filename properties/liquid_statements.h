// The statements of the liquid-phase sub-models, written once over the form
// M: the plain type, its external-bound variant (T, P and X linked) and its
// entropy variant (kEntropy: the entropy S, with its own parameter set
// DSID_ENTR in local mode). Each form gives its own call identifiers.
#pragma once
#include "properties/call_sites.h"
#include "properties/conventions.h"
#include "properties/liquid.h"

// The procedure calls in statement order.
enum class LiquidCall {
  kRigEnthalpy,
  kRigDensity,
  kRigEntropy,
  kPolymerEnthalpy,
  kPolymerDensity,
  kPolymerEntropy,
  kRigMolWeight,
  kLocParameters,
  kLocEntropyParameters,
  kLocEnthalpy,
  kLocMassDensity,
  kLocMolWeight,
  kLocEntropy,
  kCount
};

// Each call's identifier in the plain, the external-bound and the entropy
// form; the forms without entropy make no entropy call.
inline constexpr CallRow<LiquidCall, LiquidForm> kLiquidCallRows[] = {
    {LiquidCall::kRigEnthalpy, {87610760, 87629376, 87650392}},
    {LiquidCall::kRigDensity, {87611456, 87630072, 87651088}},
    {LiquidCall::kRigEntropy, {0, 0, 87651760}},
    {LiquidCall::kPolymerEnthalpy, {87612464, 87631080, 87652768}},
    {LiquidCall::kPolymerDensity, {87613392, 87632008, 87653696}},
    {LiquidCall::kPolymerEntropy, {0, 0, 87654600}},
    {LiquidCall::kRigMolWeight, {87613912, 87632528, 87655120}},
    {LiquidCall::kLocParameters, {87615016, 87633632, 87656224}},
    {LiquidCall::kLocEntropyParameters, {0, 0, 87656928}},
    {LiquidCall::kLocEnthalpy, {87615712, 87634328, 87657592}},
    {LiquidCall::kLocMassDensity, {87616304, 87634920, 87658184}},
    {LiquidCall::kLocMolWeight, {87616880, 87635496, 87658760}},
    {LiquidCall::kLocEntropy, {0, 0, 87659896}},
};
inline constexpr CallSites<LiquidCall, LiquidForm> kLiquidCalls(kLiquidCallRows);

// Ordinals 6 to 14; the globals' defaults (1 to 5) come first.
template <class M>
void LiquidStatements(M& m, Assigner& a) {
  CopySwitch(a, 6, m.PROPMODE, m.GLOBALPROPMODE);
  BoundStateByLimits(m, a, 7);
  EvenComposition(a, 11, m.X, *m.ComponentList());
  DefaultPolymer(m, a, 12);
  RigorousForPolymer(m, a, 14);
}

// Every statement in block 1. Rigorous mode: the enthalpy and density (and
// entropy) routines, or their polymer forms, which are unnamed and numbered
// on from the plain ones; the molar weight; RHOM / MW = RHO. Local mode: the
// parameter set DSID (and DSID_ENTR), its evaluators, the same relation, and
// the entropy last.
template <class M, class Walk>
void LiquidEquations(M& m, Walk& w) {
  const CallColumn<LiquidCall>& ids = kLiquidCalls.Column(M::kForm);
  KZ_COMPONENTLISTNAME* list = m.ComponentList();
  if (RigorousMode(w, m)) {
    if (!PolymerForms(w, m)) {
      w.Call(Decl<KZProc_PENTH_MOL_LIQ>, 1, "Rig_enth_mol_liq", ids(LiquidCall::kRigEnthalpy), 0, list, m.T, m.P,
             Over(m.X, *list), m.H);
      w.Call(Decl<KZProc_PDENS_MOL_LIQ>, 1, "Rig_dens_mol_liq", ids(LiquidCall::kRigDensity), 0, list, m.T, m.P,
             Over(m.X, *list), m.RHO);
      if constexpr (M::kEntropy)
        w.Call(Decl<KZProc_PENTR_MOL_LIQ>, 1, "Rig_entr_mol_liq", ids(LiquidCall::kRigEntropy), 0, list, m.T, m.P,
               Over(m.X, *list), m.S);
    } else {
      constexpr int polymer = M::kEntropy ? 4 : 3;
      w.Call(Decl<KZProc_PENTH_MOL_LIQP>, 1, polymer, ids(LiquidCall::kPolymerEnthalpy), 0, list, m.T, m.P,
             Over(m.X, *list), m.ZMOMC, Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, m.H);
      w.Call(Decl<KZProc_PDENS_MOL_LIQP>, 1, polymer + 1, ids(LiquidCall::kPolymerDensity), 0, list, m.T, m.P,
             Over(m.X, *list), m.ZMOMC, Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, m.RHO);
      if constexpr (M::kEntropy)
        w.Call(Decl<KZProc_PENTR_MOL_LIQP>, 1, polymer + 2, ids(LiquidCall::kPolymerEntropy), 0, list, m.T, m.P,
               Over(m.X, *list), m.ZMOMC, Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, m.S);
    }
    w.Call(Decl<KZProc_PMOLWEIGHT>, 1, "Rig_molweight", ids(LiquidCall::kRigMolWeight), 0, list, Over(m.X, *list),
           m.MW);
    MassDensityRelation(w, 1, "Rig_dens_mass_liq", m.RHOM, m.MW, m.RHO);
  } else {
    w.Call(Decl<KZProc_PLIQUID_PAR>, 1, "Loc_Params", ids(LiquidCall::kLocParameters), 1, list, m.T, m.P,
           Over(m.X, *list), m.DSID);
    if constexpr (M::kEntropy)
      w.Call(Decl<KZProc_PLIQ_ENTR_PAR>, 1, "Loc_entr_par", ids(LiquidCall::kLocEntropyParameters), 1, list, m.T, m.P,
             Over(m.X, *list), m.DSID_ENTR);
    w.Call(Decl<KZProc_PENTH_MOL_LIQL>, 1, "Loc_enth_mol_liq", ids(LiquidCall::kLocEnthalpy), 0, list, m.T,
           Over(m.X, *list), m.DSID, 1, m.H);
    w.Call(Decl<KZProc_PDENS_MASS_LIQL>, 1, "Loc_dens_mass_liq", ids(LiquidCall::kLocMassDensity), 0, list, m.T, m.DSID,
           1, m.RHOM);
    w.Call(Decl<KZProc_PMOLWEIGHTL>, 1, "Loc_molweight", ids(LiquidCall::kLocMolWeight), 0, list, Over(m.X, *list),
           m.DSID, m.MW);
    MassDensityRelation(w, 1, "Loc_dens_mol_liq", m.RHOM, m.MW, m.RHO);
    if constexpr (M::kEntropy)
      w.Call(Decl<KZProc_PENTR_MOL_LIQL>, 1, "Loc_entr_mol_liq", ids(LiquidCall::kLocEntropy), 0, list, m.T,
             Over(m.X, *list), m.DSID_ENTR, m.S);
  }
}
