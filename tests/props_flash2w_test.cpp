// The free-water flash through its factory and the driver: members and
// assignments, the equation list of every flash basis, property mode,
// polymer switch and efficiency type, and the set-up it refuses when WATERID
// names no component.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kz_agreement.h"
#include "kz_diagnostic.h"
#include "kz_evaluator.h"
#include "kz_procedure.h"
#include "support/host_session.h"
#include "support/model_session.h"
#include "support/test_helpers.h"

namespace {

// The flash "F" with the components A, Water and B or those given.
struct Flash2wSession : FactorySession {
  // Without a list the session takes three components with Water in the middle, the name that
  // WATERID holds by default. Tests that need short texts or a list without water pass their own.
  explicit Flash2wSession(const char* type, const std::vector<std::string>& components = {"A", "Water", "B"})
      : FactorySession(type, components) {}
};

// The first two bases write the balances as open equations, the other four call a flash procedure.
// Tests that cross this list with two modes, two polymer texts and two efficiencies set up 48
// sessions.
const char* const kBases[] = {"Equation", "SmoothEquation", "Procedure", "ProcedurePH", "ProcedurePV", "ProcedureTV"};

TEST(FreeWaterFlashDriver, RegistersFiftyFiveMembersWithTheGlobalsFirst) {
  // Starts at a value the check rejects, so a run that never sets it cannot count as a success.
  int exitCode = -1;
  const auto transcript = RunDriver("PROPS_FLASH2W --set ComponentList=A,Water,B", &exitCode);
  EXPECT_EQ(exitCode, 0);
  // Sixteen of the members have a description. MWW is the one global without, and state variables
  // such as T and P have none either, so they are absent from this map.
  const std::map<std::string, std::string> described = {
      {"GLOBALFLASHBASIS", "Global flash calculation method"},
      {"GLOBALFLASHSMOOTHTOL", "Global tolerance for SmoothEquation flash"},
      {"GLOBALPROPDAMPING", "Flag for damping local property coefficients"},
      {"GLOBALPROPMODE", "Global property mode"},
      {"P_MAX", "Pressure upper limit (bar)"},
      {"P_MIN", "Pressure lower limit (bar)"},
      {"T_MAX", "Temperature upper limit (C)"},
      {"T_MIN", "Temperature lower limit (C)"},
      {"WATERID", "Water component ID"},
      {"PROPMODE", "Property calculation method"},
      {"EFFTYPE", "Efficiency type"},
      {"FLASHBASIS", "Basis for solving flash"},
      {"PROPDAMPING", "Local property damping flag"},
      {"FLASHSMOOTHTOL", "Tolerance for SmoothEquation Flash"},
      {"EFF1", "Liquid 1 component efficiency"},
      {"EFF2", "Liquid 2 component efficiency"}};
  // The globals come in alphabetical order, then the flash's own members in an order of their own,
  // with the five polymer members last. The whole section is compared, so an added, missing or
  // moved member fails as well as a wrong description.
  const std::vector<std::string> names = {"GLOBALFLASHBASIS",
                                          "GLOBALFLASHSMOOTHTOL",
                                          "GLOBALPROPDAMPING",
                                          "GLOBALPROPMODE",
                                          "MWW",
                                          "P_MAX",
                                          "P_MIN",
                                          "T_MAX",
                                          "T_MIN",
                                          "WATERID",
                                          "PROPMODE",
                                          "EFFTYPE",
                                          "FLASHBASIS",
                                          "RIGOR",
                                          "PROPDAMPING",
                                          "FLASHSMOOTHTOL",
                                          "T",
                                          "P",
                                          "X1",
                                          "X2",
                                          "Y",
                                          "Z",
                                          "LF1",
                                          "LF2",
                                          "VF",
                                          "VFR",
                                          "H",
                                          "HL1",
                                          "HL2",
                                          "HV",
                                          "RHOL1",
                                          "RHOL2",
                                          "RHOV",
                                          "MWL1",
                                          "MWL2",
                                          "MWV",
                                          "EFF1",
                                          "EFF2",
                                          "YIN",
                                          "RESID",
                                          "K1",
                                          "K1W",
                                          "K2W",
                                          "RHOML1",
                                          "RHOML2",
                                          "VFACTOR",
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

TEST(FreeWaterFlashDriver, AssignsTheWaterDefaultsAndIntegerVapourFractionBounds) {
  const auto assignments = Section(RunDriver("PROPS_FLASH2W --set ComponentList=A,Water,B"), "Assignments:");
  // Finds the first line that starts with the given text, or returns an empty string, which none
  // of the expectations below equals. The heads include the ordinal and the two blanks after the
  // name, so a line for an attribute of MWL2 cannot match MWL2 itself.
  auto line = [&](const std::string& head) {
    for (const auto& l : assignments)
      if (l.rfind(head, 0) == 0) return l;
    return std::string();
  };
  // MWW and, at ordinal 27, MWL2 start from the same number, which agrees with the equation
  // KZ_Eqn3 that sets the two equal.
  EXPECT_EQ(line("  5  MWW  "), "  5  MWW  real  18.01528");
  EXPECT_EQ(line("  10  WATERID  "), "  10  WATERID  text  \"Water\"");
  EXPECT_EQ(line("  14  RIGOR  "), "  14  RIGOR  text  \"DECANT\"");
  // The bounds fit the equation Required_VF, VFR = VF - VFACTOR + 1000 * L1FACTOR * L2FACTOR. With
  // the fraction and the three factors between 0 and 1, it runs from 0 - 1 + 0 = -1 to 1 - 0 +
  // 1000 = 1001.
  EXPECT_EQ(line("  25  VFR.LOWER  "), "  25  VFR.LOWER  integer  -1");
  EXPECT_EQ(line("  26  VFR.UPPER  "), "  26  VFR.UPPER  integer  1001");
  EXPECT_EQ(line("  27  MWL2  "), "  27  MWL2  real  18.01528");
  EXPECT_EQ(line("  30  EFF2.SPEC  "), "  30  EFF2.SPEC  specification  4");
  // SEGMENTS keeps its value, YIN gets none, and without the polymer forms
  // the property mode is not forced.
  for (const char* absent : {"SEGMENTS", "YIN", "  35  "})
    for (const auto& l : assignments) EXPECT_EQ(l.find(absent), std::string::npos) << l;
}

TEST(FreeWaterFlashAssignments, TheEvenCompositionsAndEachSpecificationComeOnePerComponent) {
  // Four components make the even share 1/4 = 0.25. With three it would be a repeating decimal,
  // and the expected text would depend on how many digits are printed.
  Flash2wSession s("PROPS_FLASH2W", {"A", "Water", "B", "C"});
  ASSERT_TRUE(s.SetUp({}));
  // The rows under one ordinal keep the order in which the journal gives them, so the comparison
  // also checks that the elements come in the order of the component list.
  std::map<int, std::vector<std::string>> byOrdinal;
  for (const auto& e : EntriesIn(s.model, JournalEntry::kAssign))
    byOrdinal[e.ordinal].push_back(e.PathFrom(s.model) + "=" + e.value.Text());
  const std::vector<std::string> each = {"A", "Water", "B", "C"};
  // A missing ordinal yields an empty vector from the map, which fails against the four expected
  // lines instead of ending the test.
  auto expect = [&](int ordinal, const std::string& array, const std::string& suffix, const std::string& value) {
    std::vector<std::string> lines;
    for (const auto& c : each) lines.push_back(array + "(" + c + ")" + suffix + "=" + value);
    EXPECT_EQ(byOrdinal[ordinal], lines) << ordinal;
  };
  expect(21, "X1", "", "0.25");
  expect(22, "X2", "", "0.25");
  expect(23, "Y", "", "0.25");
  expect(24, "Z", "", "0.25");
  // For EFF1 and RESID the specification and the value are separate assignments, with the
  // specification first: 28 before 29 and 32 before 33.
  expect(28, "EFF1", ".SPEC", "4");
  expect(29, "EFF1", "", "1");
  expect(32, "RESID", ".SPEC", "4");
  expect(33, "RESID", "", "0");
}

// POLYMERPROP "yes" forces the rigorous mode over the global's "Local", and
// the bounds of T follow what the flowsheet holds in T_MAX.
TEST(FreeWaterFlashAssignments, ThePolymerSwitchForcesTheRigorousModeAndBoundsFollowTheGlobals) {
  // The switch is written in lower case here and as "Yes" in other tests; either text turns the
  // polymer forms on.
  for (const char* polymer : {"yes", "No"}) {
    Flash2wSession s("PROPS_FLASH2W");
    ASSERT_TRUE(s.SetUp({{"GLOBALPROPMODE", "Local"}, {"T_MAX", "800"}, {"POLYMERPROP", polymer}}));
    std::vector<int> modeOrdinals;
    for (const auto& e : EntriesIn(s.model, JournalEntry::kAssign))
      if (e.PathFrom(s.model) == "PROPMODE") modeOrdinals.push_back(e.ordinal);
    // Ordinal 11 is the ordinary assignment of PROPMODE and 35 the forced one at the end of the
    // list. Being later, the forced one replaces the text taken from the global.
    const std::vector<int> expected = std::string(polymer) == "yes" ? std::vector<int>{11, 35} : std::vector<int>{11};
    EXPECT_EQ(modeOrdinals, expected) << polymer;
    for (const auto& e : EntriesIn(s.model, JournalEntry::kAssign)) {
      if (e.PathFrom(s.model) == "T.UPPER") {
        EXPECT_EQ(e.value.Real(), 800.0);
      }
    }
  }
}

// With n components, one of them water: the head and the balances of the
// open-equation bases give 2n + 9 equations ("Equation") or 2n + 8
// ("SmoothEquation"), the rigorous group 2n + 13 and the local group 2n + 14;
// a procedure basis gives 3n + 13 and the properties after its flash n + 9.
struct Flash2wConfiguration {
  const char* basis;
  const char* mode;
  // Neither this text nor the efficiency enters the expected count: the forms they select replace
  // one another equation for equation.
  const char* polymer;
  const char* efficiency;
};

// With three components, Equation gives 15 + 19 = 34 in the rigorous mode and 15 + 20 = 35 in the
// local one, SmoothEquation gives 33 and 34, and a procedure basis 22 + 12 = 34. The formulas for
// the open bases need one component to be water; the empty list in the refusal test has counts of
// its own.
int ExpectedCount(const Flash2wConfiguration& c, int n) {
  const std::string basis = c.basis;
  // SmoothEquation has one equation less because it uses no ZFACTOR and therefore has no
  // Equilibrium8.
  if (basis == "Equation" || basis == "SmoothEquation")
    return (basis == "Equation" ? 2 * n + 9 : 2 * n + 8) +
           (std::string(c.mode) == "Rigorous" ? 2 * n + 13 : 2 * n + 14);
  // The mode is not read for these bases. The first part is three head equations, four for the
  // phase factors and 3n + 6 around the flash: the PH flash has that many outputs itself, while
  // the others have 3n + 5 and Enth_constraint makes up the one. After it come seven densities and
  // molar masses, n values of K1, and K1W and K2W.
  return 3 * n + 13 + n + 9;
}

TEST(FreeWaterFlashEquations, EveryConfigurationCountsAsDescribedAndBothPassesAgree) {
  for (const char* basis : kBases)
    for (const char* mode : {"Rigorous", "Local"})
      for (const char* polymer : {"No", "Yes"})
        for (const char* efficiency : {"Vaporization", "Murphree"}) {
          Flash2wConfiguration c{basis, mode, polymer, efficiency};
          Flash2wSession s("PROPS_FLASH2W");
          // POLYMERPROP "Yes" would force the rigorous mode: set PROPMODE after.
          ASSERT_TRUE(s.SetUp(
              {{"GLOBALFLASHBASIS", basis}, {"POLYMERPROP", polymer}, {"PROPMODE", mode}, {"EFFTYPE", efficiency}}));
          const std::string label = std::string(basis) + " " + mode + " " + polymer + " " + efficiency;
          EXPECT_EQ(s.sheet.EquationCount(s.model), ExpectedCount(c, 3)) << label;
          // A right total could still hide differences between the two passes, so their agreement
          // is checked apart from the count.
          auto agreement = host::CheckPassAgreement(*s.model);
          EXPECT_TRUE(agreement.Agrees()) << label << agreement.Report();
        }
}

TEST(FreeWaterFlashEquations, TheRequiredVapourFractionAndTheFreeWaterConstraintsAsTheHostReadsThem) {
  const auto equations = Section(RunDriver("PROPS_FLASH2W --set ComponentList=A,Water,B"), "Equations:");
  // The texts are in prefix form, an operator before its operands. The first reads 1.0 - ((VF +
  // LF1) + LF2) and the second VFR - ((VF - VFACTOR) + 1000 * (L1FACTOR * L2FACTOR)), each to be
  // zero.
  const std::vector<std::string> head = {
      "  \"Phase_fractions\", block 1: opMinus 1.0 opPlus opPlus VF LF1 LF2",
      "  \"Required_VF\", block 2: opMinus VFR opPlus opMinus VF VFACTOR opTimes 1000 opTimes L1FACTOR L2FACTOR",
      "  \"KZ_Eqn3\", block 3: opMinus MWW MWL2"};
  ASSERT_GE(equations.size(), head.size());
  EXPECT_EQ(std::vector<std::string>(equations.begin(), equations.begin() + 3), head);
  // X2 is set to zero for each component but water, so the second liquid is pure water. Water
  // itself gets no such line, which leaves two for the components A, Water and B.
  std::vector<std::string> constraints;
  for (const auto& line : equations)
    if (line.find("\"FW_Constraint\"") != std::string::npos) constraints.push_back(line);
  const std::vector<std::string> expected = {"  \"FW_Constraint\", block 4: opUnaryPlus X2(A)",
                                             "  \"FW_Constraint\", block 4: opUnaryPlus X2(B)"};
  EXPECT_EQ(constraints, expected);
}

// The open-equation balances; the phase-factor conditions by procedure or
// smoothed.
TEST(FreeWaterFlashEquations, TheBalancesAndPhaseFactorConditionsOfBothOpenEquationBases) {
  // The water component comes first here and has another name than the default, so a statement
  // fixed on the name Water or on the second place in the list would show.
  Flash2wSession equation("PROPS_FLASH2W", {"W", "A"});
  ASSERT_TRUE(equation.SetUp({{"WATERID", "W"}}));
  // These thirteen lines are the 2n + 9 of two components. A call has one line per output and
  // shows no arguments, which is why Equilibrium5[1] to Equilibrium7[1] read CALL; the arguments
  // have a test of their own.
  const std::vector<std::string> expected = {
      "Phase_fractions, 1: opMinus 1.0 opPlus opPlus VF LF1 LF2",
      "Required_VF, 2: opMinus VFR opPlus opMinus VF VFACTOR opTimes 1000 opTimes L1FACTOR L2FACTOR",
      "KZ_Eqn3, 3: opMinus MWW MWL2",
      "Enth_constraint, 4: opMinus H opPlus opPlus opTimes VF HV opTimes LF1 HL1 opTimes LF2 HL2",
      "Mole_fractions, 4: opMinus Z(W) opPlus opPlus opTimes VF Y(W) opTimes LF1 X1(W) opTimes LF2 X2(W)",
      "Mole_fractions, 4: opMinus Z(A) opPlus opPlus opTimes VF Y(A) opTimes LF1 X1(A) opTimes LF2 X2(A)",
      "Equilibrium3, 4: opMinus opPlus VFACTOR opSigma Y(W) Y(A) opEnd opPlus L1FACTOR opSigma X1(W) X1(A) opEnd",
      "Equilibrium4, 4: opMinus opPlus VFACTOR opSigma Y(W) Y(A) opEnd opPlus L2FACTOR opSigma X2(W) X2(A) opEnd",
      "Equilibrium5[1], 4: CALL",
      "Equilibrium6[1], 4: CALL",
      "Equilibrium7[1], 4: CALL",
      "Equilibrium8, 4: opPlus -1.0 ZFACTOR",
      "FW_Constraint, 4: opUnaryPlus X2(A)"};
  auto written = equation.Written();
  // The property group follows these lines and is not compared here, so the front part is cut out,
  // after a check that it is long enough.
  ASSERT_GE(written.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(written.begin(), written.begin() + expected.size()), expected);

  Flash2wSession smooth("PROPS_FLASH2W", {"W", "A"});
  // The basis is matched without regard to letter case, so this text selects SmoothEquation.
  ASSERT_TRUE(smooth.SetUp({{"WATERID", "W"}, {"GLOBALFLASHBASIS", "smoothequation"}}));
  // With F for the factor, L for the phase fraction and tol for the tolerance, each line reads F =
  // 0.5 * ((F - L) + sqrt((F - L)^2 + tol)), which comes to F * L = tol / 4. A factor therefore
  // stays near zero while its phase is present: with tol 0.04 and L 0.5, F is 0.02, since 0.5 *
  // (-0.48 + 0.52) = 0.02.
  const std::vector<std::string> smoothed = {
      "Equilibrium5, 4: opMinus L1FACTOR opTimes 0.5 opPlus opMinus L1FACTOR LF1 opSqrt opPlus opSqr opMinus "
      "L1FACTOR LF1 FLASHSMOOTHTOL",
      "Equilibrium6, 4: opMinus L2FACTOR opTimes 0.5 opPlus opMinus L2FACTOR LF2 opSqrt opPlus opSqr opMinus "
      "L2FACTOR LF2 FLASHSMOOTHTOL",
      "Equilibrium7, 4: opMinus VFACTOR opTimes 0.5 opPlus opMinus VFACTOR VF opSqrt opPlus opSqr opMinus VFACTOR "
      "VF FLASHSMOOTHTOL",
      "FW_Constraint, 4: opUnaryPlus X2(A)"};
  written = smooth.Written();
  ASSERT_GE(written.size(), 12u);
  // Index 8 follows three head equations, the enthalpy balance, two mole balances, Equilibrium3
  // and Equilibrium4. The four lines from there end with the water constraint.
  EXPECT_EQ(std::vector<std::string>(written.begin() + 8, written.begin() + 12), smoothed);
  // The smoothed conditions need no ZFACTOR, so it must not appear in any equation text, those of
  // the property group included.
  for (const auto& line : written) EXPECT_EQ(line.find("ZFACTOR"), std::string::npos) << line;
}

// The equilibria of the water component, in each form, at the text WATERID
// holds; the per-component forms of the polymer branch over every component.
TEST(FreeWaterFlashEquations, TheWaterEquilibriumOfEachBranchStandsOnceAtTheWaterComponent) {
  struct Case {
    const char* mode;
    const char* polymer;
    const char* efficiency;
    std::vector<std::string> expected;  // every equation that names Y
  };
  // Without the polymer forms the per-component equilibrium is a call whose text does not name Y,
  // so only the water equation is left; the polymer branch writes it out for both components and
  // adds one with EFF2 and K2W for water. The Vaporization lines read Y = EFF2 * K2W * X2, the
  // Murphree lines Y = YIN + EFF2 * (K2W * X2 - YIN): with YIN 0.2, K2W * X2 0.6 and EFF2 0.5, Y
  // is 0.4.
  const Case cases[] = {
      {"Rigorous", "No", "Vaporization", {"Rig_Equilibrium2a, 4: opMinus opTimes opTimes EFF2 K2W X2(W) Y(W)"}},
      {"Rigorous",
       "No",
       "Murphree",
       {"Rig_Equilibrium2b, 4: opMinus Y(W) opPlus YIN(W) opTimes EFF2 opMinus opTimes K2W X2(W) YIN(W)"}},
      {"Local", "No", "Vaporization", {"Loc_Equilibrium2a, 4: opMinus opTimes opTimes EFF2 K2W X2(W) Y(W)"}},
      {"Local",
       "No",
       "Murphree",
       {"Loc_Equilibrium2b, 4: opMinus Y(W) opPlus YIN(W) opTimes EFF2 opMinus opTimes K2W X2(W) YIN(W)"}},
      {"Rigorous",
       "Yes",
       "Vaporization",
       {"KZ_Eqn36, 4: opMinus Y(W) opTimes opTimes EFF1(W) K1(W) X1(W)",
        "KZ_Eqn36, 4: opMinus Y(A) opTimes opTimes EFF1(A) K1(A) X1(A)",
        "KZ_Eqn37, 4: opMinus Y(W) opTimes opTimes EFF2 K2W X2(W)"}},
      {"Rigorous",
       "Yes",
       "Murphree",
       {"KZ_Eqn38, 4: opMinus Y(W) opPlus YIN(W) opTimes EFF1(W) opMinus opTimes K1(W) X1(W) YIN(W)",
        "KZ_Eqn38, 4: opMinus Y(A) opPlus YIN(A) opTimes EFF1(A) opMinus opTimes K1(A) X1(A) YIN(A)",
        "KZ_Eqn39, 4: opMinus Y(W) opPlus YIN(W) opTimes EFF2 opMinus opTimes K2W X2(W) YIN(W)"}}};
  for (const Case& c : cases) {
    // WATERID in another letter case than the list: the elements are found
    // by the text WATERID holds.
    Flash2wSession s("PROPS_FLASH2W", {"W", "A"});
    ASSERT_TRUE(
        s.SetUp({{"WATERID", "w"}, {"POLYMERPROP", c.polymer}, {"PROPMODE", c.mode}, {"EFFTYPE", c.efficiency}}));
    std::vector<std::string> equilibria;
    // The blank before Y( keeps out YIN(. The mole balances, Equilibrium3 and Equilibrium4 name Y
    // as well and are dropped by name, which leaves the equilibria.
    for (const auto& line : s.Written())
      if (line.find(" Y(") != std::string::npos && line.find("Mole_fractions") == std::string::npos &&
          line.find("Equilibrium3") == std::string::npos && line.find("Equilibrium4") == std::string::npos)
        equilibria.push_back(line);
    EXPECT_EQ(equilibria, c.expected) << c.mode << " " << c.polymer << " " << c.efficiency;
  }
}

// The order of the local group: one call per component before the water
// equilibrium and the parameter fit, each on its own component's residual.
TEST(FreeWaterFlashEquations, TheLocalEquilibriumCallsComeOnePerComponentBeforeTheParameterFit) {
  Flash2wSession s("PROPS_FLASH2W");
  // PROPMODE is not set itself; it takes the text of the global, which is enough to select the
  // local group.
  ASSERT_TRUE(s.SetUp({{"GLOBALPROPMODE", "Local"}}));
  const auto names = EquationNames(*s.model);
  // If the name is missing, find returns the end and the distance is 0, so the check on the next
  // line stops the test before the iterator is moved.
  auto first = std::find(names.begin(), names.end(), "Loc_Equilibrium1a[1]");
  ASSERT_GE(std::distance(first, names.end()), 5);
  // The same name stands three times because the number in brackets counts the outputs within one
  // call, and each of the three calls has a single output.
  const std::vector<std::string> expected = {"Loc_Equilibrium1a[1]", "Loc_Equilibrium1a[1]", "Loc_Equilibrium1a[1]",
                                             "Loc_Equilibrium2a", "Loc_flash2w_par[1]"};
  EXPECT_EQ(std::vector<std::string>(first, first + 5), expected);
  // The names above cannot tell the components apart, so the residuals are taken from the
  // arguments, from the arrow on, in the order of the calls.
  std::vector<std::string> residuals;
  for (const auto& call : s.Calls())
    if (call.statement == "Loc_Equilibrium1a") residuals.push_back(call.arguments.substr(call.arguments.find("->")));
  const std::vector<std::string> each = {"-> RESID(A)", "-> RESID(Water)", "-> RESID(B)"};
  EXPECT_EQ(residuals, each);
}

// A call's equations are named by its outputs in order: "Rig_kvalues2" gives
// K1W and K2W; "Proc_flashPH" gives T and VF, then Y, X1 and X2 one per
// component, then LF2 and the three enthalpies.
TEST(FreeWaterFlashEquations, TheEquationsOfACallFollowItsOutputs) {
  struct Case {
    const char* basis;
    const char* statement;
    std::vector<std::string> names;
    std::string outputs;
  };
  // The bracket holds the place of the output and, for an array, the element after an underscore:
  // Proc_flashPH[4_2] is the fourth output, X1, at the second component, Water. Two components
  // give 3 * 2 + 6 = 12 equations.
  const Case cases[] = {{"Equation", "Rig_kvalues2", {"Rig_kvalues2[1]", "Rig_kvalues2[2]"}, "-> K1W K2W"},
                        {"ProcedurePH",
                         "Proc_flashPH",
                         {"Proc_flashPH[1]", "Proc_flashPH[2]", "Proc_flashPH[3_1]", "Proc_flashPH[3_2]",
                          "Proc_flashPH[4_1]", "Proc_flashPH[4_2]", "Proc_flashPH[5_1]", "Proc_flashPH[5_2]",
                          "Proc_flashPH[6]", "Proc_flashPH[7]", "Proc_flashPH[8]", "Proc_flashPH[9]"},
                         "-> T VF Y(A) Y(Water) X1(A) X1(Water) X2(A) X2(Water) LF2 HV HL1 HL2"}};
  for (const Case& c : cases) {
    Flash2wSession s("PROPS_FLASH2W", {"A", "Water"});
    ASSERT_TRUE(s.SetUp({{"GLOBALFLASHBASIS", c.basis}}));
    std::vector<std::string> names;
    // StatementOf reduces an equation name to its statement, so the outputs of the call are
    // gathered in the order in which their equations stand.
    for (const auto& name : EquationNames(*s.model))
      if (StatementOf(name) == c.statement) names.push_back(name);
    EXPECT_EQ(names, c.names);
    for (const auto& call : s.Calls())
      if (call.statement == c.statement) {
        EXPECT_EQ(call.arguments.substr(call.arguments.find("->")), c.outputs);
      }
  }
}

// Each procedure basis: the phase-factor calls, the enthalpy balance right
// before the flash except for "ProcedurePH", the flash (its polymer form with
// POLYMERPROP "Yes"), then the properties; no balance of the open bases.
TEST(FreeWaterFlashEquations, EachProcedureBasisStatesItsFlashAndTheBalanceBeforeIt) {
  struct Case {
    const char* basis;
    const char* polymer;
    std::vector<std::string> flash;  // the statements after "Equilibrium8"
  };
  // The nine statements cover n + 9 equations, as Proc_kvalues1 gives one per component and
  // Proc_kvalues2 gives two. The bound form states the same ones in another order, with
  // Proc_dens_mol_liq1 in second place.
  const std::vector<std::string> plainAfter = {"Proc_dens_mol_vap",   "Proc_dens_mol_liq2", "Proc_mole_dens_liq1",
                                               "Proc_mole_dens_liq2", "Proc_MW_liq1",       "Proc_MW_vap",
                                               "Proc_dens_mol_liq1",  "Proc_kvalues1",      "Proc_kvalues2"};
  // The first six are those of the plain list. KZ_Eqn82 to KZ_Eqn84 stand in for
  // Proc_dens_mol_liq1, Proc_kvalues1 and Proc_kvalues2, the calls that take the polymer members
  // as inputs in this branch.
  const std::vector<std::string> polymerAfter = {"Proc_dens_mol_vap",
                                                 "Proc_dens_mol_liq2",
                                                 "Proc_mole_dens_liq1",
                                                 "Proc_mole_dens_liq2",
                                                 "Proc_MW_liq1",
                                                 "Proc_MW_vap",
                                                 "KZ_Eqn82",
                                                 "KZ_Eqn83",
                                                 "KZ_Eqn84"};
  // ProcedurePH needs no balance because its flash takes H as an input. In the other bases H is
  // not an argument of the flash, so Enth_constraint ties it to the phase enthalpies. The first
  // basis is in lower case and must select the same flash as the second row's spelling.
  const Case cases[] = {{"procedureph", "No", {"Proc_flashPH"}},
                        {"ProcedurePH", "Yes", {"Proc_flashPHPol"}},
                        {"ProcedurePV", "No", {"Enth_constraint", "Proc_flashPV"}},
                        {"ProcedurePV", "Yes", {"Enth_constraint", "Proc_flashPVPol"}},
                        {"ProcedureTV", "No", {"Enth_constraint", "Proc_flashTV"}},
                        {"ProcedureTV", "Yes", {"Enth_constraint", "Proc_flashTVPol"}},
                        {"Procedure", "No", {"Enth_constraint", "Proc_flash"}},
                        {"Procedure", "Yes", {"Enth_constraint", "Proc_flashPol"}}};
  for (const Case& c : cases) {
    Flash2wSession s("PROPS_FLASH2W");
    ASSERT_TRUE(s.SetUp({{"GLOBALFLASHBASIS", c.basis}, {"POLYMERPROP", c.polymer}}));
    const auto statements = s.Statements();
    std::vector<std::string> expected = {"Phase_fractions", "Required_VF",  "KZ_Eqn3",     "Equilibrium5",
                                         "Equilibrium6",    "Equilibrium7", "Equilibrium8"};
    expected.insert(expected.end(), c.flash.begin(), c.flash.end());
    const auto& after = std::string(c.polymer) == "Yes" ? polymerAfter : plainAfter;
    expected.insert(expected.end(), after.begin(), after.end());
    // The whole statement list is compared, so a balance of the open bases, such as Mole_fractions
    // or Equilibrium3, would show as an extra entry.
    EXPECT_EQ(statements, expected) << c.basis << " " << c.polymer;
  }
}

// Every call statement's identifier, mode and flag over all configurations.
TEST(FreeWaterFlashEquations, EveryCallHasItsOwnIdentifierModeAndFlag) {
  // Each pair is identifier and mode. Equilibrium5 to Equilibrium7 have two pairs because both the
  // Equation basis and the procedure bases call them, while SmoothEquation writes them as
  // equations. The mode is 100 for the flashes, 20 for the phase factors, 10 for the parameter fit
  // and 0 for the rest.
  const std::map<std::string, std::set<std::pair<int, int>>> expected = {
      {"Equilibrium5", {{88373880, 20}, {88410344, 20}}},
      {"Equilibrium6", {{88374488, 20}, {88410952, 20}}},
      {"Equilibrium7", {{88375040, 20}, {88411504, 20}}},
      {"Rig_dens_mol_vap", {{88379072, 0}}},
      {"Rig_MW_liq1", {{88380592, 0}}},
      {"Rig_MW_vap", {{88381088, 0}}},
      {"Rig_enth_mol_vap", {{88381776, 0}}},
      {"Rig_dens_mol_liq2", {{88382360, 0}}},
      {"Rig_enth_mol_liq2", {{88382944, 0}}},
      {"Rig_dens_mol_liq1", {{88383768, 0}}},
      {"Rig_enth_mol_liq1", {{88384464, 0}}},
      {"Rig_kvalues1", {{88385192, 0}}},
      {"Rig_kvalues2", {{88386032, 0}}},
      {"Rig_Equilibrium1a", {{88387008, 0}}},
      {"Rig_Equilibrium1b", {{88388576, 0}}},
      {"KZ_Eqn32", {{88390384, 0}}},
      {"KZ_Eqn33", {{88391320, 0}}},
      {"KZ_Eqn34", {{88392312, 0}}},
      {"KZ_Eqn35", {{88393408, 0}}},
      {"Loc_Equilibrium1a", {{88397496, 0}}},
      {"Loc_Equilibrium1b", {{88399240, 0}}},
      {"Loc_flash2w_par", {{88401976, 10}}},
      {"Loc_enth_mol_vap", {{88402728, 0}}},
      {"Loc_dens_mol_vap", {{88403400, 0}}},
      {"Loc_enth_mol_liq1", {{88404072, 0}}},
      {"Loc_dens_mass_liq1", {{88404680, 0}}},
      {"Loc_molewt_liq1", {{88405256, 0}}},
      {"Loc_enth_mol_liq2", {{88406336, 0}}},
      {"Loc_dens_mass_liq2", {{88406992, 0}}},
      {"Loc_molewt_vap", {{88408024, 0}}},
      {"Loc_kvalues1", {{88408672, 0}}},
      {"Loc_kvalues2", {{88409632, 0}}},
      {"Proc_flashPH", {{88413432, 100}}},
      {"Proc_flashPHPol", {{88415144, 100}}},
      {"Proc_flashPV", {{88417848, 100}}},
      {"Proc_flashPVPol", {{88419472, 100}}},
      {"Proc_flashTV", {{88422152, 100}}},
      {"Proc_flashTVPol", {{88423776, 100}}},
      {"Proc_flash", {{88426448, 100}}},
      {"Proc_flashPol", {{88428064, 100}}},
      {"Proc_dens_mol_vap", {{88428872, 0}}},
      {"Proc_dens_mol_liq2", {{88429456, 0}}},
      {"Proc_MW_liq1", {{88431016, 0}}},
      {"Proc_MW_vap", {{88431512, 0}}},
      {"Proc_dens_mol_liq1", {{88432336, 0}}},
      {"Proc_kvalues1", {{88433088, 0}}},
      {"Proc_kvalues2", {{88433928, 0}}},
      {"KZ_Eqn82", {{88434944, 0}}},
      {"KZ_Eqn83", {{88435912, 0}}},
      {"KZ_Eqn84", {{88437008, 0}}}};
  // Filled over all 48 configurations before the comparison, since no single one states every
  // call: the basis, mode, polymer switch and efficiency select between forms.
  std::map<std::string, std::set<std::pair<int, int>>> found;
  for (const char* basis : kBases)
    for (const char* mode : {"Rigorous", "Local"})
      for (const char* polymer : {"No", "Yes"})
        for (const char* efficiency : {"Vaporization", "Murphree"}) {
          Flash2wSession s("PROPS_FLASH2W");
          ASSERT_TRUE(s.SetUp(
              {{"GLOBALFLASHBASIS", basis}, {"POLYMERPROP", polymer}, {"PROPMODE", mode}, {"EFFTYPE", efficiency}}));
          // The order is checked within one session, so it starts again at 0. A call repeated per
          // component keeps its identifier, hence greater or equal.
          int previous = 0;
          for (const auto& call : s.Calls()) {
            // Identifier and mode are kept as a pair, so one identifier seen with two modes gives
            // two entries and fails the comparison.
            found[call.statement].insert({call.callId, call.mode});
            EXPECT_EQ(call.flag, call.statement == "Loc_flash2w_par" ? 1 : 0) << call.statement;
            // The identifiers rise in statement order.
            EXPECT_GE(call.callId, previous) << call.statement;
            previous = call.callId;
          }
        }
  EXPECT_EQ(found, expected);
}

// Every call statement's arguments in registration order, with A and Water
// and one segment S1; "Y[]" stands for the whole array over its set.
TEST(FreeWaterFlashEquations, EveryCallPassesItsArgumentsInOrder) {
  // Turns the short form of the table into the text of a call: Z[] becomes Z(A) Z(Water). Adding 2
  // to the length of the name covers the brackets, and as the new text has no empty brackets, the
  // search ends.
  auto expand = [](std::string text) {
    for (const char* array : {"X1", "X2", "Y", "Z", "K1", "EFF1", "YIN", "RESID"})
      for (size_t at; (at = text.find(std::string(array) + "[]")) != std::string::npos;)
        text.replace(at, std::string(array).size() + 2, std::string(array) + "(A) " + array + "(Water)");
    // SFLOWC runs over the segments and not over the components, so it becomes the single element
    // SFLOWC(S1). Eight is the length of the text replaced.
    for (size_t at; (at = text.find("SFLOWC[]")) != std::string::npos;) text.replace(at, 8, "SFLOWC(S1)");
    return text;
  };
  // Inputs stand before the arrow, outputs after it. Where a row has an element such as Y(A)
  // instead of Y[], the call is made once per component and the row shows the one for A. The
  // polymer forms add ZMOMC, SFLOWC[] and SMOMC, in the flashes in place of RIGOR.
  const std::map<std::string, std::string> expected = {
      {"Equilibrium5", "LF1 L1FACTOR -> ZFACTOR"},
      {"Equilibrium6", "LF2 L2FACTOR -> ZFACTOR"},
      {"Equilibrium7", "VF VFACTOR -> ZFACTOR"},
      {"Rig_dens_mol_vap", "T P Y[] -> RHOV"},
      {"Rig_MW_liq1", "X1[] -> MWL1"},
      {"Rig_MW_vap", "Y[] -> MWV"},
      {"Rig_enth_mol_vap", "T P Y[] -> HV"},
      {"Rig_dens_mol_liq2", "T P -> RHOL2"},
      {"Rig_enth_mol_liq2", "T P -> HL2"},
      {"Rig_dens_mol_liq1", "T P X1[] -> RHOL1"},
      {"Rig_enth_mol_liq1", "T P X1[] -> HL1"},
      {"Rig_kvalues1", "T P X1[] Y[] -> K1[]"},
      {"Rig_kvalues2", "T P X1[] Y[] -> K1W K2W"},
      {"Rig_Equilibrium1a", "Y[] X1[] EFF1[] T P -> RESID[]"},
      {"Rig_Equilibrium1b", "Y[] X1[] EFF1[] YIN[] T P -> RESID[]"},
      {"KZ_Eqn32", "T P X1[] ZMOMC SFLOWC[] SMOMC -> RHOL1"},
      {"KZ_Eqn33", "T P X1[] ZMOMC SFLOWC[] SMOMC -> HL1"},
      {"KZ_Eqn34", "T P X1[] ZMOMC SFLOWC[] SMOMC Y[] -> K1[]"},
      {"KZ_Eqn35", "T P X1[] ZMOMC SFLOWC[] SMOMC Y[] -> K1W K2W"},
      {"Loc_Equilibrium1a", "Y(A) X1(A) EFF1(A) 0.0 T P \"A\" DSID 1 -> RESID(A)"},
      {"Loc_Equilibrium1b", "Y(A) X1(A) EFF1(A) 0.0 YIN(A) T P \"A\" DSID 1 -> RESID(A)"},
      {"Loc_flash2w_par", "T P X1[] Y[] LF1 LF2 K1[] K2W HL1 HL2 HV RHOML1 RHOML2 RHOL1 RHOL2 RHOV MWL1 MWV -> DSID"},
      {"Loc_enth_mol_vap", "T P Y[] DSID -> HV"},
      {"Loc_dens_mol_vap", "T P DSID -> RHOV"},
      {"Loc_enth_mol_liq1", "T X1[] DSID 1 -> HL1"},
      {"Loc_dens_mass_liq1", "T DSID 1 -> RHOML1"},
      {"Loc_molewt_liq1", "X1[] DSID -> MWL1"},
      {"Loc_enth_mol_liq2", "T DSID -> HL2"},
      {"Loc_dens_mass_liq2", "T DSID -> RHOML2"},
      {"Loc_molewt_vap", "Y[] DSID -> MWV"},
      {"Loc_kvalues1", "T P DSID 1 -> K1[]"},
      {"Loc_kvalues2", "T P DSID -> K2W"},
      {"Proc_flashPH", "P H Z[] RIGOR -> T VF Y[] X1[] X2[] LF2 HV HL1 HL2"},
      {"Proc_flashPHPol", "P H Z[] ZMOMC SFLOWC[] SMOMC -> T VF Y[] X1[] X2[] LF2 HV HL1 HL2"},
      {"Proc_flashPV", "P VF Z[] RIGOR -> T Y[] X1[] X2[] LF2 HV HL1 HL2"},
      {"Proc_flashPVPol", "P VF Z[] ZMOMC SFLOWC[] SMOMC -> T Y[] X1[] X2[] LF2 HV HL1 HL2"},
      {"Proc_flashTV", "T VF Z[] RIGOR -> P Y[] X1[] X2[] LF2 HV HL1 HL2"},
      {"Proc_flashTVPol", "T VF Z[] ZMOMC SFLOWC[] SMOMC -> P Y[] X1[] X2[] LF2 HV HL1 HL2"},
      {"Proc_flash", "T P Z[] RIGOR -> Y[] X1[] X2[] VF LF2 HV HL1 HL2"},
      {"Proc_flashPol", "T P Z[] ZMOMC SFLOWC[] SMOMC -> Y[] X1[] X2[] VF LF2 HV HL1 HL2"},
      {"Proc_dens_mol_vap", "T P Y[] -> RHOV"},
      {"Proc_dens_mol_liq2", "T P -> RHOL2"},
      {"Proc_MW_liq1", "X1[] -> MWL1"},
      {"Proc_MW_vap", "Y[] -> MWV"},
      {"Proc_dens_mol_liq1", "T P X1[] -> RHOL1"},
      {"Proc_kvalues1", "T P X1[] Y[] -> K1[]"},
      {"Proc_kvalues2", "T P X1[] Y[] -> K1W K2W"},
      {"KZ_Eqn82", "T P X1[] ZMOMC SFLOWC[] SMOMC -> RHOL1"},
      {"KZ_Eqn83", "T P X1[] ZMOMC SFLOWC[] SMOMC Y[] -> K1[]"},
      {"KZ_Eqn84", "T P X1[] ZMOMC SFLOWC[] SMOMC Y[] -> K1W K2W"}};
  std::map<std::string, std::string> found;
  for (const char* basis : kBases)
    for (const char* mode : {"Rigorous", "Local"})
      for (const char* polymer : {"No", "Yes"})
        for (const char* efficiency : {"Vaporization", "Murphree"}) {
          Flash2wSession s("PROPS_FLASH2W", {"A", "Water"});
          // Done before SetUp gives SEGMENTS its value S1, the segment over which SFLOWC runs. The
          // expected texts of the polymer calls depend on that one element.
          ASSERT_TRUE(s.sheet.SetComponentOption(s.model, "SEGMENTS", KZ_StrSetValue("S1\"")));
          ASSERT_TRUE(s.SetUp({{"GLOBALFLASHBASIS", basis},
                               {"POLYMERPROP", polymer},
                               {"PROPMODE", mode},
                               {"EFFTYPE", efficiency},
                               {"SEGMENTS", "S1"}}));
          // emplace keeps the first entry for a statement and ignores later ones, so a call made
          // once per component is recorded with A, and the arguments come from the first
          // configuration that states it.
          for (const auto& call : s.Calls()) found.emplace(call.statement, call.arguments);
        }
  // The sizes are compared first because the lookup found[statement] adds an empty entry for a
  // missing statement. A call that the table does not list shows up only here.
  ASSERT_EQ(found.size(), expected.size());
  for (const auto& [statement, arguments] : expected) EXPECT_EQ(found[statement], expand(arguments)) << statement;
}

// WATERID naming no component of a list that has components: every
// open-equation basis holds a water equilibrium, so the counting pass reports
// it and fails, and the expression pass states nothing; a procedure basis has
// none and works. An empty list has no water statement to state.
TEST(FreeWaterFlashRefusal, AWaterIdThatNamesNoComponentFailsTheOpenEquationBasesOnly) {
  struct Case {
    const char* basis;
    const char* mode;
    std::vector<std::string> components;
    int equations;  // -1: refused
  };
  // Two components give a procedure basis 3 * 2 + 13 + 2 + 9 = 30 equations. WATER matches the
  // default WATERID in spite of its case, so Equation gives 13 + 17 = 30. Without components a
  // procedure basis keeps 13 + 9 = 22, the same formula at n = 0.
  const Case cases[] = {{"Equation", "Rigorous", {"A", "B"}, -1},
                        {"SmoothEquation", "Local", {"A", "B"}, -1},
                        {"Procedure", "Rigorous", {"A", "B"}, 30},
                        {"ProcedurePH", "Local", {"A", "B"}, 30},
                        {"Equation", "Rigorous", {"A", "WATER"}, 30},
                        // no components: 10 equations before the property group (9
                        // smoothed), 12 in either group, none of them about water
                        {"Equation", "Rigorous", {}, 22},
                        {"SmoothEquation", "Local", {}, 21},
                        {"ProcedureTV", "Rigorous", {}, 22}};
  for (const Case& c : cases) {
    Flash2wSession s("PROPS_FLASH2W", c.components);
    // The counter is not tied to the session and may have grown in earlier cases, so it is read
    // before each set-up and only its growth is judged.
    const int diagnostics = host::DiagnosticCount();
    const bool ok = s.SetUp({{"GLOBALFLASHBASIS", c.basis}, {"GLOBALPROPMODE", c.mode}});
    const std::string label = std::string(c.basis) + " with " + std::to_string(c.components.size());
    if (c.equations < 0) {
      EXPECT_FALSE(ok) << label;
      // A refusal shows in the sheet as a negative count, which sets it apart from a model that
      // merely has no equations.
      EXPECT_LT(s.sheet.EquationCount(s.model), 0) << label;
      EXPECT_TRUE(s.model->Equations().empty()) << label;
      // The journal is checked as well as the model, so an equation that was added and later
      // removed would still be noticed.
      EXPECT_TRUE(EntriesIn(s.model, JournalEntry::kAddEquation).empty()) << label;
      EXPECT_GT(host::DiagnosticCount(), diagnostics) << label;
    } else {
      EXPECT_TRUE(ok) << label;
      EXPECT_EQ(host::DiagnosticCount(), diagnostics) << label;
      EXPECT_EQ(s.sheet.EquationCount(s.model), c.equations) << label;
      // The count held by the sheet and the equations stated in the model are separate results, so
      // both have to equal the expected number.
      EXPECT_EQ(s.model->Equations().size(), static_cast<size_t>(c.equations)) << label;
      auto agreement = host::CheckPassAgreement(*s.model);
      EXPECT_TRUE(agreement.Agrees()) << label << agreement.Report();
    }
  }
}

TEST(FreeWaterFlashRefusal, TheDriverNamesWaterIdAndTheListAndExitsWithAFailure) {
  // The redirection joins the error stream to the output, so the message is found in the
  // transcript whichever of the two it is written to.
  const std::string command = "PROPS_FLASH2W --set ComponentList=A,B 2>&1";
  // Starts at 0, the value the check below rejects, so an exit code that is never set cannot pass
  // for a failure of the driver.
  int exitCode = 0;
  const auto transcript = RunDriver(command, &exitCode);
  EXPECT_NE(exitCode, 0);
  bool named = false;
  for (const auto& line : transcript)
    named =
        named || line.find("WATERID \"Water\" names no component of the component list {A, B}") != std::string::npos;
  EXPECT_TRUE(named);
  // A refused set-up must print no equations, not even those that have nothing to do with water,
  // such as Phase_fractions.
  EXPECT_TRUE(Section(transcript, "Equations:").empty());
}

}  // namespace
