/*
 * Binds the plain three-phase flash model to logic it shares with its sibling forms. The
 * assignments forward to templates in flash3_assignments.h, which receive this object and number
 * their work from 1 upward in three stages: global defaults, index sets, statements. The equations
 * come from Flash3Statements, which is given the model, a walker and this file's site table. The
 * table is what this file adds of its own: it gives the shared statement kinds their ordinals and
 * names in this model. Equation ordinals are a separate count from the assignment ordinals, though
 * both start at 1.
 */
#include "properties/flash3.h"

#include "properties/flash3_assignments.h"
#include "properties/flash3_statements.h"

namespace {
using S = Flash3Statement;
// A row holds a statement kind, a phase index, an ordinal, a name and, on some rows, one further
// number. The index is 1 or 2 for a statement written once per liquid, and 0 where the row is not
// tied to one liquid. Ordinals run from 1 to 92 without gap or repeat, so a row inserted in the
// middle shifts all later ones. The name is not a key: "Equilibrium5" stands at 7, 11 and 64, and
// only kind plus index tells those rows apart. It may also be null, as for both kLockIsZero rows.
constexpr Flash3Row kRows[] = {
    {S::kPhaseFractions, 0, 1, "Phase_fractions"},
    {S::kRequiredVF, 0, 2, "Required_VF"},
    {S::kEnthalpyBalance, 0, 3, "Enth_constraint"},
    {S::kComponentBalances, 0, 4, "Comp_constraint"},
    {S::kSumBalance, 1, 5, "Equilibrium3"},
    {S::kSumBalance, 2, 6, "Equilibrium4"},
    {S::kLiquidFactor, 1, 7, "Equilibrium5", 87991056},
    {S::kLiquidFactor, 2, 8, "Equilibrium6", 87991664},
    {S::kVapourFactor, 0, 9, "Equilibrium7", 87992216},
    {S::kFactorIsOne, 0, 10, "Equilibrium8"},
    {S::kSmoothedLiquidFactor, 1, 11, "Equilibrium5"},
    {S::kSmoothedLiquidFactor, 2, 12, "Equilibrium6"},
    {S::kSmoothedVapourFactor, 0, 13, "Equilibrium7"},
    {S::kStabilityCheck, 0, 14, "Loc_flash3_par", 87998152},
    {S::kStabilityCheckDamped, 0, 15, "Loc_flash3_par", 88000720},
    {S::kLockIsZero, 1, 16, nullptr},
    {S::kLockIsZero, 2, 17, nullptr},
    {S::kVapourEnthalpy, 0, 18, "Rig_enth_mol_vap", 88001928},
    {S::kVapourDensity, 0, 19, "Rig_dens_mol_vap", 88002600},
    {S::kMoleDensity, 1, 20, "Rig_mole_dens_liq1"},
    {S::kMoleDensity, 2, 21, "Rig_mole_dens_liq2"},
    {S::kMolarWeight, 1, 22, "Rig_MW_liq1", 88004104},
    {S::kMolarWeight, 2, 23, "Rig_MW_liq2", 88004600},
    {S::kVapourMolarWeight, 0, 24, "Rig_MW_vap", 88005096},
    {S::kLiquidEnthalpy, 1, 25, "Rig_enth_mol_liq1", 88005920},
    {S::kLiquidDensity, 1, 26, "Rig_dens_mol_liq1", 88006616},
    {S::kLiquidEnthalpy, 2, 27, "Rig_enth_mol_liq2", 88007288},
    {S::kLiquidDensity, 2, 28, "Rig_dens_mol_liq2", 88007960},
    {S::kKValues, 1, 29, "Rig_kvalues1", 88008688},
    {S::kKValues, 2, 30, "Rig_kvalues2", 88009448},
    {S::kEquilibrium, 1, 31, "Rig_Equilibrium1a", 88010640},
    {S::kEquilibrium, 2, 32, "Rig_Equilibrium2a", 88011672},
    {S::kMurphreeEquilibrium, 1, 33, "Rig_Equilibrium1b", 88012864},
    {S::kMurphreeEquilibrium, 2, 34, "Rig_Equilibrium2b", 88013984},
    {S::kPolymerEnthalpy, 1, 35, nullptr, 88014992},
    {S::kPolymerDensity, 1, 36, nullptr, 88015928},
    {S::kPolymerEnthalpy, 2, 37, nullptr, 88016840},
    {S::kPolymerDensity, 2, 38, nullptr, 88017752},
    {S::kPolymerKValues, 1, 39, nullptr, 88018736},
    {S::kPolymerKValues, 2, 40, nullptr, 88019752},
    {S::kPolymerEquilibrium, 1, 41, "Rig_Equilibrium1a", 88021144},
    {S::kPolymerEquilibrium, 2, 42, "Rig_Equilibrium2a", 88022376},
    {S::kPolymerMurphree, 1, 43, nullptr},
    {S::kPolymerMurphree, 2, 44, nullptr},
    {S::kLocalParameters, 0, 45, "Loc_flash3_par", 88026952},
    {S::kLocalParametersDamped, 0, 46, "Loc_flash3_par", 88029520},
    {S::kLocalEquilibrium, 1, 47, "Loc_Equilibrium1a", 88030792},
    {S::kLocalEquilibrium, 2, 48, "Loc_Equilibrium2a", 88031848},
    {S::kLocalMurphreeEquilibrium, 1, 49, "Loc_Equilibrium1b", 88033168},
    {S::kLocalMurphreeEquilibrium, 2, 50, "Loc_Equilibrium2b", 88034288},
    {S::kLocalVapourEnthalpy, 0, 51, "Loc_enth_mol_vap", 88035080},
    {S::kLocalVapourDensity, 0, 52, "Loc_dens_mol_vap", 88035760},
    {S::kLocalLiquidEnthalpy, 1, 53, "Loc_enth_mol_liq1", 88036432},
    {S::kLocalMassDensity, 1, 54, "Loc_dens_mass_liq1", 88037000},
    {S::kLocalMolarWeight, 1, 55, "Loc_MW_liq1", 88037576},
    {S::kLocalMoleDensity, 1, 56, "Loc_mole_dens_liq1"},
    {S::kLocalLiquidEnthalpy, 2, 57, "Loc_enth_mol_liq2", 88038744},
    {S::kLocalMassDensity, 2, 58, "Loc_dens_mass_liq2", 88039408},
    {S::kLocalMolarWeight, 2, 59, "Loc_MW_liq2", 88039984},
    {S::kLocalMoleDensity, 2, 60, "Loc_mole_dens_liq2"},
    {S::kLocalVapourMolarWeight, 0, 61, "Loc_MW_vap", 88041016},
    {S::kLocalKValues, 1, 62, "Loc_kvalues1", 88041664},
    {S::kLocalKValues, 2, 63, "Loc_kvalues2", 88042328},
    {S::kProcLiquidFactor, 1, 64, "Equilibrium5", 88043056},
    {S::kProcLiquidFactor, 2, 65, "Equilibrium6", 88043664},
    {S::kProcVapourFactor, 0, 66, "Equilibrium7", 88044216},
    {S::kProcFactorIsOne, 0, 67, "Equilibrium8"},
    {S::kFlashPH, 0, 68, "Proc_flashPHKC", 88046344},
    {S::kFlashPHPolymer, 0, 69, "Proc_flashPHPol", 88048040},
    {S::kFlashPVBalance, 0, 70, "Enth_constraint"},
    {S::kFlashPV, 0, 71, "Proc_flashPVKC", 88050936},
    {S::kFlashPVPolymer, 0, 72, "Proc_flashPVPol", 88052536},
    {S::kFlashTVBalance, 0, 73, "Enth_constraint"},
    {S::kFlashTV, 0, 74, "Proc_flashTVKC", 88055408},
    {S::kFlashTVPolymer, 0, 75, "Proc_flashTVPol", 88057008},
    {S::kFlashBalance, 0, 76, "Enth_constraint"},
    {S::kFlash, 0, 77, "Proc_flashKC", 88059880},
    {S::kFlashPolymer, 0, 78, "Proc_flashPol", 88061480},
    {S::kProcLiquidDensity, 1, 79, "Proc_dens_mol_liq1", 88062440},
    {S::kProcKValues, 1, 80, "Proc_kvalues1", 88063192},
    {S::kProcLiquidDensity, 2, 81, "Proc_dens_mol_liq2", 88063880},
    {S::kProcKValues, 2, 82, "Proc_kvalues2", 88064608},
    {S::kProcPolymerDensity, 1, 83, nullptr, 88065640},
    {S::kProcPolymerKValues, 1, 84, nullptr, 88066648},
    {S::kProcPolymerDensity, 2, 85, nullptr, 88067576},
    {S::kProcPolymerKValues, 2, 86, nullptr, 88068560},
    {S::kProcVapourDensity, 0, 87, "Proc_dens_mol_vap", 88069248},
    {S::kProcMoleDensity, 1, 88, "Proc_mole_dens_liq1"},
    {S::kProcMoleDensity, 2, 89, "Proc_mole_dens_liq2"},
    {S::kProcMolarWeight, 1, 90, "Proc_MW_liq1", 88070808},
    {S::kProcMolarWeight, 2, 91, "Proc_MW_liq2", 88071304},
    {S::kProcVapourMolarWeight, 0, 92, "Proc_MW_vap", 88071800},
};
// Built from the table at compile time, so kRows must stay above it and hold constant expressions.
// The unnamed namespace lets the entropy model use the same two names for its own table without a
// clash.
constexpr Flash3Sites kSites(kRows);
}  // namespace

// Name and version are parted by a tab inside one string literal; the storage is static, so a
// caller must not free it.
const char* KZ_PROPS_FLASH3::KZ_ContainerId() { return "Model PROPS_FLASH3\tV7.2"; }

// Takes ordinals 1 to 9: five for the switch globals, then the limit globals from 6.
void KZ_PROPS_FLASH3::GlobalDefaults(Assigner& a) { Flash3GlobalDefaults(*this, a); }
// Uses ordinal 10, a literal in the shared template, so a tenth global default would collide with
// it unless this start and the next stage's 11 both move.
void KZ_PROPS_FLASH3::IndexSets(Assigner& a) { Flash3IndexSets(*this, a); }
// Runs on from ordinal 11. In this form PROPMODE is 11, EFFTYPE 12, the switches and key
// components 13 to 19, VALIDPHASES 20, the T and P bounds 21 to 24 and the four even compositions
// 25 to 28. POLYMERPROP gets its "No" at 37, ahead of the rule at 38 that tests it.
void KZ_PROPS_FLASH3::Statements(Assigner& a) { Flash3Assignments(*this, a); }

// A template over the walker, so one equation list can serve different kinds of walk. Its body is
// visible in this source file alone, so the instantiations must be made here.
template <class Walk>
void KZ_PROPS_FLASH3::EquationSection(Walk& w) {
  // The model supplies the variables and kSites the numbering; passing another form's sites would
  // put wrong ordinals on the equations.
  Flash3Statements(*this, w, kSites).Equations();
}

// Kept last so that the template body above is already defined where the macro expands.
KZ_DEFINE_PROTOCOL(KZ_PROPS_FLASH3, KZ_GENERICMODEL)
