/*
 * States the equations of the flash whose main state belongs to its holder. After the fraction
 * balances and the water molar weight, FLASHBASIS picks one of two paths. The open path writes
 * balances and equilibria, then takes properties from the rigorous routines or from the local set,
 * and returns. The procedure path states the phase factors, one flash call and the properties that
 * call leaves out. Statements come from the shared templates, and the bound column of the call
 * table supplies their identifiers.
 */
#include "properties/free_water_flash_ext.h"

#include "properties/free_water_flash_statements.h"

// The bound form's equations: the plain form's statements in an order of its own, without the polymer
// forms, with its own numbers and call identifiers: the equilibrium first in
// the rigorous mode, the liquid-1 density before the other properties after
// a procedure flash, and the PH and plain flashes unnamed.
template <class Walk>
void FreeWaterFlashEquations(KZ_PROPS_FLASH2W_EXT& m, Walk& w) {
  using K = FreeWaterCall;
  const FreeWaterCalls& ids = kFreeWaterCalls.Column(FreeWaterForm::kBound);
  const bool open = OpenEquationBasis(w, m);
  if (open && LacksWater(w, m)) return RefuseWithoutWater(w, m);
  PhaseFractionsAndRequiredVF(m, w);  // 1, 2
  WaterMolarWeight(m, w, 3, 3);
  if (open) {
    OpenEquationBalances(m, w, 4, ids);  // 4 to 15
    if (RigorousMode(w, m)) {
      // Both branches use up numbers whichever one applies: 16 and 17 for the vaporization pair,
      // 18 and 19 for the Murphree pair. The vapour density is therefore always 20.
      if (VaporizationEfficiency(w, m)) {
        Liquid1Equilibrium(m, w, 4, ids(K::kBoundRigEquilibrium1a));  // 16
        WaterEquilibrium(m, w, 4, "Rig_Equilibrium2a");
      } else {
        Liquid1MurphreeEquilibrium(m, w, 4, ids(K::kBoundRigEquilibrium1b));  // 18
        WaterMurphreeEquilibrium(m, w, 4, "Rig_Equilibrium2b");
      }
      VapourMolarDensity(m, w, 4, "Rig_dens_mol_vap", ids(K::kRigDensMolVap));  // 20
      // The kBound rows serve statements placed differently from the shared walk; the plain rows
      // of the same property hold zero for this form.
      Liquid1MolarDensity(m, w, 4, "Rig_dens_mol_liq1", ids(K::kBoundRigDensMolLiq1));
      Liquid2MolarDensity(m, w, 4, "Rig_dens_mol_liq2", ids(K::kBoundRigDensMolLiq2));
      Liquid1DensityRelation(m, w, 4, "Rig_mole_dens_liq1");
      Liquid2DensityRelation(m, w, 4, "Rig_mole_dens_liq2");
      Liquid1MolarWeight(m, w, 4, "Rig_MW_liq1", ids(K::kRigMolWeightLiq1));  // 25
      VapourMolarWeight(m, w, 4, "Rig_MW_vap", ids(K::kRigMolWeightVap));
      VapourEnthalpy(m, w, 4, "Rig_enth_mol_vap", ids(K::kRigEnthMolVap));
      Liquid1Enthalpy(m, w, 4, "Rig_enth_mol_liq1", ids(K::kBoundRigEnthMolLiq1));
      Liquid2Enthalpy(m, w, 4, "Rig_enth_mol_liq2", ids(K::kRigEnthMolLiq2));
      Liquid1KValues(m, w, 4, "Rig_kvalues1", ids(K::kRigKValues1));  // 30
      WaterKValues(m, w, 4, "Rig_kvalues2", ids(K::kRigKValues2));
    } else {
      FreeWaterLocalGroup(m, w, 4, ids);  // 32 to 49
    }
    return;
  }
  PhaseFactorCalls(m, w, 4, ids(K::kProcEquilibrium5), ids(K::kProcEquilibrium6),
                   ids(K::kProcEquilibrium7));  // 50 to 53
  // The shared dispatch cannot be used here, because it reads the polymer switch and this form has
  // no polymer members. A basis outside these four gets no flash call, yet the properties below
  // are still stated.
  if (SwitchIs(w, m.FLASHBASIS, "ProcedurePH")) {
    // The statement is unnamed in this form, so its number from the table is passed as the label
    // in place of "Proc_flashPH".
    FlashPH(m, w, 4, ids.Site(K::kFlashPH).number, ids(K::kFlashPH));  // 54
  } else if (SwitchIs(w, m.FLASHBASIS, "ProcedurePV")) {
    EnthalpyBalance(m, w, 4);  // 55
    FlashPV(m, w, 4, ids(K::kFlashPV));
  } else if (SwitchIs(w, m.FLASHBASIS, "ProcedureTV")) {
    EnthalpyBalance(m, w, 4);  // 57
    FlashTV(m, w, 4, ids(K::kFlashTV));
  } else if (SwitchIs(w, m.FLASHBASIS, "Procedure")) {
    EnthalpyBalance(m, w, 4);                                      // 59
    FlashTP(m, w, 4, ids.Site(K::kFlash).number, ids(K::kFlash));  // 60
  }
  VapourMolarDensity(m, w, 4, "Proc_dens_mol_vap", ids(K::kProcDensMolVap));  // 61
  Liquid1MolarDensity(m, w, 4, "Proc_dens_mol_liq1", ids(K::kBoundProcDensMolLiq1));
  Liquid2MolarDensity(m, w, 4, "Proc_dens_mol_liq2", ids(K::kProcDensMolLiq2));
  Liquid1DensityRelation(m, w, 4, "Proc_mole_dens_liq1");
  Liquid2DensityRelation(m, w, 4, "Proc_mole_dens_liq2");
  Liquid1MolarWeight(m, w, 4, "Proc_MW_liq1", ids(K::kProcMolWeightLiq1));  // 66
  VapourMolarWeight(m, w, 4, "Proc_MW_vap", ids(K::kProcMolWeightVap));
  Liquid1KValues(m, w, 4, "Proc_kvalues1", ids(K::kProcKValues1));
  WaterKValues(m, w, 4, "Proc_kvalues2", ids(K::kProcKValues2));
}

KZ_DEFINE_FORM(PROPS_FLASH2W_EXT, FREE_WATER_FLASH)
