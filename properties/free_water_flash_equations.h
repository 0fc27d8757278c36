// The walk of PROPS_FLASH2W and its entropy form (kEntropy) over the
// statements of properties/free_water_flash_statements.h: one order and one set of
// switch tests for both, each form's table giving its blocks, the numbers
// of its unnamed statements and its call identifiers. The entropy form
// inserts the entropy balance and its entropy calls.
#pragma once
#include "properties/free_water_flash_statements.h"

// The procedure flashes, plain and polymer, of each procedure basis.
struct FreeWaterFlashIds {
  int ph, phPolymer, pv, pvPolymer, tv, tvPolymer, flash, flashPolymer;
};

// The local entropy route of the entropy form: three parameter fits and
// their evaluators.
struct FreeWaterLocalEntropyIds {
  int liquid1Parameters, liquid2Parameters, vapourParameters, vapourEntropy, liquid1Entropy, liquid2Entropy;
};

// A form's walk: blocks, numbers and call identifiers in statement order.
// The plain form leaves the entropy ones 0.
struct FreeWaterFlashWalk {
  int rest;         // the block of every statement after the head
  int waterWeight;  // the number of "MWW = MWL2", in block rest - 1
  PhaseFactorIds openFactors;
  struct {
    int vapourDensity, liquid1MolarWeight, vapourMolarWeight, vapourEnthalpy, liquid2Density, liquid2Enthalpy,
        vapourEntropy, liquid2Entropy, liquid1Density, liquid1Enthalpy, liquid1KValues, waterKValues, liquid1Entropy,
        equilibrium1a, equilibrium1b;
    NumberedCall polymerDensity, polymerEnthalpy, polymerKValues, polymerWaterKValues, polymerEntropy;
    PolymerEquilibriumNumbers polymerEquilibria;
  } rigorous;
  FreeWaterLocalIds local;
  FreeWaterLocalEntropyIds localEntropy;
  PhaseFactorIds procedureFactors;
  FreeWaterFlashIds flashes;
  struct {
    int vapourDensity, liquid2Density, liquid1MolarWeight, vapourMolarWeight, vapourEntropy, liquid2Entropy,
        liquid1Density, liquid1KValues, waterKValues, liquid1Entropy;
    NumberedCall polymerDensity, polymerKValues, polymerWaterKValues, polymerEntropy;
  } afterFlash;
};

// ---- entropy

template <class M, class Walk, class Label>
void VapourEntropy(M& m, Walk& w, int block, Label label, int id) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PENTR_MOL_VAP>, block, label, id, 0, &list, m.T, m.P, Over(m.Y, list), m.SV);
}
template <class M, class Walk, class Label>
void Liquid1Entropy(M& m, Walk& w, int block, Label label, int id) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PENTR_MOL_LIQ>, block, label, id, 0, &list, m.T, m.P, Over(m.X1, list), m.SL1);
}
template <class M, class Walk, class Label>
void Liquid2Entropy(M& m, Walk& w, int block, Label label, int id) {
  w.Call(Decl<KZProc_PENTR_MOL_WAT>, block, label, id, 0, m.ComponentList(), m.T, m.P, m.SL2);
}
template <class M, class Walk>
void PolymerLiquid1Entropy(M& m, Walk& w, int block, const NumberedCall& call) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PENTR_MOL_LIQP>, block, call.number, call.callId, 0, &list, m.T, m.P, Over(m.X1, list), m.ZMOMC,
         Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, m.SL1);
}

// The phase entropies from local parameter sets of their own, one per phase.
template <class M, class Walk>
void FreeWaterLocalEntropy(M& m, Walk& w, int block, const FreeWaterLocalEntropyIds& ids) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PLIQ_ENTR_PAR>, block, "Loc_entr_liq1_par", ids.liquid1Parameters, 1, &list, m.T, m.P,
         Over(m.X1, list), m.DSID_ENTR_LIQ1);
  w.Call(Decl<KZProc_PWAT_ENTR_PAR>, block, "Loc_entr_liq2_par", ids.liquid2Parameters, 1, &list, m.T, m.P,
         m.DSID_ENTR_WAT);
  w.Call(Decl<KZProc_PVAP_ENTR_PAR>, block, "Loc_entr_vap_par", ids.vapourParameters, 1, &list, m.T, m.P,
         Over(m.Y, list), m.DSID_ENTR_VAP);
  w.Call(Decl<KZProc_PENTR_MOL_VAPL>, block, "Loc_entr_mol_vap", ids.vapourEntropy, 0, &list, m.T, m.P, Over(m.Y, list),
         m.DSID_ENTR_VAP, m.SV);
  w.Call(Decl<KZProc_PENTR_MOL_LIQL>, block, "Loc_entr_mol_liq1", ids.liquid1Entropy, 0, &list, m.T, Over(m.X1, list),
         m.DSID_ENTR_LIQ1, m.SL1);
  w.Call(Decl<KZProc_PENTR_MOL_WATL>, block, "Loc_entr_mol_liq2", ids.liquid2Entropy, 0, &list, m.T, m.DSID_ENTR_WAT,
         m.SL2);
}

// ---- the groups

template <class M, class Walk>
void FreeWaterRigorousGroup(M& m, Walk& w, const FreeWaterFlashWalk& s) {
  const int b = s.rest;
  const auto& ids = s.rigorous;
  VapourMolarDensity(m, w, b, "Rig_dens_mol_vap", ids.vapourDensity);
  Liquid1DensityRelation(m, w, b, "Rig_mole_dens_liq1");
  Liquid2DensityRelation(m, w, b, "Rig_mole_dens_liq2");
  Liquid1MolarWeight(m, w, b, "Rig_MW_liq1", ids.liquid1MolarWeight);
  VapourMolarWeight(m, w, b, "Rig_MW_vap", ids.vapourMolarWeight);
  VapourEnthalpy(m, w, b, "Rig_enth_mol_vap", ids.vapourEnthalpy);
  Liquid2MolarDensity(m, w, b, "Rig_dens_mol_liq2", ids.liquid2Density);
  Liquid2Enthalpy(m, w, b, "Rig_enth_mol_liq2", ids.liquid2Enthalpy);
  if constexpr (M::kEntropy) {
    VapourEntropy(m, w, b, "Rig_entr_mol_vap", ids.vapourEntropy);
    Liquid2Entropy(m, w, b, "Rig_entr_mol_liq2", ids.liquid2Entropy);
  }
  if (!PolymerForms(w, m)) {
    Liquid1MolarDensity(m, w, b, "Rig_dens_mol_liq1", ids.liquid1Density);
    Liquid1Enthalpy(m, w, b, "Rig_enth_mol_liq1", ids.liquid1Enthalpy);
    Liquid1KValues(m, w, b, "Rig_kvalues1", ids.liquid1KValues);
    WaterKValues(m, w, b, "Rig_kvalues2", ids.waterKValues);
    if constexpr (M::kEntropy) Liquid1Entropy(m, w, b, "Rig_entr_mol_liq1", ids.liquid1Entropy);
    if (VaporizationEfficiency(w, m)) {
      Liquid1Equilibrium(m, w, b, ids.equilibrium1a);
      WaterEquilibrium(m, w, b, "Rig_Equilibrium2a");
    } else {
      Liquid1MurphreeEquilibrium(m, w, b, ids.equilibrium1b);
      WaterMurphreeEquilibrium(m, w, b, "Rig_Equilibrium2b");
    }
  } else {
    PolymerLiquid1MolarDensity(m, w, b, ids.polymerDensity);
    PolymerLiquid1Enthalpy(m, w, b, ids.polymerEnthalpy);
    PolymerLiquid1KValues(m, w, b, ids.polymerKValues);
    PolymerWaterKValues(m, w, b, ids.polymerWaterKValues);
    if constexpr (M::kEntropy) PolymerLiquid1Entropy(m, w, b, ids.polymerEntropy);
    PolymerEquilibria(m, w, b, ids.polymerEquilibria);
  }
}

// The flash of the procedure basis, its polymer form when POLYMERPROP is not
// "No"; every basis but "ProcedurePH" states the enthalpy balance first, and
// a basis outside the list has no flash.
template <class M, class Walk>
void FreeWaterFlashDispatch(M& m, Walk& w, int b, const FreeWaterFlashIds& ids) {
  const bool polymer = PolymerForms(w, m);
  if (SwitchIs(w, m.FLASHBASIS, "ProcedurePH")) {
    if (!polymer)
      FlashPH(m, w, b, "Proc_flashPH", ids.ph);
    else
      PolymerFlashPH(m, w, b, ids.phPolymer);
  } else if (SwitchIs(w, m.FLASHBASIS, "ProcedurePV")) {
    EnthalpyBalance(m, w, b);
    if (!polymer)
      FlashPV(m, w, b, ids.pv);
    else
      PolymerFlashPV(m, w, b, ids.pvPolymer);
  } else if (SwitchIs(w, m.FLASHBASIS, "ProcedureTV")) {
    EnthalpyBalance(m, w, b);
    if (!polymer)
      FlashTV(m, w, b, ids.tv);
    else
      PolymerFlashTV(m, w, b, ids.tvPolymer);
  } else if (SwitchIs(w, m.FLASHBASIS, "Procedure")) {
    EnthalpyBalance(m, w, b);
    if (!polymer)
      FlashTP(m, w, b, "Proc_flash", ids.flash);
    else
      PolymerFlashTP(m, w, b, ids.flashPolymer);
  }
}

template <class M, class Walk>
void FreeWaterAfterFlashGroup(M& m, Walk& w, const FreeWaterFlashWalk& s) {
  const int b = s.rest;
  const auto& ids = s.afterFlash;
  VapourMolarDensity(m, w, b, "Proc_dens_mol_vap", ids.vapourDensity);
  Liquid2MolarDensity(m, w, b, "Proc_dens_mol_liq2", ids.liquid2Density);
  Liquid1DensityRelation(m, w, b, "Proc_mole_dens_liq1");
  Liquid2DensityRelation(m, w, b, "Proc_mole_dens_liq2");
  Liquid1MolarWeight(m, w, b, "Proc_MW_liq1", ids.liquid1MolarWeight);
  VapourMolarWeight(m, w, b, "Proc_MW_vap", ids.vapourMolarWeight);
  if constexpr (M::kEntropy) {
    VapourEntropy(m, w, b, "Proc_entr_mol_vap", ids.vapourEntropy);
    Liquid2Entropy(m, w, b, "Proc_entr_mol_liq2", ids.liquid2Entropy);
  }
  if (!PolymerForms(w, m)) {
    Liquid1MolarDensity(m, w, b, "Proc_dens_mol_liq1", ids.liquid1Density);
    Liquid1KValues(m, w, b, "Proc_kvalues1", ids.liquid1KValues);
    WaterKValues(m, w, b, "Proc_kvalues2", ids.waterKValues);
    if constexpr (M::kEntropy) Liquid1Entropy(m, w, b, "Proc_entr_mol_liq1", ids.liquid1Entropy);
  } else {
    PolymerLiquid1MolarDensity(m, w, b, ids.polymerDensity);
    PolymerLiquid1KValues(m, w, b, ids.polymerKValues);
    PolymerWaterKValues(m, w, b, ids.polymerWaterKValues);
    if constexpr (M::kEntropy) PolymerLiquid1Entropy(m, w, b, ids.polymerEntropy);
  }
}

// ---- the whole list

template <class M, class Walk>
void FreeWaterFlashEquations(M& m, Walk& w, const FreeWaterFlashWalk& s) {
  const bool open = OpenEquationBasis(w, m);
  if (open && LacksWater(w, m)) return RefuseWithoutWater(w, m);
  PhaseFractionsAndRequiredVF(m, w);
  if constexpr (M::kEntropy) PhaseMix(w, 3, "Entr_constraint", m.S, m.VF * m.SV, m.LF1 * m.SL1, m.LF2 * m.SL2);
  WaterMolarWeight(m, w, s.rest - 1, s.waterWeight);
  if (open) {
    OpenEquationBalances(m, w, s.rest, s.openFactors);
    if (RigorousMode(w, m)) {
      FreeWaterRigorousGroup(m, w, s);
    } else {
      FreeWaterLocalGroup(m, w, s.rest, s.local);
      if constexpr (M::kEntropy) FreeWaterLocalEntropy(m, w, s.rest, s.localEntropy);
    }
  } else {
    PhaseFactorCalls(m, w, s.rest, s.procedureFactors);
    FreeWaterFlashDispatch(m, w, s.rest, s.flashes);
    FreeWaterAfterFlashGroup(m, w, s);
  }
}
