// The free-water flash with entropy against the free-water flash itself:
// the same members with the entropies inserted, the same assignments, and
// the same statements with the entropy balance and calls added, one block
// further on; and the local entropy route that defines the phase entropies
// in the local property mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kz_agreement.h"
#include "support/host_session.h"
#include "support/model_session.h"
#include "support/test_helpers.h"

namespace {

// Water stands between the other two, so the expected argument lists below read X1(A) X1(Water)
// X1(B). The component count of three also enters the equation total checked later, 4 * 3 + 26.
const std::vector<std::string> kFlash2wEntrComponents = {"A", "Water", "B"};

// One combination of the four options the tests vary. The fields are plain pointers, so they must
// refer to text that outlives the object, as the string literals used here do.
struct Flash2wEntrConfiguration {
  const char* basis;
  const char* mode;
  const char* polymer;
  const char* efficiency;
  std::string Label() const { return std::string(basis) + " " + mode + " " + polymer + " " + efficiency; }
  // Returned by value, so a caller may append to its own copy, as the argument test does with
  // SEGMENTS.
  FactorySession::Settings Settings() const {
    // PROPMODE after POLYMERPROP: a user's mode is kept over the forced one.
    return {{"GLOBALFLASHBASIS", basis}, {"POLYMERPROP", polymer}, {"PROPMODE", mode}, {"EFFTYPE", efficiency}};
  }
  // Converting to std::string makes this compare text; == between two const char* would compare
  // addresses.
  bool OpenEquation() const { return std::string(basis) == "Equation" || std::string(basis) == "SmoothEquation"; }
};

// The full cross product: 6 bases * 2 modes * 2 polymer choices * 2 efficiencies = 48
// configurations. Both tests that loop over it set up new sessions for each one, so another option
// value multiplies their work.
std::vector<Flash2wEntrConfiguration> Flash2wEntrEveryConfiguration() {
  std::vector<Flash2wEntrConfiguration> all;
  for (const char* basis : {"Equation", "SmoothEquation", "Procedure", "ProcedurePH", "ProcedurePV", "ProcedureTV"})
    for (const char* mode : {"Rigorous", "Local"})
      for (const char* polymer : {"No", "Yes"})
        for (const char* efficiency : {"Vaporization", "Murphree"}) all.push_back({basis, mode, polymer, efficiency});
  return all;
}

// Keeps the rows in journal order and joins name and description, so comparing two results checks
// order and descriptions as well as names. A missing description becomes "(none)", which is why
// the literals in the test below carry that suffix.
std::vector<std::string> Flash2wEntrRegistered(const KZ_ModelType* model) {
  std::vector<std::string> names;
  for (const auto& e : Journal::Of(JournalEntry::kRegister, model))
    names.push_back(e.name + " " + e.description.value_or("(none)"));
  return names;
}

// Builds the expected list from the plain flash's own registrations and adds only the new rows, so
// a member changed in one type but not in the other shows up as a difference.
TEST(FreeWaterEntropyFlash, TheMembersAreTheFlashsWithTheEntropiesAndTheirParameterSetsInserted) {
  FactorySession plain("PROPS_FLASH2W", kFlash2wEntrComponents);
  auto expected = Flash2wEntrRegistered(plain.model);
  FactorySession entropy("PROPS_FLASH2W_ENTR", kFlash2wEntrComponents);
  // Places the rows directly ahead of the named one. The search runs afresh on each call because
  // inserting can invalidate earlier iterators. A failed ASSERT_NE returns from this lambda only;
  // the test body carries on and reports the list mismatch too.
  auto insert = [&](const std::string& before, std::vector<std::string> rows) {
    auto at = std::find(expected.begin(), expected.end(), before);
    ASSERT_NE(at, expected.end()) << before;
    expected.insert(at, rows.begin(), rows.end());
  };
  insert("H (none)", {"S (none)", "SL1 (none)", "SL2 (none)", "SV (none)"});
  insert("POLYMERPROP (none)", {"DSID_ENTR_VAP (none)", "DSID_ENTR_LIQ1 (none)", "DSID_ENTR_WAT (none)"});
  EXPECT_EQ(Flash2wEntrRegistered(entropy.model), expected);
  // Seven rows were inserted, four entropies and three parameter sets, so the plain flash has to
  // contribute 56. The fixed total catches a member added to both types alike, which the
  // comparison above would let through.
  EXPECT_EQ(expected.size(), 63u);  // the component list and 62 members
}

TEST(FreeWaterEntropyFlash, AssignsWhatTheFlashAssignsAndNothingToTheEntropies) {
  // Returns a value, so it has to use EXPECT_TRUE: gtest's ASSERT macros need a function returning
  // void. Paths are taken relative to each session's own model, which lets rows from two different
  // models compare equal.
  auto assigned = [](const char* type, const char* polymer) {
    FactorySession s(type, kFlash2wEntrComponents);
    EXPECT_TRUE(s.SetUp({{"POLYMERPROP", polymer}, {"GLOBALPROPMODE", "Local"}}));
    std::vector<std::string> rows;
    for (const auto& e : EntriesIn(s.model, JournalEntry::kAssign))
      rows.push_back(std::to_string(e.ordinal) + " " + e.PathFrom(s.model) + " " + e.value.Text());
    return rows;
  };
  for (const char* polymer : {"No", "Yes"}) {
    const auto rows = assigned("PROPS_FLASH2W_ENTR", polymer);
    // Equality covers ordinal, path and value together, so an extra assignment to an entropy would
    // fail here, as would one that merely shifts the numbering.
    EXPECT_EQ(rows, assigned("PROPS_FLASH2W", polymer)) << polymer;
    // Three characters are two digits and the following space, so an ordinal such as 350 cannot
    // pass for 35. The polymer setting raises the last ordinal by one.
    EXPECT_EQ(rows.back().substr(0, 3), std::string(polymer) == "Yes" ? "35 " : "34 ");
  }
}

// The flash's statements, its unnamed ones renumbered, in the flash's order
// and from block 3 on one block further on; the entropy statements inserted.
TEST(FreeWaterEntropyFlash, StatesTheFlashsStatementsWithTheEntropyAddedInEveryConfiguration) {
  // Keys are the plain flash's names, values the names in the entropy type. The offset grows with
  // the inserted statements: 1 after the balance (3 to 4), 4 after the three Rig entropy calls (32
  // to 36), 5 after KZ_Eqn40 (36 to 41) and 8 after the three Proc calls (82 to 90). The six Loc
  // statements do not enter the offset.
  const std::map<std::string, std::string> renumbered = {
      {"KZ_Eqn3", "KZ_Eqn4"},   {"KZ_Eqn32", "KZ_Eqn36"}, {"KZ_Eqn33", "KZ_Eqn37"}, {"KZ_Eqn34", "KZ_Eqn38"},
      {"KZ_Eqn35", "KZ_Eqn39"}, {"KZ_Eqn36", "KZ_Eqn41"}, {"KZ_Eqn37", "KZ_Eqn42"}, {"KZ_Eqn38", "KZ_Eqn43"},
      {"KZ_Eqn39", "KZ_Eqn44"}, {"KZ_Eqn82", "KZ_Eqn90"}, {"KZ_Eqn83", "KZ_Eqn91"}, {"KZ_Eqn84", "KZ_Eqn92"}};
  // Statements that exist only in the entropy type, across all configurations; no single
  // configuration writes the whole set. KZ_Eqn40 and KZ_Eqn93 are the polymer forms of the first
  // liquid's entropy call. These names must stay out of the values of the map above, or a shared
  // statement would be sorted as an insertion.
  const std::set<std::string> added = {
      "Entr_constraint",   "Rig_entr_mol_vap",   "Rig_entr_mol_liq2",  "Rig_entr_mol_liq1", "KZ_Eqn40",
      "Proc_entr_mol_vap", "Proc_entr_mol_liq2", "Proc_entr_mol_liq1", "KZ_Eqn93",          "Loc_entr_liq1_par",
      "Loc_entr_liq2_par", "Loc_entr_vap_par",   "Loc_entr_mol_vap",   "Loc_entr_mol_liq1", "Loc_entr_mol_liq2"};
  for (const Flash2wEntrConfiguration& c : Flash2wEntrEveryConfiguration()) {
    FactorySession plain("PROPS_FLASH2W", kFlash2wEntrComponents);
    FactorySession entropy("PROPS_FLASH2W_ENTR", kFlash2wEntrComponents);
    ASSERT_TRUE(plain.SetUp(c.Settings())) << c.Label();
    ASSERT_TRUE(entropy.SetUp(c.Settings())) << c.Label();
    std::vector<std::string> expected;
    for (std::string line : plain.Written()) {
      const std::string name = StatementOf(line.substr(0, line.find(',')));
      // Each name is looked up once, in the original numbering. Renaming in repeated passes would
      // go wrong because the ranges overlap: KZ_Eqn32 becomes KZ_Eqn36, which is itself a key
      // leading to KZ_Eqn41.
      auto renamed = renumbered.find(name);
      if (renamed != renumbered.end()) line.replace(0, name.size(), renamed->second);
      // A written line has the form "name, block: expression", so the block digit follows the
      // first comma and space. For example "KZ_Eqn3, 3: ..." becomes "KZ_Eqn4, 4: ...", while
      // blocks 1 and 2 stay. Only one character is read and raised, so this holds for single-digit
      // blocks.
      const size_t block = line.find(", ") + 2;  // blocks 3 and 4 become 4 and 5
      if (line[block] >= '3') line[block] = static_cast<char>(line[block] + 1);
      expected.push_back(line);
    }
    std::vector<std::string> shared, inserted;
    // Splits the lines without disturbing their order, so the comparison below also proves that
    // the shared statements keep the flash's sequence around the insertions.
    for (const std::string& line : entropy.Written())
      (added.count(StatementOf(line.substr(0, line.find(',')))) ? inserted : shared).push_back(line);
    EXPECT_EQ(shared, expected) << c.Label();
    // The shared calls pass the same arguments.
    std::vector<std::string> plainCalls, sharedCalls;
    // Calls are matched by statement name and arguments only. Identifiers are left out because
    // they belong to each type; a later test fixes those of the entropy type.
    for (const auto& call : plain.Calls()) {
      auto renamed = renumbered.find(call.statement);
      plainCalls.push_back((renamed == renumbered.end() ? call.statement : renamed->second) + ": " + call.arguments);
    }
    for (const auto& call : entropy.Calls())
      if (!added.count(call.statement)) sharedCalls.push_back(call.statement + ": " + call.arguments);
    EXPECT_EQ(sharedCalls, plainCalls) << c.Label();
    // The balance, then three entropy calls, or in the local mode of the
    // open-equation bases the six of the local entropy route.
    const bool local = c.OpenEquation() && std::string(c.mode) == "Local";
    EXPECT_EQ(inserted.size(), local ? 7u : 4u) << c.Label();
    EXPECT_EQ(entropy.sheet.EquationCount(entropy.model), plain.sheet.EquationCount(plain.model) + (local ? 7 : 4));
    // Guards the access to inserted[0] below.
    ASSERT_FALSE(inserted.empty());
    // The expression is in prefix form and reads S - ((VF * SV + LF1 * SL1) + LF2 * SL2): the
    // mixture entropy equals the phase entropies weighted by the phase fractions.
    EXPECT_EQ(inserted[0], "Entr_constraint, 3: opMinus S opPlus opPlus opTimes VF SV opTimes LF1 SL1 opTimes LF2 SL2")
        << c.Label();
    // Index 2 is the third equation, so the balance must come straight after the first two, not
    // just be the first insertion.
    EXPECT_EQ(EquationNames(*entropy.model).at(2), "Entr_constraint") << c.Label();
    auto agreement = host::CheckPassAgreement(*entropy.model);
    EXPECT_TRUE(agreement.Agrees()) << c.Label() << agreement.Report();
  }
}

// Where the entropy calls stand and what they pass: the statements from the
// water enthalpy on, with one component and one segment.
TEST(FreeWaterEntropyFlash, EachPhaseEntropyIsCalledWhereItBelongsWithItsArguments) {
  // Pairs a configuration with the closing part of its statement list, in which entropy calls
  // carry their arguments and other statements appear by name alone.
  struct Case {
    Flash2wEntrConfiguration configuration;
    const char* from;
    std::vector<std::string> statements;  // from `from` to the last
  };
  // The four cases pair the open-equation and procedure routes with and without polymer. With
  // polymer, the first liquid's call also takes ZMOMC, SFLOWC and SMOMC. The second liquid's call
  // takes just T and P in every case, with no composition. The ProcedurePV case asks for Local and
  // still expects Proc statements.
  const Case cases[] = {
      {{"Equation", "Rigorous", "No", "Vaporization"},
       "Rig_enth_mol_liq2",
       {"Rig_enth_mol_liq2", "Rig_entr_mol_vap: T P Y(Water) -> SV", "Rig_entr_mol_liq2: T P -> SL2",
        "Rig_dens_mol_liq1", "Rig_enth_mol_liq1", "Rig_kvalues1", "Rig_kvalues2",
        "Rig_entr_mol_liq1: T P X1(Water) -> SL1", "Rig_Equilibrium1a", "Rig_Equilibrium2a"}},
      {{"SmoothEquation", "Rigorous", "Yes", "Murphree"},
       "Rig_enth_mol_liq2",
       {"Rig_enth_mol_liq2", "Rig_entr_mol_vap: T P Y(Water) -> SV", "Rig_entr_mol_liq2: T P -> SL2", "KZ_Eqn36",
        "KZ_Eqn37", "KZ_Eqn38", "KZ_Eqn39", "KZ_Eqn40: T P X1(Water) ZMOMC SFLOWC(S1) SMOMC -> SL1", "KZ_Eqn43",
        "KZ_Eqn44"}},
      {{"ProcedurePV", "Local", "No", "Vaporization"},
       "Proc_MW_vap",
       {"Proc_MW_vap", "Proc_entr_mol_vap: T P Y(Water) -> SV", "Proc_entr_mol_liq2: T P -> SL2", "Proc_dens_mol_liq1",
        "Proc_kvalues1", "Proc_kvalues2", "Proc_entr_mol_liq1: T P X1(Water) -> SL1"}},
      {{"Procedure", "Rigorous", "Yes", "Vaporization"},
       "Proc_MW_vap",
       {"Proc_MW_vap", "Proc_entr_mol_vap: T P Y(Water) -> SV", "Proc_entr_mol_liq2: T P -> SL2", "KZ_Eqn90",
        "KZ_Eqn91", "KZ_Eqn92", "KZ_Eqn93: T P X1(Water) ZMOMC SFLOWC(S1) SMOMC -> SL1"}}};
  for (const Case& c : cases) {
    // One component and one segment keep the argument lists short: each composition or segment
    // flow contributes a single entry, such as Y(Water) or SFLOWC(S1).
    FactorySession s("PROPS_FLASH2W_ENTR", {"Water"}, {{"SEGMENTS", "S1"}});
    auto settings = c.configuration.Settings();
    settings.push_back({"SEGMENTS", "S1"});
    ASSERT_TRUE(s.SetUp(settings)) << c.configuration.Label();
    std::map<std::string, std::string> arguments;
    for (const auto& call : s.Calls()) arguments[call.statement] = call.arguments;
    std::vector<std::string> statements;
    for (const std::string& statement : s.Statements()) {
      // Dropping what was collected so far leaves the list starting at this statement. If the name
      // never turns up, the full list remains and the comparison fails.
      if (statement == c.from) statements.clear();
      // The polymer forms have unnamed statements without "entr" in them, so they are listed
      // explicitly. The search is case-sensitive and does not match "Entr_constraint".
      const bool entropy =
          statement.find("entr") != std::string::npos || statement == "KZ_Eqn40" || statement == "KZ_Eqn93";
      // A statement without a recorded call gets an empty argument text from the map, which then
      // fails against the expected row.
      statements.push_back(entropy ? statement + ": " + arguments[statement] : statement);
    }
    EXPECT_EQ(statements, c.statements) << c.configuration.Label();
  }
}

TEST(FreeWaterEntropyFlash, TheDriverWritesTheEntropyBalanceInBlockThreeAndCountsFourNPlusTwentySix) {
  // Starts at a value other than the expected 0, so the check fails if the driver run never sets
  // it.
  int exitCode = -1;
  const auto equations =
      Section(RunDriver("PROPS_FLASH2W_ENTR --set ComponentList=A,Water,B", &exitCode), "Equations:");
  EXPECT_EQ(exitCode, 0);
  ASSERT_GE(equations.size(), 4u);
  EXPECT_EQ(equations[2],
            "  \"Entr_constraint\", block 3: opMinus S opPlus opPlus opTimes VF SV opTimes LF1 SL1 opTimes LF2 SL2");
  // This is the flash's KZ_Eqn3 under its new number, moved from block 3 to block 4 by the balance
  // ahead of it.
  EXPECT_EQ(equations[3], "  \"KZ_Eqn4\", block 4: opMinus MWW MWL2");
  FactorySession s("PROPS_FLASH2W_ENTR", kFlash2wEntrComponents);
  ASSERT_TRUE(s.SetUp({}));
  // With N = 3 components, 4 * 3 + 26 = 38 equations under the default settings.
  EXPECT_EQ(s.sheet.EquationCount(s.model), 4 * 3 + 26);
}

// In the local mode of the open-equation bases each phase entropy is the
// output of one evaluator on a parameter set of its own, fitted by a call
// with the flag 1 and the entropy fits' mode.
TEST(FreeWaterEntropyFlash, TheLocalModeDefinesEachPhaseEntropyFromAParameterSetOfItsOwn) {
  for (const char* basis : {"Equation", "SmoothEquation"}) {
    FactorySession s("PROPS_FLASH2W_ENTR", kFlash2wEntrComponents);
    ASSERT_TRUE(s.SetUp({{"GLOBALFLASHBASIS", basis}, {"GLOBALPROPMODE", "Local"}}));
    std::vector<std::string> route;
    // Counts calls by everything from "->" onward, so each key is a complete output list, such as
    // "-> SV".
    std::map<std::string, int> outputs;
    for (const auto& call : s.Calls()) {
      ++outputs[call.arguments.substr(call.arguments.find("->"))];
      if (call.statement.find("entr") != std::string::npos)
        route.push_back(call.statement + " " + std::to_string(call.callId) + " " + std::to_string(call.flag) + " " +
                        std::to_string(call.mode) + ": " + call.arguments);
    }
    // The parameter fits come first because each evaluator reads the set its fit produces. The
    // evaluators do not take alike arguments: the vapour one takes P and the liquid ones do not,
    // and the second liquid's needs no composition. The identifiers rise in steps of 104, from
    // 88606472 to 88606992.
    const std::vector<std::string> expected = {
        "Loc_entr_liq1_par 88606472 1 5: T P X1(A) X1(Water) X1(B) -> DSID_ENTR_LIQ1",
        "Loc_entr_liq2_par 88606576 1 5: T P -> DSID_ENTR_WAT",
        "Loc_entr_vap_par 88606680 1 5: T P Y(A) Y(Water) Y(B) -> DSID_ENTR_VAP",
        "Loc_entr_mol_vap 88606784 0 0: T P Y(A) Y(Water) Y(B) DSID_ENTR_VAP -> SV",
        "Loc_entr_mol_liq1 88606888 0 0: T X1(A) X1(Water) X1(B) DSID_ENTR_LIQ1 -> SL1",
        "Loc_entr_mol_liq2 88606992 0 0: T DSID_ENTR_WAT -> SL2"};
    EXPECT_EQ(route, expected) << basis;
    // Exactly one call may define each entropy; a rigorous call left in beside the local one would
    // raise the count to 2. An output that never occurs counts as 0 and fails as well.
    for (const char* entropy : {"-> SV", "-> SL1", "-> SL2"}) EXPECT_EQ(outputs[entropy], 1) << entropy;
    // The route closes the local group, after "Loc_kvalues2".
    const auto statements = s.Statements();
    const std::vector<std::string> tail = {"Loc_kvalues2",     "Loc_entr_liq1_par", "Loc_entr_liq2_par",
                                           "Loc_entr_vap_par", "Loc_entr_mol_vap",  "Loc_entr_mol_liq1",
                                           "Loc_entr_mol_liq2"};
    // Ensures that end() - 7 stays within the list. That 7 is the length of tail and has to change
    // with it.
    ASSERT_GE(statements.size(), tail.size());
    EXPECT_EQ(std::vector<std::string>(statements.end() - 7, statements.end()), tail) << basis;
  }
}

// Every call statement's identifier, over all configurations: the type's
// own, rising in statement order, the local entropy route's between
// "Loc_kvalues2" and the procedure bases' "Equilibrium5".
TEST(FreeWaterEntropyFlash, EveryCallHasItsOwnIdentifier) {
  // Equilibrium5 to Equilibrium7 have two identifiers each because the name is used at two places,
  // the second 39312 above the first in all three cases. The local entropy route, 88606472 to
  // 88606992, fits between Loc_kvalues2 at 88606368 and the second Equilibrium5 at 88607080.
  const std::map<std::string, std::set<int>> expected = {{"Equilibrium5", {88567768, 88607080}},
                                                         {"Equilibrium6", {88568376, 88607688}},
                                                         {"Equilibrium7", {88568928, 88608240}},
                                                         {"Rig_dens_mol_vap", {88572968}},
                                                         {"Rig_MW_liq1", {88574480}},
                                                         {"Rig_MW_vap", {88574976}},
                                                         {"Rig_enth_mol_vap", {88575664}},
                                                         {"Rig_dens_mol_liq2", {88576248}},
                                                         {"Rig_enth_mol_liq2", {88576832}},
                                                         {"Rig_entr_mol_vap", {88577504}},
                                                         {"Rig_entr_mol_liq2", {88578160}},
                                                         {"Rig_dens_mol_liq1", {88578984}},
                                                         {"Rig_enth_mol_liq1", {88579680}},
                                                         {"Rig_kvalues1", {88580408}},
                                                         {"Rig_kvalues2", {88581248}},
                                                         {"Rig_entr_mol_liq1", {88581920}},
                                                         {"Rig_Equilibrium1a", {88582896}},
                                                         {"Rig_Equilibrium1b", {88584440}},
                                                         {"KZ_Eqn36", {88586232}},
                                                         {"KZ_Eqn37", {88587168}},
                                                         {"KZ_Eqn38", {88588152}},
                                                         {"KZ_Eqn39", {88589248}},
                                                         {"KZ_Eqn40", {88590160}},
                                                         {"Loc_Equilibrium1a", {88594184}},
                                                         {"Loc_Equilibrium1b", {88595968}},
                                                         {"Loc_flash2w_par", {88598704}},
                                                         {"Loc_enth_mol_vap", {88599456}},
                                                         {"Loc_dens_mol_vap", {88600128}},
                                                         {"Loc_enth_mol_liq1", {88600808}},
                                                         {"Loc_dens_mass_liq1", {88601416}},
                                                         {"Loc_molewt_liq1", {88601992}},
                                                         {"Loc_enth_mol_liq2", {88603072}},
                                                         {"Loc_dens_mass_liq2", {88603728}},
                                                         {"Loc_molewt_vap", {88604760}},
                                                         {"Loc_kvalues1", {88605408}},
                                                         {"Loc_kvalues2", {88606368}},
                                                         {"Loc_entr_liq1_par", {88606472}},
                                                         {"Loc_entr_liq2_par", {88606576}},
                                                         {"Loc_entr_vap_par", {88606680}},
                                                         {"Loc_entr_mol_vap", {88606784}},
                                                         {"Loc_entr_mol_liq1", {88606888}},
                                                         {"Loc_entr_mol_liq2", {88606992}},
                                                         {"Proc_flashPH", {88610168}},
                                                         {"Proc_flashPHPol", {88611880}},
                                                         {"Proc_flashPV", {88614584}},
                                                         {"Proc_flashPVPol", {88616208}},
                                                         {"Proc_flashTV", {88618880}},
                                                         {"Proc_flashTVPol", {88620504}},
                                                         {"Proc_flash", {88623176}},
                                                         {"Proc_flashPol", {88624792}},
                                                         {"Proc_dens_mol_vap", {88625600}},
                                                         {"Proc_dens_mol_liq2", {88626184}},
                                                         {"Proc_MW_liq1", {88627744}},
                                                         {"Proc_MW_vap", {88628240}},
                                                         {"Proc_entr_mol_vap", {88628912}},
                                                         {"Proc_entr_mol_liq2", {88629496}},
                                                         {"Proc_dens_mol_liq1", {88630320}},
                                                         {"Proc_kvalues1", {88631072}},
                                                         {"Proc_kvalues2", {88631912}},
                                                         {"Proc_entr_mol_liq1", {88632584}},
                                                         {"KZ_Eqn90", {88633608}},
                                                         {"KZ_Eqn91", {88634576}},
                                                         {"KZ_Eqn92", {88635672}},
                                                         {"KZ_Eqn93", {88636584}}};
  std::map<std::string, std::set<int>> found;
  for (const Flash2wEntrConfiguration& c : Flash2wEntrEveryConfiguration()) {
    FactorySession s("PROPS_FLASH2W_ENTR", kFlash2wEntrComponents);
    ASSERT_TRUE(s.SetUp(c.Settings())) << c.Label();
    // Reset for each session, since the order is required only within one configuration.
    int previous = 0;
    for (const auto& call : s.Calls()) {
      found[call.statement].insert(call.callId);
      // Equal neighbours are allowed, so successive calls may share an identifier; only a step
      // backwards fails.
      EXPECT_GE(call.callId, previous) << c.Label() << " " << call.statement;
      previous = call.callId;
    }
  }
  // Compares the union over all 48 configurations, so a call that no configuration reaches fails
  // just as an unlisted one does. It does not tell which configuration a call came from.
  EXPECT_EQ(found, expected);
}

// Neither component is called Water. Set-up must then fail on the two open-equation bases and
// leave no equations behind, whereas the Procedure basis sets up and writes its equations.
TEST(FreeWaterEntropyFlash, AWaterIdThatNamesNoComponentFailsTheOpenEquationBases) {
  for (const char* basis : {"Equation", "SmoothEquation", "Procedure"}) {
    FactorySession s("PROPS_FLASH2W_ENTR", {"A", "B"});
    const bool procedure = std::string(basis) == "Procedure";
    // The flag serves as the expected result, so one line checks failure for the equation bases
    // and success for Procedure; the next line uses its negation for the empty equation list.
    EXPECT_EQ(s.SetUp({{"GLOBALFLASHBASIS", basis}}), procedure) << basis;
    EXPECT_EQ(s.model->Equations().empty(), !procedure) << basis;
  }
}

}  // namespace
