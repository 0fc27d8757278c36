/*
 * Binds the entropy form of the three-phase flash to the templates it shares with the plain form.
 * Assignments are the same as the plain model's, so the difference lies in the equations: the site
 * table adds an entropy balance and entropy rows for the vapour and both liquids along the
 * rigorous, polymer, local and procedure routes. Flash3Statements takes this table with the model
 * and a walker and produces the equation section. A change in the shared templates therefore
 * reaches both models, while a change to a row here affects this one alone.
 */
#include "properties/flash3_entr.h"

#include "properties/flash3_assignments.h"
#include "properties/flash3_statements.h"

namespace {
using S = Flash3Statement;
// Ordinals run from 1 to 109 without gap or repeat: the plain model's 92 rows in the same relative
// order, plus 17 for entropy. Each inserted row pushes the later ones on, so the same kind has
// different ordinals in the two models. kEnthalpyBalance moves from 3 to 4 behind the entropy
// balance, kLocalParameters from 45 to 51 after six insertions, and kFlash from 77 to 89 after
// twelve. Ordinals must therefore not be copied between the tables. A new row common to both forms
// needs an entry in each table, with the rows after it renumbered.
constexpr Flash3Row kRows[] = {
    {S::kPhaseFractions, 0, 1, "Phase_fractions"},
    {S::kRequiredVF, 0, 2, "Required_VF"},
    {S::kEntropyBalance, 0, 3, "Entr_constraint"},
    {S::kEnthalpyBalance, 0, 4, "Enth_constraint"},
    {S::kComponentBalances, 0, 5, "Comp_constraint"},
    {S::kSumBalance, 1, 6, "Equilibrium3"},
    {S::kSumBalance, 2, 7, "Equilibrium4"},
    {S::kLiquidFactor, 1, 8, "Equilibrium5", 88231072},
    {S::kLiquidFactor, 2, 9, "Equilibrium6", 88231680},
    {S::kVapourFactor, 0, 10, "Equilibrium7", 88232232},
    {S::kFactorIsOne, 0, 11, "Equilibrium8"},
    {S::kSmoothedLiquidFactor, 1, 12, "Equilibrium5"},
    {S::kSmoothedLiquidFactor, 2, 13, "Equilibrium6"},
    {S::kSmoothedVapourFactor, 0, 14, "Equilibrium7"},
    {S::kStabilityCheck, 0, 15, "Loc_flash3_par", 88238168},
    {S::kStabilityCheckDamped, 0, 16, "Loc_flash3_par", 88240736},
    {S::kLockIsZero, 1, 17, nullptr},
    {S::kLockIsZero, 2, 18, nullptr},
    {S::kVapourEnthalpy, 0, 19, "Rig_enth_mol_vap", 88241944},
    {S::kVapourEntropy, 0, 20, "Rig_entr_mol_vap", 88242616},
    {S::kVapourDensity, 0, 21, "Rig_dens_mol_vap", 88243288},
    {S::kMoleDensity, 1, 22, "Rig_mole_dens_liq1"},
    {S::kMoleDensity, 2, 23, "Rig_mole_dens_liq2"},
    {S::kMolarWeight, 1, 24, "Rig_MW_liq1", 88244800},
    {S::kMolarWeight, 2, 25, "Rig_MW_liq2", 88245296},
    {S::kVapourMolarWeight, 0, 26, "Rig_MW_vap", 88245792},
    {S::kLiquidEnthalpy, 1, 27, "Rig_enth_mol_liq1", 88246688},
    {S::kLiquidEntropy, 1, 28, "Rig_entr_mol_liq1", 88247384},
    {S::kLiquidDensity, 1, 29, "Rig_dens_mol_liq1", 88248056},
    {S::kLiquidEnthalpy, 2, 30, "Rig_enth_mol_liq2", 88248728},
    {S::kLiquidEntropy, 2, 31, "Rig_entr_mol_liq2", 88249400},
    {S::kLiquidDensity, 2, 32, "Rig_dens_mol_liq2", 88250048},
    {S::kKValues, 1, 33, "Rig_kvalues1", 88250776},
    {S::kKValues, 2, 34, "Rig_kvalues2", 88251520},
    {S::kEquilibrium, 1, 35, "Rig_Equilibrium1a", 88252712},
    {S::kEquilibrium, 2, 36, "Rig_Equilibrium2a", 88253744},
    {S::kMurphreeEquilibrium, 1, 37, "Rig_Equilibrium1b", 88254936},
    {S::kMurphreeEquilibrium, 2, 38, "Rig_Equilibrium2b", 88256056},
    {S::kPolymerEnthalpy, 1, 39, nullptr, 88257144},
    {S::kPolymerEntropy, 1, 40, nullptr, 88258080},
    {S::kPolymerDensity, 1, 41, nullptr, 88258992},
    {S::kPolymerEnthalpy, 2, 42, nullptr, 88259904},
    {S::kPolymerEntropy, 2, 43, nullptr, 88260816},
    {S::kPolymerDensity, 2, 44, nullptr, 88261704},
    {S::kPolymerKValues, 1, 45, nullptr, 88262688},
    {S::kPolymerKValues, 2, 46, nullptr, 88263688},
    {S::kPolymerEquilibrium, 1, 47, "Rig_Equilibrium1a", 88265080},
    {S::kPolymerEquilibrium, 2, 48, "Rig_Equilibrium2a", 88266360},
    {S::kPolymerMurphree, 1, 49, nullptr},
    {S::kPolymerMurphree, 2, 50, nullptr},
    {S::kLocalParameters, 0, 51, "Loc_flash3_par", 88270936},
    {S::kLocalParametersDamped, 0, 52, "Loc_flash3_par", 88273504},
    {S::kLocalEquilibrium, 1, 53, "Loc_Equilibrium1a", 88274824},
    {S::kLocalEquilibrium, 2, 54, "Loc_Equilibrium2a", 88275872},
    {S::kLocalMurphreeEquilibrium, 1, 55, "Loc_Equilibrium1b", 88277192},
    {S::kLocalMurphreeEquilibrium, 2, 56, "Loc_Equilibrium2b", 88278312},
    {S::kLiquidEntropyParameters, 1, 57, "Loc_entr_liq1_par", 88279040},
    {S::kLiquidEntropyParameters, 2, 58, "Loc_entr_liq2_par", 88279720},
    {S::kVapourEntropyParameters, 0, 59, "Loc_entr_vap_par", 88280400},
    {S::kLocalVapourEnthalpy, 0, 60, "Loc_enth_mol_vap", 88281128},
    {S::kLocalVapourEntropy, 0, 61, "Loc_entr_mol_vap", 88281912},
    {S::kLocalVapourDensity, 0, 62, "Loc_dens_mol_vap", 88282560},
    {S::kLocalLiquidEnthalpy, 1, 63, "Loc_enth_mol_liq1", 88283232},
    {S::kLocalLiquidEntropy, 1, 64, "Loc_entr_mol_liq1", 88284008},
    {S::kLocalMassDensity, 1, 65, "Loc_dens_mass_liq1", 88284576},
    {S::kLocalMolarWeight, 1, 66, "Loc_MW_liq1", 88285152},
    {S::kLocalMoleDensity, 1, 67, "Loc_mole_dens_liq1"},
    {S::kLocalLiquidEnthalpy, 2, 68, "Loc_enth_mol_liq2", 88286280},
    {S::kLocalLiquidEntropy, 2, 69, "Loc_entr_mol_liq2", 88286984},
    {S::kLocalMassDensity, 2, 70, "Loc_dens_mass_liq2", 88287552},
    {S::kLocalMolarWeight, 2, 71, "Loc_MW_liq2", 88288128},
    {S::kLocalMoleDensity, 2, 72, "Loc_mole_dens_liq2"},
    {S::kLocalVapourMolarWeight, 0, 73, "Loc_MW_vap", 88289200},
    {S::kLocalKValues, 1, 74, "Loc_kvalues1", 88289848},
    {S::kLocalKValues, 2, 75, "Loc_kvalues2", 88290512},
    {S::kProcLiquidFactor, 1, 76, "Equilibrium5", 88291240},
    {S::kProcLiquidFactor, 2, 77, "Equilibrium6", 88291848},
    {S::kProcVapourFactor, 0, 78, "Equilibrium7", 88292400},
    {S::kProcFactorIsOne, 0, 79, "Equilibrium8"},
    {S::kFlashPH, 0, 80, "Proc_flashPHKC", 88294536},
    {S::kFlashPHPolymer, 0, 81, "Proc_flashPHPol", 88296224},
    {S::kFlashPVBalance, 0, 82, "Enth_constraint"},
    {S::kFlashPV, 0, 83, "Proc_flashPVKC", 88299120},
    {S::kFlashPVPolymer, 0, 84, "Proc_flashPVPol", 88300720},
    {S::kFlashTVBalance, 0, 85, "Enth_constraint"},
    {S::kFlashTV, 0, 86, "Proc_flashTVKC", 88303600},
    {S::kFlashTVPolymer, 0, 87, "Proc_flashTVPol", 88305200},
    {S::kFlashBalance, 0, 88, "Enth_constraint"},
    {S::kFlash, 0, 89, "Proc_flashKC", 88308072},
    {S::kFlashPolymer, 0, 90, "Proc_flashPol", 88309672},
    {S::kProcLiquidDensity, 1, 91, "Proc_dens_mol_liq1", 88310632},
    {S::kProcKValues, 1, 92, "Proc_kvalues1", 88311384},
    {S::kProcLiquidEntropy, 1, 93, "Proc_entr_mol_liq1", 88312072},
    {S::kProcLiquidDensity, 2, 94, "Proc_dens_mol_liq2", 88312744},
    {S::kProcKValues, 2, 95, "Proc_kvalues2", 88313472},
    {S::kProcLiquidEntropy, 2, 96, "Proc_entr_mol_liq2", 88314184},
    {S::kProcPolymerDensity, 1, 97, nullptr, 88315200},
    {S::kProcPolymerKValues, 1, 98, nullptr, 88316208},
    {S::kProcPolymerEntropy, 1, 99, nullptr, 88317136},
    {S::kProcPolymerDensity, 2, 100, nullptr, 88318056},
    {S::kProcPolymerKValues, 2, 101, nullptr, 88319040},
    {S::kProcPolymerEntropy, 2, 102, nullptr, 88319984},
    {S::kProcVapourDensity, 0, 103, "Proc_dens_mol_vap", 88320656},
    {S::kProcMoleDensity, 1, 104, "Proc_mole_dens_liq1"},
    {S::kProcMoleDensity, 2, 105, "Proc_mole_dens_liq2"},
    {S::kProcVapourEntropy, 0, 106, "Proc_entr_mol_vap", 88322320},
    {S::kProcMolarWeight, 1, 107, "Proc_MW_liq1", 88322816},
    {S::kProcMolarWeight, 2, 108, "Proc_MW_liq2", 88323312},
    {S::kProcVapourMolarWeight, 0, 109, "Proc_MW_vap", 88323808},
};
// Evaluated at compile time from the table above. It is private to this source file, so the plain
// model's kSites, with its different ordinals, cannot be picked up here by mistake.
constexpr Flash3Sites kSites(kRows);
}  // namespace

// Follows the plain model's layout, name, tab, version, and differs in the name, which keeps the
// two models distinct by this text.
const char* KZ_PROPS_FLASH3_ENTR::KZ_ContainerId() { return "Model PROPS_FLASH3_ENTR\tV7.2"; }

// Handles the flash's own part through the shared helper first and then hands over to the base
// class; both steps belong to the override, since overriding replaces the base version.
void KZ_PROPS_FLASH3_ENTR::SetDims() {
  // Passes the concrete type, so the shared template can reach the members of this form directly.
  DimensionFlash3(*this);
  // The explicit qualifier is needed: a bare SetDims() would call this same function again and
  // never end.
  KZ_GENERICMODEL::SetDims();
}

// Ordinals 1 to 9, with no default added for entropy. Among them are the smoothing tolerance 1e-6
// at 2 and property mode "Rigorous" at 5, which the statements stage later copies into the model's
// own switches.
void KZ_PROPS_FLASH3_ENTR::GlobalDefaults(Assigner& a) { Flash3GlobalDefaults(*this, a); }
// Fills the single ordinal 10 between the global defaults and the statements, for the key
// components' index set.
void KZ_PROPS_FLASH3_ENTR::IndexSets(Assigner& a) { Flash3IndexSets(*this, a); }
// Starts at 11 and gives entropy no starting values or bounds. The equilibrium members take 29 to
// 36: the VFR bounds -1 and 1001 at 29 and 30, then a specify and a value step for each of EFF1,
// EFF2 and RESID. EFF1, for example, is specified at 31 and set to 1.0 at 32.
void KZ_PROPS_FLASH3_ENTR::Statements(Assigner& a) { Flash3Assignments(*this, a); }

// The walker type is left open, as in the plain model, and the definition has to precede any use
// that instantiates it in this source file.
template <class Walk>
void KZ_PROPS_FLASH3_ENTR::EquationSection(Walk& w) {
  // The statement logic is shared, so this model's own numbering enters through kSites; a kind the
  // shared code emits here must agree with its row in that table.
  Flash3Statements(*this, w, kSites).Equations();
}

// Names the class and then its base, the same base that SetDims calls, so the two must be changed
// together.
KZ_DEFINE_PROTOCOL(KZ_PROPS_FLASH3_ENTR, KZ_GENERICMODEL)
