// The statements of the liquid-phase sub-models, written once over the form
// M: the plain type, its external-bound variant (T, P and X linked) and its
// entropy variant (kEntropy: the entropy S, with its own parameter set
// DSID_ENTR in local mode). Each form gives its own call identifiers.
#pragma once
#include "properties/conventions.h"

// In statement order; a form without entropy leaves the entropy ones 0.
struct LiquidCallIds {
  int rigEnthalpy, rigDensity, rigEntropy, polymerEnthalpy, polymerDensity, polymerEntropy, rigMolWeight, locParameters,
      locEntropyParameters, locEnthalpy, locMassDensity, locMolWeight, locEntropy;
};

// Ordinals 6 to 14; the globals' defaults (1 to 5) come first.
template <class M>
void LiquidStatements(M& m, Assigner& a) {
  CopySwitch(a, 6, m.PROPMODE, m.GLOBALPROPMODE);
  BoundStateByLimits(m, a, 7);
  EvenComposition(a, 11, Ref(m.X), *m.ComponentList());
  DefaultPolymer(m, a, 12);
  RigorousForPolymer(m, a, 14);
}

// Every statement in block 1. Rigorous mode: the enthalpy and density (and
// entropy) routines, or their polymer forms, which are unnamed and numbered
// on from the plain ones; the molar weight; RHOM / MW = RHO. Local mode: the
// parameter set DSID (and DSID_ENTR), its evaluators, the same relation, and
// the entropy last.
template <class M, class Walk>
void LiquidEquations(M& m, Walk& w, const LiquidCallIds& ids) {
  KZ_COMPONENTLISTNAME* list = m.ComponentList();
  if (RigorousMode(w, m)) {
    if (!PolymerForms(w, m)) {
      w.Call(Decl<KZProc_PENTH_MOL_LIQ>, 1, "Rig_enth_mol_liq", ids.rigEnthalpy, 0, list, Ref(m.T), Ref(m.P),
             Over(Ref(m.X), *list), m.H);
      w.Call(Decl<KZProc_PDENS_MOL_LIQ>, 1, "Rig_dens_mol_liq", ids.rigDensity, 0, list, Ref(m.T), Ref(m.P),
             Over(Ref(m.X), *list), m.RHO);
      if constexpr (M::kEntropy)
        w.Call(Decl<KZProc_PENTR_MOL_LIQ>, 1, "Rig_entr_mol_liq", ids.rigEntropy, 0, list, Ref(m.T), Ref(m.P),
               Over(Ref(m.X), *list), m.S);
    } else {
      constexpr int polymer = M::kEntropy ? 4 : 3;
      w.Call(Decl<KZProc_PENTH_MOL_LIQP>, 1, polymer, ids.polymerEnthalpy, 0, list, Ref(m.T), Ref(m.P),
             Over(Ref(m.X), *list), m.ZMOMC, Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, m.H);
      w.Call(Decl<KZProc_PDENS_MOL_LIQP>, 1, polymer + 1, ids.polymerDensity, 0, list, Ref(m.T), Ref(m.P),
             Over(Ref(m.X), *list), m.ZMOMC, Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, m.RHO);
      if constexpr (M::kEntropy)
        w.Call(Decl<KZProc_PENTR_MOL_LIQP>, 1, polymer + 2, ids.polymerEntropy, 0, list, Ref(m.T), Ref(m.P),
               Over(Ref(m.X), *list), m.ZMOMC, Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, m.S);
    }
    w.Call(Decl<KZProc_PMOLWEIGHT>, 1, "Rig_molweight", ids.rigMolWeight, 0, list, Over(Ref(m.X), *list), m.MW);
    MassDensityRelation(w, 1, "Rig_dens_mass_liq", m.RHOM, m.MW, m.RHO);
  } else {
    w.Call(Decl<KZProc_PLIQUID_PAR>, 1, "Loc_Params", ids.locParameters, 1, list, Ref(m.T), Ref(m.P),
           Over(Ref(m.X), *list), m.DSID);
    if constexpr (M::kEntropy)
      w.Call(Decl<KZProc_PLIQ_ENTR_PAR>, 1, "Loc_entr_par", ids.locEntropyParameters, 1, list, Ref(m.T), Ref(m.P),
             Over(Ref(m.X), *list), m.DSID_ENTR);
    w.Call(Decl<KZProc_PENTH_MOL_LIQL>, 1, "Loc_enth_mol_liq", ids.locEnthalpy, 0, list, Ref(m.T),
           Over(Ref(m.X), *list), m.DSID, 1, m.H);
    w.Call(Decl<KZProc_PDENS_MASS_LIQL>, 1, "Loc_dens_mass_liq", ids.locMassDensity, 0, list, Ref(m.T), m.DSID, 1,
           m.RHOM);
    w.Call(Decl<KZProc_PMOLWEIGHTL>, 1, "Loc_molweight", ids.locMolWeight, 0, list, Over(Ref(m.X), *list), m.DSID,
           m.MW);
    MassDensityRelation(w, 1, "Loc_dens_mol_liq", m.RHOM, m.MW, m.RHO);
    if constexpr (M::kEntropy)
      w.Call(Decl<KZProc_PENTR_MOL_LIQL>, 1, "Loc_entr_mol_liq", ids.locEntropy, 0, list, Ref(m.T),
             Over(Ref(m.X), *list), m.DSID_ENTR, m.S);
  }
}
