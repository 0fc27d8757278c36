// The three-phase flash with entropy through its factory and the driver: its
// 68 members, the plain flash's assignments, the entropy balance alone in its
// block, the entropy statements where they stand in each branch, and every
// other statement handing over what the plain flash's does.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kz_agreement.h"
#include "support/flash_switches.h"
#include "support/property_session.h"
#include "support/test_helpers.h"

namespace {

using Lines = std::vector<std::string>;

// The names of a session's equations, in order, without their output numbers.
Lines EntropyStatementNames(const PropertySession& s) {
  Lines names;
  for (const std::string& line : s.Written()) names.push_back(line.substr(0, line.find_first_of("[,")));
  return names;
}
// How many of `names` follow the last of `after`.
size_t CountAfter(const Lines& names, const std::string& after) {
  auto last = std::find(names.rbegin(), names.rend(), after);
  return last == names.rend() ? 0 : static_cast<size_t>(last - names.rbegin());
}

// ------------------------------------------------------------ the driver

TEST(Flash3EntrDriver, TheEntropiesStandAmongThePlainFlashsMembersAndItsBalanceAloneInItsBlock) {
  int exitCode = -1;
  const Lines transcript = RunDriver("PROPS_FLASH3_ENTR --set ComponentList=A,B,C", &exitCode);
  EXPECT_EQ(exitCode, 0);

  const Lines members = Section(transcript, "Members:");
  const Lines plain = Section(RunDriver("PROPS_FLASH3 --set ComponentList=A,B,C"), "Members:");
  ASSERT_EQ(members.size(), 1u + 68);
  auto at = [&](const char* name) {
    return std::find(members.begin(), members.end(), std::string("  ") + name + "  (none)  direction 0") -
           members.begin();
  };
  const Lines entropies = {"  S  (none)  direction 0", "  SL1  (none)  direction 0", "  SL2  (none)  direction 0",
                           "  SV  (none)  direction 0"};
  EXPECT_EQ(Lines(members.begin() + at("VFR") + 1, members.begin() + at("VFR") + 5), entropies);
  EXPECT_EQ(at("H"), at("VFR") + 5);
  const Lines handles = {"  DSID_ENTR_VAP  (none)  direction 0", "  DSID_ENTR_LIQ1  (none)  direction 0",
                         "  DSID_ENTR_LIQ2  (none)  direction 0"};
  EXPECT_EQ(Lines(members.begin() + at("DSID") + 1, members.begin() + at("DSID") + 4), handles);
  EXPECT_EQ(at("POLYMERPROP"), at("DSID") + 4);
  Lines others = members;
  for (const Lines& added : {entropies, handles})
    for (const std::string& line : added) others.erase(std::find(others.begin(), others.end(), line));
  EXPECT_EQ(others, plain);

  // The same ordinals and values as the plain flash, ordinal 10 in both passes.
  EXPECT_EQ(Section(transcript, "Assignments:"),
            Section(RunDriver("PROPS_FLASH3 --set ComponentList=A,B,C"), "Assignments:"));

  const Lines equations = Section(transcript, "Equations:");
  const std::string balance =
      "  \"Entr_constraint\", block 3: opMinus S opPlus opPlus opTimes VF SV opTimes LF1 SL1 opTimes LF2 SL2";
  ASSERT_GT(equations.size(), 3u);
  EXPECT_EQ(equations[2], balance);
  EXPECT_EQ(std::count_if(equations.begin(), equations.end(),
                          [](const std::string& line) { return line.find(", block 3:") != std::string::npos; }),
            1);
}

// The local fits of the entropy sets follow the equilibria and precede the
// vapour's enthalpy; each liquid's entropy evaluator takes T, its
// composition and its own handle: no pressure, no liquid number.
TEST(Flash3EntrDriver, TheLocalEntropySetsAreFittedAfterTheEquilibriaAndEvaluatedOnTheirOwnHandles) {
  const Lines equations = Section(
      RunDriver("--calls PROPS_FLASH3_ENTR --set ComponentList=A,B,C --set GLOBALPROPMODE=Local"), "Equations:");
  Lines names;
  for (const std::string& line : equations) names.push_back(line.substr(3, line.find('"', 3) - 3));
  const auto last = std::find(names.rbegin(), names.rend(), "Loc_Equilibrium2a").base();
  const Lines fits = {"Loc_entr_liq1_par", "Loc_entr_liq2_par", "Loc_entr_vap_par", "Loc_enth_mol_vap"};
  EXPECT_EQ(Lines(last, last + 4), fits);
  const std::string fitted =
      "  \"Loc_entr_liq1_par\", block 4: CALL KZProc_PLIQ_ENTR_PAR: \"Loc_entr_liq1_par[1]\"  "
      "mode 5, call id 88279040, flag 1: T P X1(A) X1(B) X1(C) -> DSID_ENTR_LIQ1";
  EXPECT_EQ(equations[last - names.begin()], fitted);
  const std::string evaluated =
      "  \"Loc_entr_mol_liq1\", block 4: CALL KZProc_PENTR_MOL_LIQL: \"Loc_entr_mol_liq1[1]\"  mode 0, call id "
      "88284008, flag 0: T X1(A) X1(B) X1(C) DSID_ENTR_LIQ1 -> SL1";
  EXPECT_NE(std::find(equations.begin(), equations.end(), evaluated), equations.end());
}

// ------------------------------------------------------------ equations

// The property branch, after the phase factors: 17 + 4n equations with the
// stability check, 16 + 4n without it, 20 + 4n in local mode.
TEST(Flash3EntrEquations, ThePropertyBranchAddsTheEntropiesToThePlainFlashsCounts) {
  struct Case {
    PropertySettings settings;
    size_t count;
  };
  for (const Case& c : {Case{{}, 29}, Case{{{"GLOBALLLSTABILITYCHECK", "Off"}}, 28}, Case{{{"POLYMERPROP", "Yes"}}, 28},
                        Case{{{"GLOBALPROPMODE", "Local"}}, 32}}) {
    PropertySession s("PROPS_FLASH3_ENTR", {"A", "B", "C"});
    ASSERT_TRUE(s.SetUp(c.settings));
    EXPECT_EQ(CountAfter(EntropyStatementNames(s), "Equilibrium8"), c.count) << ::testing::PrintToString(c.settings);
  }
}

// The procedure flash with the polymer forms: the liquids' calls unnamed
// and numbered as this flash numbers them, the vapour's entropy between the
// density relations and the molar weights; the PH flash balances no enthalpy.
TEST(Flash3EntrEquations, TheProcedureFlashStatesEachPhasesEntropyAfterItsDensity) {
  PropertySession polymer("PROPS_FLASH3_ENTR", {"A"});
  ASSERT_TRUE(polymer.sheet.SetComponentOption(polymer.model, "SEGMENTS", KZ_StrSetValue("S1\"")));
  ASSERT_TRUE(polymer.SetUp({{"GLOBALFLASHBASIS", "Procedure"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1"}}));
  const Lines names = EntropyStatementNames(polymer);
  const Lines tail = {"KZ_Eqn97",
                      "KZ_Eqn98",
                      "KZ_Eqn99",
                      "KZ_Eqn100",
                      "KZ_Eqn101",
                      "KZ_Eqn102",
                      "Proc_dens_mol_vap",
                      "Proc_mole_dens_liq1",
                      "Proc_mole_dens_liq2",
                      "Proc_entr_mol_vap",
                      "Proc_MW_liq1",
                      "Proc_MW_liq2",
                      "Proc_MW_vap"};
  ASSERT_GE(names.size(), tail.size());
  EXPECT_EQ(Lines(names.end() - tail.size(), names.end()), tail);
  const Lines calls = CallLines(*polymer.model);
  EXPECT_NE(std::find(calls.begin(), calls.end(),
                      "KZ_Eqn102 mode 0 id 88319984 flag 0: T P X2(A) ZMOMC SFLOWC(S1) SMOMC -> SL2"),
            calls.end());

  PropertySession ph("PROPS_FLASH3_ENTR", {"A"});
  ASSERT_TRUE(ph.SetUp({{"GLOBALFLASHBASIS", "ProcedurePH"}}));
  const Lines phNames = EntropyStatementNames(ph);
  EXPECT_EQ(std::count(phNames.begin(), phNames.end(), "Enth_constraint"), 0);
  EXPECT_EQ(std::count(phNames.begin(), phNames.end(), "Entr_constraint"), 1);
}

// Every flash basis, property mode, polymer switch, efficiency type,
// stability check and damping switch, with 0, 1 and 3 components: the plain
// flash's counts with the entropy balance and the entropy statements of the
// branch, the same in both passes, equation by equation.
TEST(Flash3EntrEquations, BothPassesAgreeUnderEverySwitch) {
  for (const char* basis : {"Equation", "SmoothEquation", "Procedure", "ProcedurePH", "ProcedurePV", "ProcedureTV"})
    ForEverySwitch([&](const std::vector<std::string>& components, const FlashSwitches& switches) {
      for (const char* check : {"On", "Off"}) {
        const std::string where = std::string(basis) + ", " + switches.Describe(components.size()) + ", check " + check;
        PropertySession s("PROPS_FLASH3_ENTR", components);
        ASSERT_TRUE(s.sheet.SetComponentOption(s.model, "SEGMENTS", KZ_StrSetValue("S1\"S2\"")));
        PropertySettings settings = switches.Under(basis);
        settings.push_back({"LLSTABILITYCHECK", check});
        settings.push_back({"SEGMENTS", "S1,S2"});
        ASSERT_TRUE(s.SetUp(settings)) << where;
        const int n = static_cast<int>(components.size());
        const bool procedure = std::string(basis).rfind("Procedure", 0) == 0;
        const bool local = std::string(switches.mode) != "Rigorous";
        const bool checked = std::string(switches.polymer) == "No" && std::string(check) == "On";
        const int branch = local ? 20 : checked ? 17 : 16;
        const int balances = std::string(basis) == "Equation" ? n + 10 : n + 9;
        EXPECT_EQ(s.Equations(), procedure ? 5 * n + 24 : balances + branch + 4 * n) << where;
        auto agreement = host::CheckPassAgreement(*s.model);
        EXPECT_TRUE(agreement.Agrees()) << where << "\n" << agreement.Report();
      }
    });
}

// The entropy flash's statements that the plain flash lacks, and the names
// of its unnamed statements as the plain flash numbers them.
const std::set<std::string> kEntropyStatements = {
    "Entr_constraint",   "Rig_entr_mol_vap",  "Rig_entr_mol_liq1",  "Rig_entr_mol_liq2",  "KZ_Eqn40",
    "KZ_Eqn43",          "Loc_entr_liq1_par", "Loc_entr_liq2_par",  "Loc_entr_vap_par",   "Loc_entr_mol_vap",
    "Loc_entr_mol_liq1", "Loc_entr_mol_liq2", "Proc_entr_mol_liq1", "Proc_entr_mol_liq2", "KZ_Eqn99",
    "KZ_Eqn102",         "Proc_entr_mol_vap"};
const std::map<std::string, std::string> kPlainNumbers = {
    {"KZ_Eqn17", "KZ_Eqn16"},  {"KZ_Eqn18", "KZ_Eqn17"}, {"KZ_Eqn39", "KZ_Eqn35"}, {"KZ_Eqn41", "KZ_Eqn36"},
    {"KZ_Eqn42", "KZ_Eqn37"},  {"KZ_Eqn44", "KZ_Eqn38"}, {"KZ_Eqn45", "KZ_Eqn39"}, {"KZ_Eqn46", "KZ_Eqn40"},
    {"KZ_Eqn49", "KZ_Eqn43"},  {"KZ_Eqn50", "KZ_Eqn44"}, {"KZ_Eqn97", "KZ_Eqn83"}, {"KZ_Eqn98", "KZ_Eqn84"},
    {"KZ_Eqn100", "KZ_Eqn85"}, {"KZ_Eqn101", "KZ_Eqn86"}};

// Takes the call identifier out of a call line into `ids`.
void TakeId(std::string& line, std::vector<int>& ids) {
  if (size_t at = line.find(" id "); at != std::string::npos) {
    const size_t stop = line.find(' ', at + 4);
    ids.push_back(std::stoi(line.substr(at + 4, stop - at - 4)));
    line.erase(at, stop - at);
  }
}
// An entropy flash's line as the plain flash would give it: named by the
// plain flash's number, its block one lower; false for a statement the plain
// flash lacks.
bool AsPlainNumbers(std::string& line) {
  const size_t end = line.find_first_of("[, ");
  const std::string name = line.substr(0, end);
  if (kEntropyStatements.count(name)) return false;
  if (auto renamed = kPlainNumbers.find(name); renamed != kPlainNumbers.end())
    line = renamed->second + line.substr(end);
  if (size_t at = line.find(", 4: "); at != std::string::npos) line.replace(at, 5, ", 3: ");
  return true;
}

// Under every switch, the entropy flash states the plain flash's statements
// in the plain flash's order around its own: the same tokens, declarations,
// modes, flags and arguments, a block later; no call identifier is shared.
TEST(Flash3EntrEquations, EveryOtherStatementHandsOverWhatThePlainFlashsDoes) {
  std::vector<int> plainIds, entropyIds;
  for (const char* basis : {"Equation", "SmoothEquation", "Procedure", "ProcedurePH", "ProcedurePV", "ProcedureTV"})
    ForEverySwitch([&](const std::vector<std::string>& components, const FlashSwitches& switches) {
      if (components.size() != 3) return;
      for (const char* check : {"On", "Off"}) {
        const std::string where = std::string(basis) + ", " + switches.Describe(components.size()) + ", check " + check;
        PropertySettings settings = switches.Under(basis);
        settings.push_back({"LLSTABILITYCHECK", check});
        settings.push_back({"SEGMENTS", "S1"});
        settings.push_back({"KEYCOMPS", "C"});
        PropertySession plain("PROPS_FLASH3", components);
        ASSERT_TRUE(plain.sheet.SetComponentOption(plain.model, "SEGMENTS", KZ_StrSetValue("S1\"")));
        ASSERT_TRUE(plain.SetUp(settings)) << where;
        PropertySession entropy("PROPS_FLASH3_ENTR", components);
        ASSERT_TRUE(entropy.sheet.SetComponentOption(entropy.model, "SEGMENTS", KZ_StrSetValue("S1\"")));
        ASSERT_TRUE(entropy.SetUp(settings)) << where;
        auto gather = [](const PropertySession& s, bool withEntropy, std::vector<int>& ids) {
          Lines lines;
          for (Lines part : {s.Written(), CallLines(*s.model)})
            for (std::string& line : part) {
              TakeId(line, ids);
              if (!withEntropy || AsPlainNumbers(line)) lines.push_back(line);
            }
          return lines;
        };
        EXPECT_EQ(gather(entropy, true, entropyIds), gather(plain, false, plainIds)) << where;
      }
    });
  std::sort(plainIds.begin(), plainIds.end());
  std::sort(entropyIds.begin(), entropyIds.end());
  std::vector<int> shared;
  std::set_intersection(plainIds.begin(), plainIds.end(), entropyIds.begin(), entropyIds.end(),
                        std::back_inserter(shared));
  EXPECT_TRUE(shared.empty()) << shared.front();
  EXPECT_FALSE(entropyIds.empty());
}

}  // namespace
