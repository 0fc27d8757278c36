// The walk of PROPS_FLASH2W over the statements of
// properties/free_water_flash_statements.h, its table giving its blocks, the numbers
// of its unnamed statements and its call identifiers.
#pragma once
#include "properties/free_water_flash_statements.h"

// The procedure flashes, plain and polymer, of each procedure basis.
struct FreeWaterFlashIds {
  int ph, phPolymer, pv, pvPolymer, tv, tvPolymer, flash, flashPolymer;
};

// A form's walk: blocks, numbers and call identifiers in statement order.
struct FreeWaterFlashWalk {
  int rest;         // the block of every statement after the head
  int waterWeight;  // the number of "MWW = MWL2", in block rest - 1
  PhaseFactorIds openFactors;
  struct {
    int vapourDensity, liquid1MolarWeight, vapourMolarWeight, vapourEnthalpy, liquid2Density, liquid2Enthalpy,
        liquid1Density, liquid1Enthalpy, liquid1KValues, waterKValues, equilibrium1a, equilibrium1b;
    NumberedCall polymerDensity, polymerEnthalpy, polymerKValues, polymerWaterKValues;
    PolymerEquilibriumNumbers polymerEquilibria;
  } rigorous;
  FreeWaterLocalIds local;
  PhaseFactorIds procedureFactors;
  FreeWaterFlashIds flashes;
  struct {
    int vapourDensity, liquid2Density, liquid1MolarWeight, vapourMolarWeight, liquid1Density, liquid1KValues,
        waterKValues;
    NumberedCall polymerDensity, polymerKValues, polymerWaterKValues;
  } afterFlash;
};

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
  if (!PolymerForms(w, m)) {
    Liquid1MolarDensity(m, w, b, "Rig_dens_mol_liq1", ids.liquid1Density);
    Liquid1Enthalpy(m, w, b, "Rig_enth_mol_liq1", ids.liquid1Enthalpy);
    Liquid1KValues(m, w, b, "Rig_kvalues1", ids.liquid1KValues);
    WaterKValues(m, w, b, "Rig_kvalues2", ids.waterKValues);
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
  if (!PolymerForms(w, m)) {
    Liquid1MolarDensity(m, w, b, "Proc_dens_mol_liq1", ids.liquid1Density);
    Liquid1KValues(m, w, b, "Proc_kvalues1", ids.liquid1KValues);
    WaterKValues(m, w, b, "Proc_kvalues2", ids.waterKValues);
  } else {
    PolymerLiquid1MolarDensity(m, w, b, ids.polymerDensity);
    PolymerLiquid1KValues(m, w, b, ids.polymerKValues);
    PolymerWaterKValues(m, w, b, ids.polymerWaterKValues);
  }
}

// ---- the whole list

template <class M, class Walk>
void FreeWaterFlashEquations(M& m, Walk& w, const FreeWaterFlashWalk& s) {
  const bool open = OpenEquationBasis(w, m);
  if (open && LacksWater(w, m)) return RefuseWithoutWater(w, m);
  PhaseFractionsAndRequiredVF(m, w);
  WaterMolarWeight(m, w, s.rest - 1, s.waterWeight);
  if (open) {
    OpenEquationBalances(m, w, s.rest, s.openFactors);
    if (RigorousMode(w, m)) {
      FreeWaterRigorousGroup(m, w, s);
    } else {
      FreeWaterLocalGroup(m, w, s.rest, s.local);
    }
  } else {
    PhaseFactorCalls(m, w, s.rest, s.procedureFactors);
    FreeWaterFlashDispatch(m, w, s.rest, s.flashes);
    FreeWaterAfterFlashGroup(m, w, s);
  }
}
