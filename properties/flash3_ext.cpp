/*
 * Gives the external-bound three-phase flash its numbered statement table and hands each stage of
 * the model to code shared with the other forms. The defaults, index sets and assignments are
 * forwarded with the object itself. The equations come from one pass of Flash3Statements, which
 * picks its branches by FLASHBASIS, rigour, damping and efficiency type, and looks up each
 * statement's number, name and call identifier in the table here. The table and that pass must
 * therefore agree on keys and liquids.
 */
#include "properties/flash3_ext.h"

#include "properties/flash3_assignments.h"
#include "properties/flash3_statements.h"

namespace {
using S = Flash3Statement;
// A row holds the key, the liquid (0 where the statement belongs to no single liquid), the number,
// the name and, for routine calls only, the call identifier. Key and liquid together select the
// row: the rigorous Murphree equilibrium of liquid 2 finds number 21, "Rig_Equilibrium2b". Names
// may repeat because alternative branches share them: "Equilibrium5" is 7 by the phase-factor
// routine, 11 smoothed and 54 in the procedure flash. Numbers 18 to 34 put the equilibria before
// the enthalpies, as BoundRigorousProperties does. Entropy and polymer keys have no rows, since
// the bound branches do not ask for them.
constexpr Flash3Row kRows[] = {
    {S::kPhaseFractions, 0, 1, "Phase_fractions"},
    {S::kRequiredVF, 0, 2, "Required_VF"},
    {S::kEnthalpyBalance, 0, 3, "Enth_constraint"},
    {S::kComponentBalances, 0, 4, "Comp_constraint"},
    {S::kSumBalance, 1, 5, "Equilibrium3"},
    {S::kSumBalance, 2, 6, "Equilibrium4"},
    {S::kLiquidFactor, 1, 7, "Equilibrium5", 88116696},
    {S::kLiquidFactor, 2, 8, "Equilibrium6", 88117304},
    {S::kVapourFactor, 0, 9, "Equilibrium7", 88117856},
    {S::kFactorIsOne, 0, 10, "Equilibrium8"},
    {S::kSmoothedLiquidFactor, 1, 11, "Equilibrium5"},
    {S::kSmoothedLiquidFactor, 2, 12, "Equilibrium6"},
    {S::kSmoothedVapourFactor, 0, 13, "Equilibrium7"},
    {S::kStabilityCheck, 0, 14, "Loc_flash3_par", 88123792},
    {S::kStabilityCheckDamped, 0, 15, "Loc_flash3_par", 88126360},
    {S::kLockIsZero, 1, 16, nullptr},
    {S::kLockIsZero, 2, 17, nullptr},
    {S::kEquilibrium, 1, 18, "Rig_Equilibrium1a", 88128072},
    {S::kEquilibrium, 2, 19, "Rig_Equilibrium2a", 88129104},
    {S::kMurphreeEquilibrium, 1, 20, "Rig_Equilibrium1b", 88130296},
    {S::kMurphreeEquilibrium, 2, 21, "Rig_Equilibrium2b", 88131416},
    {S::kVapourEnthalpy, 0, 22, "Rig_enth_mol_vap", 88132080},
    {S::kVapourDensity, 0, 23, "Rig_dens_mol_vap", 88132752},
    {S::kLiquidEnthalpy, 1, 24, "Rig_enth_mol_liq1", 88133424},
    {S::kLiquidDensity, 1, 25, "Rig_dens_mol_liq1", 88134112},
    {S::kMoleDensity, 1, 26, "Rig_mole_dens_liq1"},
    {S::kLiquidEnthalpy, 2, 27, "Rig_enth_mol_liq2", 88135280},
    {S::kLiquidDensity, 2, 28, "Rig_dens_mol_liq2", 88135952},
    {S::kMoleDensity, 2, 29, "Rig_mole_dens_liq2"},
    {S::kKValues, 1, 30, "Rig_kvalues1", 88137208},
    {S::kKValues, 2, 31, "Rig_kvalues2", 88137952},
    {S::kMolarWeight, 1, 32, "Rig_MW_liq1", 88138464},
    {S::kMolarWeight, 2, 33, "Rig_MW_liq2", 88138960},
    {S::kVapourMolarWeight, 0, 34, "Rig_MW_vap", 88139456},
    {S::kLocalParameters, 0, 35, "Loc_flash3_par", 88142152},
    {S::kLocalParametersDamped, 0, 36, "Loc_flash3_par", 88144720},
    {S::kLocalEquilibrium, 1, 37, "Loc_Equilibrium1a", 88145992},
    {S::kLocalEquilibrium, 2, 38, "Loc_Equilibrium2a", 88146992},
    {S::kLocalMurphreeEquilibrium, 1, 39, "Loc_Equilibrium1b", 88148312},
    {S::kLocalMurphreeEquilibrium, 2, 40, "Loc_Equilibrium2b", 88149432},
    {S::kLocalVapourEnthalpy, 0, 41, "Loc_enth_mol_vap", 88150224},
    {S::kLocalVapourDensity, 0, 42, "Loc_dens_mol_vap", 88150896},
    {S::kLocalLiquidEnthalpy, 1, 43, "Loc_enth_mol_liq1", 88151568},
    {S::kLocalMassDensity, 1, 44, "Loc_dens_mass_liq1", 88152176},
    {S::kLocalMolarWeight, 1, 45, "Loc_MW_liq1", 88152752},
    {S::kLocalMoleDensity, 1, 46, "Loc_mole_dens_liq1"},
    {S::kLocalLiquidEnthalpy, 2, 47, "Loc_enth_mol_liq2", 88153920},
    {S::kLocalMassDensity, 2, 48, "Loc_dens_mass_liq2", 88154584},
    {S::kLocalMolarWeight, 2, 49, "Loc_MW_liq2", 88155160},
    {S::kLocalMoleDensity, 2, 50, "Loc_mole_dens_liq2"},
    {S::kLocalVapourMolarWeight, 0, 51, "Loc_MW_vap", 88156192},
    {S::kLocalKValues, 1, 52, "Loc_kvalues1", 88156840},
    {S::kLocalKValues, 2, 53, "Loc_kvalues2", 88157504},
    {S::kProcLiquidFactor, 1, 54, "Equilibrium5", 88158232},
    {S::kProcLiquidFactor, 2, 55, "Equilibrium6", 88158840},
    {S::kProcVapourFactor, 0, 56, "Equilibrium7", 88159392},
    {S::kProcFactorIsOne, 0, 57, "Equilibrium8"},
    {S::kFlashPH, 0, 58, nullptr, 88161368},
    {S::kFlashPVBalance, 0, 59, "Enth_constraint"},
    {S::kFlashPV, 0, 60, "Proc_flashPV", 88164072},
    {S::kFlashTVBalance, 0, 61, "Enth_constraint"},
    {S::kFlashTV, 0, 62, "Proc_flashTV", 88166744},
    {S::kFlashBalance, 0, 63, "Enth_constraint"},
    {S::kFlash, 0, 64, nullptr, 88169416},
    {S::kProcVapourDensity, 0, 65, "Proc_dens_mol_vap", 88170176},
    {S::kProcLiquidDensity, 1, 66, "Proc_dens_mol_liq1", 88170848},
    {S::kProcMoleDensity, 1, 67, "Proc_mole_dens_liq1"},
    {S::kProcLiquidDensity, 2, 68, "Proc_dens_mol_liq2", 88172016},
    {S::kProcMoleDensity, 2, 69, "Proc_mole_dens_liq2"},
    {S::kProcMolarWeight, 1, 70, "Proc_MW_liq1", 88173040},
    {S::kProcMolarWeight, 2, 71, "Proc_MW_liq2", 88173536},
    {S::kProcVapourMolarWeight, 0, 72, "Proc_MW_vap", 88174032},
    {S::kProcKValues, 1, 73, "Proc_kvalues1", 88174760},
    {S::kProcKValues, 2, 74, "Proc_kvalues2", 88175504},
};
// Built at compile time from the rows above. Flash3Statements keeps only a reference to it, so it
// has to outlive each pass, which namespace scope ensures.
constexpr Flash3Sites kSites(kRows);
}  // namespace

// The text is a string literal, valid for the whole run and not to be freed; a tab parts the model
// name from the version.
const char* KZ_PROPS_FLASH3_EXT::KZ_ContainerId() { return "Model PROPS_FLASH3_EXT\tV7.2"; }

// X1, X2 and Y are the holder's arrays.
void KZ_PROPS_FLASH3_EXT::GlobalDefaults(Assigner& a) { Flash3GlobalDefaults(*this, a); }
void KZ_PROPS_FLASH3_EXT::IndexSets(Assigner& a) { Flash3IndexSets(*this, a); }
// States the assignments only; the equations come from EquationSection.
void KZ_PROPS_FLASH3_EXT::Statements(Assigner& a) { Flash3Assignments(*this, a); }

// The body is defined in this .cpp, so the instantiations for each walk type have to be made here
// too.
template <class Walk>
void KZ_PROPS_FLASH3_EXT::EquationSection(Walk& w) {
  // The form and walk types are deduced from the arguments, so the bound branches are chosen at
  // compile time. The temporary holds references only and lives until Equations() returns.
  Flash3Statements(*this, w, kSites).Equations();
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_FLASH3_EXT, KZ_GENERICMODEL)
