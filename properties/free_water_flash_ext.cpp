#include "properties/free_water_flash_ext.h"

#include "properties/free_water_flash_statements.h"

const char* KZ_PROPS_FLASH2W_EXT::KZ_ContainerId() { return "Model PROPS_FLASH2W_EXT\tV7.2"; }

void KZ_PROPS_FLASH2W_EXT::GlobalDefaults(Assigner& a) { FreeWaterFlashGlobalDefaults(*this, a); }
void KZ_PROPS_FLASH2W_EXT::Statements(Assigner& a) { FreeWaterFlashStatements(*this, a); }

// The plain form's statements in an order of its own, without the polymer
// forms, with its own numbers and call identifiers: the equilibrium first in
// the rigorous mode, the liquid-1 density before the other properties after
// a procedure flash, and the PH and plain flashes unnamed.
template <class Walk>
void KZ_PROPS_FLASH2W_EXT::EquationSection(Walk& w) {
  using K = FreeWaterCall;
  const FreeWaterCalls& ids = kFreeWaterCalls.Column(FreeWaterForm::kBound);
  const bool open = OpenEquationBasis(w, *this);
  if (open && LacksWater(w, *this)) return RefuseWithoutWater(w, *this);
  PhaseFractionsAndRequiredVF(*this, w);  // 1, 2
  WaterMolarWeight(*this, w, 3, 3);
  if (open) {
    OpenEquationBalances(*this, w, 4, ids);  // 4 to 15
    if (RigorousMode(w, *this)) {
      if (VaporizationEfficiency(w, *this)) {
        Liquid1Equilibrium(*this, w, 4, ids(K::kBoundRigEquilibrium1a));  // 16
        WaterEquilibrium(*this, w, 4, "Rig_Equilibrium2a");
      } else {
        Liquid1MurphreeEquilibrium(*this, w, 4, ids(K::kBoundRigEquilibrium1b));  // 18
        WaterMurphreeEquilibrium(*this, w, 4, "Rig_Equilibrium2b");
      }
      VapourMolarDensity(*this, w, 4, "Rig_dens_mol_vap", ids(K::kRigDensMolVap));  // 20
      Liquid1MolarDensity(*this, w, 4, "Rig_dens_mol_liq1", ids(K::kBoundRigDensMolLiq1));
      Liquid2MolarDensity(*this, w, 4, "Rig_dens_mol_liq2", ids(K::kBoundRigDensMolLiq2));
      Liquid1DensityRelation(*this, w, 4, "Rig_mole_dens_liq1");
      Liquid2DensityRelation(*this, w, 4, "Rig_mole_dens_liq2");
      Liquid1MolarWeight(*this, w, 4, "Rig_MW_liq1", ids(K::kRigMolWeightLiq1));  // 25
      VapourMolarWeight(*this, w, 4, "Rig_MW_vap", ids(K::kRigMolWeightVap));
      VapourEnthalpy(*this, w, 4, "Rig_enth_mol_vap", ids(K::kRigEnthMolVap));
      Liquid1Enthalpy(*this, w, 4, "Rig_enth_mol_liq1", ids(K::kBoundRigEnthMolLiq1));
      Liquid2Enthalpy(*this, w, 4, "Rig_enth_mol_liq2", ids(K::kRigEnthMolLiq2));
      Liquid1KValues(*this, w, 4, "Rig_kvalues1", ids(K::kRigKValues1));  // 30
      WaterKValues(*this, w, 4, "Rig_kvalues2", ids(K::kRigKValues2));
    } else {
      FreeWaterLocalGroup(*this, w, 4, ids);  // 32 to 49
    }
    return;
  }
  PhaseFactorCalls(*this, w, 4, ids(K::kProcEquilibrium5), ids(K::kProcEquilibrium6),
                   ids(K::kProcEquilibrium7));  // 50 to 53
  if (SwitchIs(w, FLASHBASIS, "ProcedurePH")) {
    FlashPH(*this, w, 4, ids.Site(K::kFlashPH).number, ids(K::kFlashPH));  // 54
  } else if (SwitchIs(w, FLASHBASIS, "ProcedurePV")) {
    EnthalpyBalance(*this, w, 4);  // 55
    FlashPV(*this, w, 4, ids(K::kFlashPV));
  } else if (SwitchIs(w, FLASHBASIS, "ProcedureTV")) {
    EnthalpyBalance(*this, w, 4);  // 57
    FlashTV(*this, w, 4, ids(K::kFlashTV));
  } else if (SwitchIs(w, FLASHBASIS, "Procedure")) {
    EnthalpyBalance(*this, w, 4);  // 59
    FlashTP(*this, w, 4, ids.Site(K::kFlash).number, ids(K::kFlash));  // 60
  }
  VapourMolarDensity(*this, w, 4, "Proc_dens_mol_vap", ids(K::kProcDensMolVap));  // 61
  Liquid1MolarDensity(*this, w, 4, "Proc_dens_mol_liq1", ids(K::kBoundProcDensMolLiq1));
  Liquid2MolarDensity(*this, w, 4, "Proc_dens_mol_liq2", ids(K::kProcDensMolLiq2));
  Liquid1DensityRelation(*this, w, 4, "Proc_mole_dens_liq1");
  Liquid2DensityRelation(*this, w, 4, "Proc_mole_dens_liq2");
  Liquid1MolarWeight(*this, w, 4, "Proc_MW_liq1", ids(K::kProcMolWeightLiq1));  // 66
  VapourMolarWeight(*this, w, 4, "Proc_MW_vap", ids(K::kProcMolWeightVap));
  Liquid1KValues(*this, w, 4, "Proc_kvalues1", ids(K::kProcKValues1));
  WaterKValues(*this, w, 4, "Proc_kvalues2", ids(K::kProcKValues2));
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_FLASH2W_EXT, KZ_GENERICMODEL)
