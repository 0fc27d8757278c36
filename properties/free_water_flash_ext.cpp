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
  const bool open = OpenEquationBasis(w, *this);
  if (open && LacksWater(w, *this)) return RefuseWithoutWater(w, *this);
  PhaseFractionsAndRequiredVF(*this, w);  // 1, 2
  WaterMolarWeight(*this, w, 3, 3);
  if (open) {
    OpenEquationBalances(*this, w, 4, {88474408, 88475016, 88475568});  // 4 to 15
    if (RigorousMode(w, *this)) {
      if (VaporizationEfficiency(w, *this)) {
        Liquid1Equilibrium(*this, w, 4, 88479936);  // 16
        WaterEquilibrium(*this, w, 4, "Rig_Equilibrium2a");
      } else {
        Liquid1MurphreeEquilibrium(*this, w, 4, 88481480);  // 18
        WaterMurphreeEquilibrium(*this, w, 4, "Rig_Equilibrium2b");
      }
      VapourMolarDensity(*this, w, 4, "Rig_dens_mol_vap", 88482952);  // 20
      Liquid1MolarDensity(*this, w, 4, "Rig_dens_mol_liq1", 88483624);
      Liquid2MolarDensity(*this, w, 4, "Rig_dens_mol_liq2", 88484208);
      Liquid1DensityRelation(*this, w, 4, "Rig_mole_dens_liq1");
      Liquid2DensityRelation(*this, w, 4, "Rig_mole_dens_liq2");
      Liquid1MolarWeight(*this, w, 4, "Rig_MW_liq1", 88485712);  // 25
      VapourMolarWeight(*this, w, 4, "Rig_MW_vap", 88486208);
      VapourEnthalpy(*this, w, 4, "Rig_enth_mol_vap", 88486880);
      Liquid1Enthalpy(*this, w, 4, "Rig_enth_mol_liq1", 88487624);
      Liquid2Enthalpy(*this, w, 4, "Rig_enth_mol_liq2", 88488208);
      Liquid1KValues(*this, w, 4, "Rig_kvalues1", 88488936);  // 30
      WaterKValues(*this, w, 4, "Rig_kvalues2", 88489776);
    } else {
      FreeWaterLocalGroup(*this, w, 4,  // 32 to 49
                          {.equilibrium1a = 88491024,
                           .equilibrium1b = 88492768,
                           .parameters = 88495432,
                           .vapourEnthalpy = 88496184,
                           .vapourDensity = 88496856,
                           .liquids = {88497528, 88498136, 88498712, 88499792, 88500448},
                           .vapourMolarWeight = 88501480,
                           .liquid1KValues = 88502128,
                           .waterKValues = 88503088});
    }
    return;
  }
  PhaseFactorCalls(*this, w, 4, {88503800, 88504408, 88504960});  // 50 to 53
  if (SwitchIs(w, FLASHBASIS, "ProcedurePH")) {
    FlashPH(*this, w, 4, 54, 88506744);
  } else if (SwitchIs(w, FLASHBASIS, "ProcedurePV")) {
    EnthalpyBalance(*this, w, 4);  // 55
    FlashPV(*this, w, 4, 88509264);
  } else if (SwitchIs(w, FLASHBASIS, "ProcedureTV")) {
    EnthalpyBalance(*this, w, 4);  // 57
    FlashTV(*this, w, 4, 88511760);
  } else if (SwitchIs(w, FLASHBASIS, "Procedure")) {
    EnthalpyBalance(*this, w, 4);  // 59
    FlashTP(*this, w, 4, 60, 88514256);
  }
  VapourMolarDensity(*this, w, 4, "Proc_dens_mol_vap", 88515032);  // 61
  Liquid1MolarDensity(*this, w, 4, "Proc_dens_mol_liq1", 88515704);
  Liquid2MolarDensity(*this, w, 4, "Proc_dens_mol_liq2", 88516288);
  Liquid1DensityRelation(*this, w, 4, "Proc_mole_dens_liq1");
  Liquid2DensityRelation(*this, w, 4, "Proc_mole_dens_liq2");
  Liquid1MolarWeight(*this, w, 4, "Proc_MW_liq1", 88517808);  // 66
  VapourMolarWeight(*this, w, 4, "Proc_MW_vap", 88518304);
  Liquid1KValues(*this, w, 4, "Proc_kvalues1", 88519032);
  WaterKValues(*this, w, 4, "Proc_kvalues2", 88519872);
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_FLASH2W_EXT, KZ_GENERICMODEL)
