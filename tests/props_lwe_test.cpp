// The liquid-water equilibrium through its factory and the driver: members
// and assignments, the nine blocks of its equations in every flash basis,
// property mode and polymer setting, and the set-up it refuses when WATERID
// names no component.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "kz_agreement.h"
#include "kz_diagnostic.h"
#include "support/host_session.h"
#include "support/model_session.h"

namespace {

// Water stands between two other components, so a rule that leaves it out, such as the second
// liquid's zero fractions in block 8, has to skip an entry in the middle of the list and not just
// the first or last one.
const std::vector<std::string> kLweComponents = {"A", "Water", "B"};

// The equations of each block, counted from the instance's first block.
std::map<int, int> PerBlock(const FactorySession& s) {
  // A block without equations gets no key at all, so comparing the whole map also catches a block
  // that should not be there. The smoothed-basis test expects keys 1 to 9, which means an equation
  // in block FirstBlock + 1 is counted under key 1.
  std::map<int, int> counts;
  for (const auto& e : s.model->Equations()) ++counts[e.block - s.sheet.FirstBlock(s.model)];
  return counts;
}

// The statements of one block, in order.
std::vector<std::string> BlockStatements(const FactorySession& s, int block) {
  std::vector<std::string> names;
  // The comma before the number and the colon after it delimit the match: searching for block 1
  // looks for ", 1: ", which a line of block 11 does not contain.
  for (const auto& line : s.Written())
    if (line.find(", " + std::to_string(block) + ": ") != std::string::npos) names.push_back(line);
  return names;
}

TEST(LiquidWaterDriver, RegistersThirtyNineMembersWithTheGlobalsFirst) {
  // Starting from -1 makes the check for zero fail if the driver run never stores an exit code.
  int exitCode = -1;
  const auto transcript = RunDriver("PROPS_LWE --set ComponentList=A,Water,B", &exitCode);
  EXPECT_EQ(exitCode, 0);
  // Just the members that carry a description are listed here. The others, such as MWW, T or KLW,
  // appear in the list of names alone.
  const std::map<std::string, std::string> described = {
      {"GLOBALFLASHBASIS", "Global flash calculation method"},
      {"GLOBALFLASHSMOOTHTOL", "Global tolerance for SmoothEquation flash"},
      {"GLOBALPROPMODE", "Global property mode"},
      {"P_MAX", "Pressure upper limit (bar)"},
      {"P_MIN", "Pressure lower limit (bar)"},
      {"T_MAX", "Temperature upper limit (C)"},
      {"T_MIN", "Temperature lower limit (C)"},
      {"WATERID", "Water component ID"},
      {"PROPMODE", "Physical property calculation method"},
      {"FLASHBASIS", "Basis for solving flash"},
      {"FLASHSMOOTHTOL", "Tolerance for SmoothEquation Flash"},
      {"EFF", "Water equilibrium efficiency"}};
  // The order matters because the result is compared line by line. The first nine names, up to
  // WATERID, run alphabetically. From PROPMODE on the order is the type's own, so a new member
  // belongs at its place of registration.
  const std::vector<std::string> names = {"GLOBALFLASHBASIS",
                                          "GLOBALFLASHSMOOTHTOL",
                                          "GLOBALPROPMODE",
                                          "MWW",
                                          "P_MAX",
                                          "P_MIN",
                                          "T_MAX",
                                          "T_MIN",
                                          "WATERID",
                                          "PROPMODE",
                                          "FLASHBASIS",
                                          "FLASHSMOOTHTOL",
                                          "T",
                                          "P",
                                          "X1",
                                          "X2",
                                          "Z",
                                          "LF1",
                                          "LF2",
                                          "H",
                                          "HL1",
                                          "HL2",
                                          "RHOL1",
                                          "RHOL2",
                                          "MWL1",
                                          "MWL2",
                                          "EFF",
                                          "KLW",
                                          "RHOML1",
                                          "RHOML2",
                                          "L1FACTOR",
                                          "L2FACTOR",
                                          "ZFACTOR",
                                          "DSID",
                                          "POLYMERPROP",
                                          "SEGMENTS",
                                          "ZMOMC",
                                          "SFLOWC",
                                          "SMOMC"};
  EXPECT_EQ(Section(transcript, "Members:"), MemberLines(names, described));
}

TEST(LiquidWaterAssignments, EveryCompositionStartsEvenAndTheWaterEfficiencyIsFixed) {
  // Four components give 1/4, which prints exactly as 0.25. Three would give a fraction with no
  // finite decimal form and tie the expected text to the rounding of the output.
  FactorySession s("PROPS_LWE", {"A", "Water", "B", "C"});
  ASSERT_TRUE(s.SetUp({}));
  std::vector<std::string> rows;
  // The filter drops the sixteen earlier ordinals and keeps the part that begins with the
  // compositions. Each row reads as ordinal, path relative to the model, and value.
  for (const auto& e : EntriesIn(s.model, JournalEntry::kAssign))
    if (e.ordinal >= 17) rows.push_back(std::to_string(e.ordinal) + " " + e.PathFrom(s.model) + " " + e.value.Text());
  // A composition is one assignment spread over its components, so four rows share an ordinal: 17
  // for X1, 18 for X2 and 19 for Z. The specification of EFF comes before its value, at 21 and 22.
  const std::vector<std::string> expected = {
      "17 X1(A) 0.25",    "17 X1(Water) 0.25", "17 X1(B) 0.25", "17 X1(C) 0.25",
      "18 X2(A) 0.25",    "18 X2(Water) 0.25", "18 X2(B) 0.25", "18 X2(C) 0.25",
      "19 Z(A) 0.25",     "19 Z(Water) 0.25",  "19 Z(B) 0.25",  "19 Z(C) 0.25",
      "20 MWL2 18.01528", "21 EFF.SPEC 4",     "22 EFF 1",      "23 POLYMERPROP No"};
  EXPECT_EQ(rows, expected);
}

TEST(LiquidWaterAssignments, ThePolymerSwitchForcesTheRigorousMode) {
  // The lower-case "yes" is deliberate input: the switch has to work here as it does for the "Yes"
  // passed by the other tests.
  for (const char* polymer : {"yes", "No"}) {
    FactorySession s("PROPS_LWE", kLweComponents);
    // The mode is set through GLOBALPROPMODE, so PROPMODE still receives its value by assignment
    // 10. The tests that set PROPMODE itself to "Local" expect the local equations even with the
    // polymer switch on.
    ASSERT_TRUE(s.SetUp({{"GLOBALPROPMODE", "Local"}, {"POLYMERPROP", polymer}}));
    std::vector<std::string> modes;
    for (const auto& e : EntriesIn(s.model, JournalEntry::kAssign))
      if (e.PathFrom(s.model) == "PROPMODE") modes.push_back(std::to_string(e.ordinal) + " " + e.value.Text());
    // The switch does not rewrite assignment 10 but adds a later one. The journal therefore shows
    // both values in order, with 24 coming after POLYMERPROP's own ordinal 23, and the last one
    // decides the mode.
    const std::vector<std::string> expected = std::string(polymer) == "yes"
                                                  ? std::vector<std::string>{"10 Local", "24 Rigorous"}
                                                  : std::vector<std::string>{"10 Local"};
    EXPECT_EQ(modes, expected) << polymer;
  }
}

TEST(LiquidWaterEquations, TheSmoothedBasisFillsTheNineBlocksAsDescribed) {
  FactorySession s("PROPS_LWE", kLweComponents);
  ASSERT_TRUE(s.SetUp({{"GLOBALFLASHBASIS", "SmoothEquation"}}));
  // With n = 3 components, block 2 holds n equations and block 8 holds n - 1, because water is
  // skipped. The total is 1 + 3 + 1 + 1 + 1 + 1 + 2 + 2 + 8 = 20.
  const std::map<int, int> expected = {{1, 1}, {2, 3}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 2}, {8, 2}, {9, 8}};
  EXPECT_EQ(PerBlock(s), expected);
  // Operators stand before their operands, and a leading opMinus sets its two operands equal.
  // Equilibrium3 thus reads L1FACTOR = 0.5 * (d + sqrt(d * d + FLASHSMOOTHTOL)) with d = L1FACTOR
  // - LF1. Squaring it out gives L1FACTOR * LF1 = FLASHSMOOTHTOL / 4: for a tolerance of 0.0004
  // and LF1 = 0.5 the factor is 0.0002. A phase that is present so has a factor near zero, and
  // Equilibrium2 then lets the two composition sums differ only by such small amounts.
  const std::vector<std::string> head = {
      "KZ_Eqn1, 1: opMinus MWW MWL2",
      "Comp_constraint, 2: opMinus Z(A) opPlus opTimes LF1 X1(A) opTimes LF2 X2(A)",
      "Comp_constraint, 2: opMinus Z(Water) opPlus opTimes LF1 X1(Water) opTimes LF2 X2(Water)",
      "Comp_constraint, 2: opMinus Z(B) opPlus opTimes LF1 X1(B) opTimes LF2 X2(B)",
      "Enth_constraint, 3: opMinus H opPlus opTimes LF1 HL1 opTimes LF2 HL2",
      "Phase_fractions, 4: opMinus 1.0 opPlus LF1 LF2",
      "Equilibrium1, 5: opMinus X2(Water) opTimes opTimes KLW EFF X1(Water)",
      "Equilibrium2, 6: opMinus opPlus L1FACTOR opSigma X1(A) X1(Water) X1(B) opEnd opPlus L2FACTOR opSigma X2(A) "
      "X2(Water) X2(B) opEnd",
      "Equilibrium3, 7: opMinus L1FACTOR opTimes 0.5 opPlus opMinus L1FACTOR LF1 opSqrt opPlus opSqr opMinus "
      "L1FACTOR LF1 FLASHSMOOTHTOL",
      "Equilibrium4, 7: opMinus L2FACTOR opTimes 0.5 opPlus opMinus L2FACTOR LF2 opSqrt opPlus opSqr opMinus "
      "L2FACTOR LF2 FLASHSMOOTHTOL",
      "FW_constraint, 8: opUnaryPlus X2(A)",
      "FW_constraint, 8: opUnaryPlus X2(B)"};
  const auto written = s.Written();
  // This must stop the test before the next comparison, which forms begin() + head.size() and
  // would run past the end of a shorter list.
  ASSERT_GE(written.size(), head.size());
  EXPECT_EQ(std::vector<std::string>(written.begin(), written.begin() + head.size()), head);
  // The two density relations state RHOML / MW = RHOL, with 0.05 on both sides to scale the
  // residual without moving the solution: RHOML1 = 1000 and MWL1 = 20 give RHOL1 = 50. The second
  // liquid divides by MWW, which block 1 makes equal to MWL2.
  const std::vector<std::string> rigorous = {"Rig_enth_mol_liq2[1], 9: CALL",
                                             "Rig_dens_mol_liq2[1], 9: CALL",
                                             "Rig_molweight1[1], 9: CALL",
                                             "Rig_mole_dens_liq1, 9: opMinus opDivide opTimes 0.05 RHOML1 MWL1 "
                                             "opTimes 0.05 RHOL1",
                                             "Rig_mole_dens_liq2, 9: opMinus opDivide opTimes 0.05 RHOML2 MWW "
                                             "opTimes 0.05 RHOL2",
                                             "Rig_enth_mol_liq1[1], 9: CALL",
                                             "Rig_dens_mol_liq1[1], 9: CALL",
                                             "Rig_klwvalues[1], 9: CALL"};
  EXPECT_EQ(BlockStatements(s, 9), rigorous);
}

// Every basis but "SmoothEquation", the procedure bases among them, states
// the phase factors by procedure; the local mode has nine equations in block
// 9, the polymer forms replace the last three rigorous ones.
TEST(LiquidWaterEquations, ThePhaseFactorCallsTheLocalSetAndThePolymerForms) {
  for (const char* basis : {"Equation", "ProcedurePH", "Procedure"}) {
    FactorySession s("PROPS_LWE", kLweComponents);
    ASSERT_TRUE(s.SetUp({{"GLOBALFLASHBASIS", basis}}));
    // Two calls take the place of the two smoothed equations, and the third line fixes ZFACTOR at
    // 1. That line is the one extra equation these bases have over "SmoothEquation".
    const std::vector<std::string> block7 = {"Equilibrium3[1], 7: CALL", "Equilibrium4[1], 7: CALL",
                                             "Equilibrium5, 7: opPlus -1.0 ZFACTOR"};
    EXPECT_EQ(BlockStatements(s, 7), block7) << basis;
  }

  FactorySession local("PROPS_LWE", kLweComponents);
  ASSERT_TRUE(local.SetUp({{"GLOBALPROPMODE", "Local"}}));
  // The parameter fit is stated first. It yields DSID, the parameter set of the local mode. Only
  // the first liquid has a molecular weight call here, since the second takes its weight from
  // block 1.
  const std::vector<std::string> localBlock = {"Loc_lwe_par[1], 9: CALL",
                                               "Loc_enth_mol_liq1[1], 9: CALL",
                                               "Loc_dens_mass_liq1[1], 9: CALL",
                                               "Loc_molewt_liq1[1], 9: CALL",
                                               "Loc_mole_dens_liq1, 9: opMinus opDivide opTimes 0.05 RHOML1 MWL1 "
                                               "opTimes 0.05 RHOL1",
                                               "Loc_enth_mol_liq2[1], 9: CALL",
                                               "Loc_dens_mass_liq2[1], 9: CALL",
                                               "Loc_mole_dens_liq2, 9: opMinus opDivide opTimes 0.05 RHOML2 MWW "
                                               "opTimes 0.05 RHOL2",
                                               "Loc_klwvalues[1], 9: CALL"};
  EXPECT_EQ(BlockStatements(local, 9), localBlock);

  FactorySession polymer("PROPS_LWE", kLweComponents);
  ASSERT_TRUE(polymer.SetUp({{"POLYMERPROP", "Yes"}}));
  std::vector<std::string> names;
  // The text up to the first comma is the statement name with its index, as in "KZ_Eqn21[1]".
  // Block number and body are cut off because this test is about which statements appear and in
  // what order.
  for (const auto& line : BlockStatements(polymer, 9)) names.push_back(line.substr(0, line.find(',')));
  // The first five names are those of the ordinary rigorous list, and KZ_Eqn21 to KZ_Eqn23 stand
  // where it has the first liquid's enthalpy, its density and the KLW values.
  const std::vector<std::string> polymerBlock = {"Rig_enth_mol_liq2[1]", "Rig_dens_mol_liq2[1]", "Rig_molweight1[1]",
                                                 "Rig_mole_dens_liq1",   "Rig_mole_dens_liq2",   "KZ_Eqn21[1]",
                                                 "KZ_Eqn22[1]",          "KZ_Eqn23[1]"};
  EXPECT_EQ(names, polymerBlock);
}

TEST(LiquidWaterEquations, EveryConfigurationCountsAsDescribedAndBothPassesAgree) {
  // 2n + 6 equations before block 9 with "SmoothEquation", one more
  // otherwise; 8 in block 9 in the rigorous mode, 9 in the local one.
  for (const char* basis : {"Equation", "SmoothEquation", "Procedure", "ProcedurePH", "ProcedurePV", "ProcedureTV"})
    for (const char* mode : {"Rigorous", "Local"})
      for (const char* polymer : {"No", "Yes"}) {
        FactorySession s("PROPS_LWE", kLweComponents);
        // PROPMODE is given directly, which keeps the polymer switch from forcing the rigorous
        // mode. "Local" with "Yes" must therefore still count nine equations in block 9.
        ASSERT_TRUE(s.SetUp({{"GLOBALFLASHBASIS", basis}, {"POLYMERPROP", polymer}, {"PROPMODE", mode}}));
        const std::string label = std::string(basis) + " " + mode + " " + polymer;
        // The literal 3 is the length of kLweComponents and has to change with it.
        // "SmoothEquation" with "Rigorous" gives 6 + 6 + 0 + 8 = 20, and "Equation" with "Local"
        // gives 6 + 6 + 1 + 9 = 22.
        const int expected =
            2 * 3 + 6 + (std::string(basis) == "SmoothEquation" ? 0 : 1) + (std::string(mode) == "Local" ? 9 : 8);
        EXPECT_EQ(s.sheet.EquationCount(s.model), expected) << label;
        auto agreement = host::CheckPassAgreement(*s.model);
        EXPECT_TRUE(agreement.Agrees()) << label << agreement.Report();
      }
}

TEST(LiquidWaterEquations, EveryCallHasItsOwnIdentifierModeAndFlag) {
  // The values are call identifier, mode and flag. The parameter fit alone has flag 1 and mode 10,
  // and the two phase-factor calls alone have mode 20.
  const std::map<std::string, std::string> expected = {
      {"Equilibrium3", "88672120 20 0"},      {"Equilibrium4", "88672728 20 0"},
      {"Rig_enth_mol_liq2", "88673816 0 0"},  {"Rig_dens_mol_liq2", "88674424 0 0"},
      {"Rig_molweight1", "88674920 0 0"},     {"Rig_enth_mol_liq1", "88676752 0 0"},
      {"Rig_dens_mol_liq1", "88677448 0 0"},  {"Rig_klwvalues", "88678112 0 0"},
      {"KZ_Eqn21", "88679128 0 0"},           {"KZ_Eqn22", "88680064 0 0"},
      {"KZ_Eqn23", "88680976 0 0"},           {"Loc_lwe_par", "88682584 10 1"},
      {"Loc_enth_mol_liq1", "88683280 0 0"},  {"Loc_dens_mass_liq1", "88683872 0 0"},
      {"Loc_molewt_liq1", "88684448 0 0"},    {"Loc_enth_mol_liq2", "88685568 0 0"},
      {"Loc_dens_mass_liq2", "88686128 0 0"}, {"Loc_klwvalues", "88687200 0 0"}};
  std::map<std::string, std::string> found;
  for (const char* mode : {"Rigorous", "Local"})
    for (const char* polymer : {"No", "Yes"}) {
      FactorySession s("PROPS_LWE", kLweComponents);
      // The flash basis is left at its default, which states the phase factors by call, so
      // Equilibrium3 and Equilibrium4 turn up here. The ordinary rigorous calls need polymer "No",
      // the KZ_Eqn calls need "Yes", and the Loc_ calls need the local mode, so the four runs
      // together fill the map.
      ASSERT_TRUE(s.SetUp({{"POLYMERPROP", polymer}, {"PROPMODE", mode}}));
      for (const auto& call : s.Calls())
        found[call.statement] =
            std::to_string(call.callId) + " " + std::to_string(call.mode) + " " + std::to_string(call.flag);
    }
  EXPECT_EQ(found, expected);
}

// The local parameter fit takes the state, the liquid split and every
// property it fits, thirteen inputs in all.
TEST(LiquidWaterEquations, TheLocalFitTakesThirteenInputs) {
  FactorySession s("PROPS_LWE", {"A", "Water"});
  ASSERT_TRUE(s.SetUp({{"GLOBALPROPMODE", "Local"}}));
  // The text stays empty if the fit is never called, and the comparison below then fails.
  std::string arguments;
  for (const auto& call : s.Calls())
    if (call.statement == "Loc_lwe_par") arguments = call.arguments;
  // X1 counts as one input although it expands to one argument per component, so two components
  // show fourteen names before the arrow for thirteen inputs. DSID is the output.
  EXPECT_EQ(arguments, "T P X1(A) X1(Water) LF1 LF2 KLW HL1 HL2 RHOML1 RHOML2 RHOL1 RHOL2 MWL1 -> DSID");
}

// "Equilibrium1" is stated in every configuration: a WATERID that names no
// component of a list with components fails every set-up with a diagnostic
// and states nothing. An empty list has no water component to state it for.
TEST(LiquidWaterRefusal, AWaterIdThatNamesNoComponentFailsEveryConfiguration) {
  for (const char* basis : {"Equation", "SmoothEquation", "Procedure"})
    for (const char* mode : {"Rigorous", "Local"}) {
      FactorySession s("PROPS_LWE", {"A", "B"});
      // The count is read before the set-up because it may already hold diagnostics from earlier
      // work in the same process. Only its growth says something about this set-up.
      const int diagnostics = host::DiagnosticCount();
      EXPECT_FALSE(s.SetUp({{"GLOBALFLASHBASIS", basis}, {"GLOBALPROPMODE", mode}})) << basis << " " << mode;
      EXPECT_GT(host::DiagnosticCount(), diagnostics);
      // A refused set-up is marked by a negative count, which keeps it apart from a model that
      // validly states zero equations.
      EXPECT_LT(s.sheet.EquationCount(s.model), 0);
      EXPECT_TRUE(s.model->Equations().empty());
    }
  FactorySession empty("PROPS_LWE", {});
  ASSERT_TRUE(empty.SetUp({}));
  // With no components, blocks 2, 5 and 8 are empty. Blocks 1, 3, 4 and 6 give one equation each
  // and block 7 gives three, which makes 7.
  EXPECT_EQ(empty.sheet.EquationCount(empty.model), 7 + 8);  // blocks 1 to 8, then 9
  for (const auto& line : empty.Written()) EXPECT_EQ(line.find("Equilibrium1,"), std::string::npos) << line;
  int exitCode = 0;
  // The redirection brings the error stream into the transcript, where the message is searched
  // for. The exit code starts at 0 here so that a run that stores none fails the check for a
  // non-zero code.
  const auto transcript = RunDriver("PROPS_LWE --set ComponentList=A,B 2>&1", &exitCode);
  EXPECT_NE(exitCode, 0);
  bool named = false;
  for (const auto& line : transcript)
    named =
        named || line.find("WATERID \"Water\" names no component of the component list {A, B}") != std::string::npos;
  EXPECT_TRUE(named);
}

}  // namespace
