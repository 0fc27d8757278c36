// The stream sensor's analyses: each group of PROPERTYLIST under its own
// gate, the procedure calls with their identifiers and arguments, the true
// flows, the cumulative flows under their run-time condition, and a polymer
// stream's attributes handed to the chosen phase sub-model; in both passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/stream_sensor.h"
#include "kz_agreement.h"
#include "kz_evaluator.h"
#include "support/host_session.h"
#include "support/model_session.h"
#include "support/slopes.h"
#include "support/test_helpers.h"

namespace {

// The written equations from block 82 on.
std::vector<std::string> Analyses(const FactorySession& s) {
  // Lines look like "KZ_Eqn102, 82: opMinus ...", so the number after the first ", " is the block,
  // and stoi stops at the colon. Each line must hold that pattern, since stoi throws on text that
  // doesn't start with a number. The cut at 82 drops the temperature, composition, phase links and
  // closure, which end at block 81.
  std::vector<std::string> lines;
  for (const auto& line : s.Written()) {
    const size_t comma = line.find(", ");
    if (std::stoi(line.substr(comma + 2)) >= 82) lines.push_back(line);
  }
  return lines;
}

// "name, block: CALL" for each output equation of a call.
std::vector<std::string> CallEquations(const std::string& statement, int block,
                                       const std::vector<std::string>& outputs) {
  // The bracketed text identifies one output of the call: "KZ_Eqn101", block 82 and output "2_1"
  // give "KZ_Eqn101[2_1], 82: CALL". The order of outputs is kept, because callers compare the
  // whole list in order.
  std::vector<std::string> lines;
  for (const auto& output : outputs)
    lines.push_back(statement + "[" + output + "], " + std::to_string(block) + ": CALL");
  return lines;
}

TEST(StreamSensorAnalysis, TheTrueCompositionGivesSevenEquationsPerComponentAndSeven) {
  // Three components make the order of the loops visible: 106, 107 and 108 are written together
  // for A, then for B, then for C, while 109 runs over the components in a loop of its own
  // afterwards.
  FactorySession s("STRMSENSOR", {"A", "B", "C"});
  ASSERT_TRUE(s.SetUp({{"PROPERTYLIST", "True Composition"}}));
  // The twelve identifiers of KZ_Eqn101 match the twelve outputs after the arrow in the argument
  // text below: three groups of three components, then three single values.
  const std::vector<std::string> expected = Join(
      {CallEquations("KZ_Eqn101", 82, {"1_1", "1_2", "1_3", "2_1", "2_2", "2_3", "3_1", "3_2", "3_3", "4", "5", "6"}),
       {"KZ_Eqn102, 82: opMinus TRUETOTALFLOW opTimes PARENT.F TRUEAPPRATIO",
        "KZ_Eqn103, 82: opMinus TRUETOTALLIQUIDFLOW opTimes TRUETOTALFLOW opMinus opMinus 1 TRUE_SF TRUE_VF",
        "KZ_Eqn104, 82: opMinus TRUETOTALSOLIDFLOW opTimes TRUETOTALFLOW TRUE_SF",
        "KZ_Eqn105, 82: opMinus TRUETOTALVAPORFLOW opTimes TRUETOTALFLOW TRUE_VF"},
       {"KZ_Eqn106, 82: opMinus TRUESOLIDFLOW(A) opTimes opTimes TRUE_S(A) TRUETOTALFLOW TRUE_SF",
        "KZ_Eqn107, 82: opMinus TRUELIQUIDFLOW(A) opTimes TRUE_X(A) TRUETOTALLIQUIDFLOW",
        "KZ_Eqn108, 82: opMinus TRUEVAPORFLOW(A) opTimes opTimes TRUE_Y(A) TRUETOTALFLOW TRUE_VF",
        "KZ_Eqn106, 82: opMinus TRUESOLIDFLOW(B) opTimes opTimes TRUE_S(B) TRUETOTALFLOW TRUE_SF",
        "KZ_Eqn107, 82: opMinus TRUELIQUIDFLOW(B) opTimes TRUE_X(B) TRUETOTALLIQUIDFLOW",
        "KZ_Eqn108, 82: opMinus TRUEVAPORFLOW(B) opTimes opTimes TRUE_Y(B) TRUETOTALFLOW TRUE_VF",
        "KZ_Eqn106, 82: opMinus TRUESOLIDFLOW(C) opTimes opTimes TRUE_S(C) TRUETOTALFLOW TRUE_SF",
        "KZ_Eqn107, 82: opMinus TRUELIQUIDFLOW(C) opTimes TRUE_X(C) TRUETOTALLIQUIDFLOW",
        "KZ_Eqn108, 82: opMinus TRUEVAPORFLOW(C) opTimes opTimes TRUE_Y(C) TRUETOTALFLOW TRUE_VF"},
       {"KZ_Eqn109, 82: opMinus TRUEFLOW(A) opPlus opPlus TRUESOLIDFLOW(A) TRUELIQUIDFLOW(A) TRUEVAPORFLOW(A)",
        "KZ_Eqn109, 82: opMinus TRUEFLOW(B) opPlus opPlus TRUESOLIDFLOW(B) TRUELIQUIDFLOW(B) TRUEVAPORFLOW(B)",
        "KZ_Eqn109, 82: opMinus TRUEFLOW(C) opPlus opPlus TRUESOLIDFLOW(C) TRUELIQUIDFLOW(C) TRUEVAPORFLOW(C)"}});
  EXPECT_EQ(Analyses(s), expected);
  // One temperature and three property compositions come first. Each component adds three call
  // outputs and statements 106 to 109, which is seven; the other seven are call outputs 4, 5 and 6
  // and statements 102 to 105. The sum is 32.
  EXPECT_EQ(s.sheet.EquationCount(s.model), 1 + 3 + 7 * 3 + 7);

  const auto calls = s.Calls();
  // An assertion that ends the test here keeps calls[0] below from reading an empty list.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].statement, "KZ_Eqn101");
  EXPECT_EQ(calls[0].mode, 0);
  EXPECT_EQ(calls[0].callId, 90597368);
  EXPECT_EQ(calls[0].flag, 0);
  // Inputs stand before the arrow and outputs after it. Their order is part of the check, as a
  // swap of two groups would put a value into the wrong variable without changing the number of
  // equations.
  EXPECT_EQ(calls[0].arguments,
            "T PARENT.P PARENT.Z(A) PARENT.Z(B) PARENT.Z(C) -> TRUE_Y(A) TRUE_Y(B) TRUE_Y(C) TRUE_X(A) TRUE_X(B) "
            "TRUE_X(C) TRUE_S(A) TRUE_S(B) TRUE_S(C) TRUE_VF TRUE_SF TRUEAPPRATIO");
}

// The true flows move with each of their terms as they read:
//   TRUETOTALLIQUIDFLOW = TRUETOTALFLOW * ((1 - TRUE_SF) - TRUE_VF)
//   TRUESOLIDFLOW(i) = (TRUE_S(i) * TRUETOTALFLOW) * TRUE_SF
TEST(StreamSensorAnalysis, TheTrueFlowsMoveWithTheirTermsAsTheyRead) {
  FactorySession s("STRMSENSOR", {"A", "B", "C"});
  // Each triple below holds a variable, its value and the expected slope of left side minus right
  // side. For KZ_Eqn103 the slope in TRUETOTALFLOW is -(1 - 0.2 - 0.3) = -0.5, and in either
  // fraction it is +10, because a larger fraction lowers the product being subtracted. For
  // KZ_Eqn106 the slope in TRUE_S(A) is -(10 * 0.2) = -2.
  ASSERT_TRUE(s.SetUp({{"PROPERTYLIST", "True Composition"}}));
  // 10 * ((1 - 0.2) - 0.3) = 5
  ExpectSlopes(
      *s.model, "KZ_Eqn103",
      {{"TRUETOTALLIQUIDFLOW", 5, 1}, {"TRUETOTALFLOW", 10, -0.5}, {"TRUE_SF", 0.2, 10}, {"TRUE_VF", 0.3, 10}});
  // 0.5 * 10 * 0.2 = 1
  ExpectSlopes(*s.model, "KZ_Eqn106",
               {{"TRUESOLIDFLOW(A)", 1, 1}, {"TRUE_S(A)", 0.5, -2}, {"TRUETOTALFLOW", 10, -0.1}, {"TRUE_SF", 0.2, -5}});
}

// Each property, asked for alone, gives its own call in its own block.
TEST(StreamSensorAnalysis, EachPetroleumPropertyAndThePhAreOneCallEach) {
  struct Case {
    const char* property;
    std::vector<std::string> equations;
    std::vector<std::string> calls;  // "statement id: arguments"
  };
  // Low Heating Values is the one property here with two calls, and both stay in block 87. The
  // last two rows expect nothing: "(60/60F)" lacks the space before the F, so it doesn't match the
  // first row's property, and a property without a group is passed over while set-up still
  // succeeds.
  const Case cases[] = {
      {"Specific Gravity (60/60 F)",
       {"KZ_Eqn110[1], 83: CALL"},
       {"KZ_Eqn110 90601952: \"SG\" ZPROPS(A) ZPROPS(B) -> SG"}},
      {"Watson UOP K-factor", {"KZ_Eqn111[1], 84: CALL"}, {"KZ_Eqn111 90602640: \"WAT\" ZPROPS(A) ZPROPS(B) -> WAT"}},
      {"Cetane Number",
       {"KZ_Eqn112[1], 85: CALL"},
       {"KZ_Eqn112 90603344: \"CETANENO\" ZPROPS(A) ZPROPS(B) -> CETANENO"}},
      {"Reid Vapor Pressure",
       {"KZ_Eqn113[1], 86: CALL"},
       {"KZ_Eqn113 90605056: \"REIDVP\" ZPROPS(A) ZPROPS(B) -> REIDVP"}},
      {"Low Heating Values",
       {"KZ_Eqn114[1], 87: CALL", "KZ_Eqn115[1], 87: CALL"},
       {"KZ_Eqn114 90605744: \"QVALGRS\" ZPROPS(A) ZPROPS(B) -> QVALGRS",
        "KZ_Eqn115 90606256: \"QVALNET\" ZPROPS(A) ZPROPS(B) -> QVALNET"}},
      {"ASTM D86 Temperature",
       {"KZ_Eqn116[1], 88: CALL"},
       {"KZ_Eqn116 90607040: \"D86T\" ZPROPS(A) ZPROPS(B) PROPLVOLPCDIST -> D86T"}},
      {"ASTM D1160 Temperature",
       {"KZ_Eqn117[1], 89: CALL"},
       {"KZ_Eqn117 90607920: \"D1160T\" ZPROPS(A) ZPROPS(B) PROPPRESSURE PROPLVOLPCDIST -> D1160T"}},
      {"pH", {"KZ_Eqn118[1], 90: CALL"}, {"KZ_Eqn118 90608760: T PARENT.P ZPROPS(A) ZPROPS(B) -> PH"}},
      {"Specific Gravity (60/60F)", {}, {}},
      {"Octane Number", {}, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.property);
    // A new session for each row keeps the calls and equations of one property out of the next
    // row's comparison.
    FactorySession s("STRMSENSOR", {"A", "B"});
    ASSERT_TRUE(s.SetUp({{"PROPERTYLIST", c.property}}));
    EXPECT_EQ(Analyses(s), c.equations);
    // Mode and flag are checked one by one, while statement, identifier and arguments are joined
    // into one string. Comparing the whole list also catches a call too many, which matters for
    // the two rows that expect none.
    std::vector<std::string> calls;
    for (const auto& call : s.Calls()) {
      EXPECT_EQ(call.mode, 0);
      EXPECT_EQ(call.flag, 0);
      calls.push_back(call.statement + " " + std::to_string(call.callId) + ": " + call.arguments);
    }
    EXPECT_EQ(calls, c.calls);
  }
}

// Every group asked for at once keeps its statements and blocks, in order.
TEST(StreamSensorAnalysis, AllTenGroupsInStatementOrder) {
  // One component is enough here, as the expected list holds each statement once however many
  // equations it writes; KZ_Eqn101 alone has six for A.
  FactorySession s("STRMSENSOR", {"A"});
  // The properties are deliberately listed out of statement order, so a result that followed the
  // request rather than the fixed order of the groups would fail.
  ASSERT_TRUE(s.SetUp({{"PROPERTYLIST",
                        "pH,Watson UOP K-factor,True Composition,Specific Gravity (60/60 F),Reid Vapor Pressure,Low "
                        "Heating Values,Cumulative flows,Cetane Number,ASTM D86 Temperature,ASTM D1160 Temperature"}}));
  std::vector<std::string> statements;
  // "KZ_Eqn" is six characters long, so substr(6) leaves the number. Statements up to 100 belong
  // to temperature, composition, phase links and closure and are left out.
  for (const auto& statement : s.Statements())
    if (std::stoi(statement.substr(6)) > 100) statements.push_back(statement);
  std::vector<std::string> expected;
  // Both branches of the cumulative flows are expected, 120 to 122 and 123 to 125, because set-up
  // records the two of them whatever the mode is.
  for (int n : {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114,
                115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127})
    expected.push_back("KZ_Eqn" + std::to_string(n));
  EXPECT_EQ(statements, expected);
}

// "Cumulative flows": the solution-mode call, then the decay while the mode
// is 1 or the per-hour growth otherwise, on the same equation numbers, then
// the totals.
TEST(StreamSensorAnalysisDriver, CumulativeFlowsDecayInModeOneAndOtherwiseGrowByTheHourlyFlow) {
  // Starting at -1 keeps a run that never sets the exit code from passing as a success.
  int exitCode = -1;
  const auto equations = Section(
      RunDriver("STRMSENSOR --set ComponentList=A,B --set \"PROPERTYLIST=Cumulative flows\"", &exitCode), "Equations:");
  EXPECT_EQ(exitCode, 0);
  // Tokens are in prefix order, so the condition reads |-1 + SOLMODE| < 1e-05. In the growth
  // branch, $FCCUM(A) * (3600 / TIMESCALER) equals PARENT.F * PARENT.Z(A): with a flow of 36, a
  // fraction of 0.5 and TIMESCALER 1 the rate is 18 / 3600 = 0.005, and with TIMESCALER 3600 it is
  // 18. The two totals stand outside the branches, so they hold in either mode.
  const std::vector<std::string> expected = {
      "  \"KZ_Eqn119\", block 91: CALL KZProc_PSOLMODE: \"KZ_Eqn119[1]\"",
      "  WHEN 22: opLess opAbs opPlus -1.0 SOLMODE 1e-05",
      "    \"KZ_Eqn120\", block 91: opPlus $FCCUM(A) FCCUM(A)",
      "    \"KZ_Eqn120\", block 91: opPlus $FCCUM(B) FCCUM(B)",
      "    \"KZ_Eqn121\", block 91: opPlus $FMCCUM(A) FMCCUM(A)",
      "    \"KZ_Eqn121\", block 91: opPlus $FMCCUM(B) FMCCUM(B)",
      "    \"KZ_Eqn122\", block 91: opPlus $FVCUM FVCUM",
      "  OTHERWISE",
      "    \"KZ_Eqn123\", block 91: opMinus opTimes $FCCUM(A) opDivide 3600 TIMESCALER opTimes PARENT.F PARENT.Z(A)",
      "    \"KZ_Eqn123\", block 91: opMinus opTimes $FCCUM(B) opDivide 3600 TIMESCALER opTimes PARENT.F PARENT.Z(B)",
      "    \"KZ_Eqn124\", block 91: opMinus opTimes $FMCCUM(A) opDivide 3600 TIMESCALER opTimes opTimes PARENT.F "
      "PARENT.Z(A) PARENT.MWC(A)",
      "    \"KZ_Eqn124\", block 91: opMinus opTimes $FMCCUM(B) opDivide 3600 TIMESCALER opTimes opTimes PARENT.F "
      "PARENT.Z(B) PARENT.MWC(B)",
      "    \"KZ_Eqn125\", block 91: opMinus opTimes $FVCUM opDivide 3600 TIMESCALER PARENT.FV",
      "  \"KZ_Eqn126\", block 91: opMinus FCUM opSigma FCCUM(A) FCCUM(B) opEnd",
      "  \"KZ_Eqn127\", block 91: opMinus FMCUM opSigma FMCCUM(A) FMCCUM(B) opEnd"};
  // The tail is taken by stepping back from end(), which is only valid when the section has at
  // least that many lines.
  ASSERT_GE(equations.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(equations.end() - expected.size(), equations.end()), expected);
}

TEST(StreamSensorAnalysis, TheConditionTakesTheLastThenEquationAndBothBranchesShareTheirNumbers) {
  // The empty list is the edge case: each branch then holds just its FVCUM equation, and the
  // condition must still find a last THEN equation to attach to.
  for (const std::vector<std::string>& list : {std::vector<std::string>{}, {"A"}, {"A", "B", "C"}}) {
    const int n = static_cast<int>(list.size());
    SCOPED_TRACE(n);
    FactorySession s("STRMSENSOR", list);
    ASSERT_TRUE(s.SetUp({{"PROPERTYLIST", "Cumulative flows"}}));
    const int before = 1 + n;  // temperature and property composition
    // The 2n + 4 are the call, one branch of 2n + 1 and the two totals. The branches share their
    // numbers, so only one of them counts: for three components the total is 4 + 10 = 14, not 21.
    EXPECT_EQ(s.sheet.EquationCount(s.model), before + 2 * n + 4);
    ASSERT_EQ(s.model->Conditions().size(), 1u);
    const RecordedCondition& condition = s.model->Conditions()[0];
    EXPECT_EQ(condition.name, "KZ_If22");
    EXPECT_EQ(condition.depth, 1);
    // AddCondExpress names the counter the THEN branch began with; every
    // token of the condition and its end carry the last THEN equation.
    int first = -1;
    // The journal is read as a small state machine. Collecting starts at AddCondExpress and stops
    // after EndCondExpress, so the operators and terms of ordinary equations, which use the same
    // entry kinds, are not mixed in.
    std::vector<int> carried;
    bool inCondition = false;
    for (const auto& e : Journal::Entries()) {
      // Entries of other models share this journal and are skipped.
      if (e.owner != s.model) continue;
      if (e.kind == JournalEntry::kAddCondExpress) {
        first = e.a;
        EXPECT_EQ(e.name, "KZ_If22");
        EXPECT_EQ(e.b, 1) << "depth";
        inCondition = true;
      } else if (inCondition && (e.kind == JournalEntry::kAddOp || e.kind == JournalEntry::kAddTerm ||
                                 e.kind == JournalEntry::kEndCondExpress)) {
        carried.push_back(e.b);
        // The end entry is itself collected before the flag drops, which makes it the seventh
        // value.
        inCondition = e.kind != JournalEntry::kEndCondExpress;
      }
    }
    // Temperature, the n compositions and the call come ahead of the branch. For three components
    // the counter is 5, and the seven THEN equations run from 5 to 11, so each token must carry 5
    // + 2 * 3 = 11. With no components both numbers are 2.
    EXPECT_EQ(first, before + 1);
    EXPECT_EQ(carried, std::vector<int>(7, first + 2 * n)) << "six tokens and the end";
    std::vector<std::string> thenNames, elseNames;
    // Equations without guards are the ones outside the condition, such as the call and the
    // totals. Unlike the equation count, this list holds both branches in full, so each is
    // measured separately.
    for (const auto& e : s.model->Equations())
      if (!e.guards.empty()) (e.guards[0].thenBranch ? thenNames : elseNames).push_back(e.name);
    EXPECT_EQ(thenNames.size(), static_cast<size_t>(2 * n + 1));
    EXPECT_EQ(elseNames.size(), static_cast<size_t>(2 * n + 1));
    EXPECT_EQ(thenNames.back(), "KZ_Eqn122");
    EXPECT_EQ(elseNames.back(), "KZ_Eqn125");
  }
}

TEST(StreamSensorAnalysis, SolutionModeOneWithinItsToleranceTakesTheDecay) {
  FactorySession s("STRMSENSOR", {"A"});
  ASSERT_TRUE(s.SetUp({{"PROPERTYLIST", "Cumulative flows"}}));
  host::Evaluator evaluator;
  // The bound is strict and two-sided: 1.000005 and 0.999995 are 5e-06 away from 1 and hold, while
  // 1.00002 is 2e-05 away and does not. Mode -1 gives |-2|, so the sign of the mode matters.
  for (const auto& [mode, holds] : std::vector<std::pair<const char*, double>>{
           {"1", 1.0}, {"1.000005", 1.0}, {"0.999995", 1.0}, {"1.00002", 0.0}, {"0", 0.0}, {"-1", 0.0}}) {
    SCOPED_TRACE(mode);
    // The condition is evaluated again without another set-up, so the recorded expression has to
    // read the current SOLMODE rather than a value fixed when it was written.
    ASSERT_TRUE(s.sheet.SetValue(s.model, "SOLMODE", mode));
    const auto value = evaluator.ConditionValue(s.model->Conditions()[0]);
    ASSERT_TRUE(value.Ok()) << value.error;
    EXPECT_EQ(value.value, holds);
  }
}

// The polymer gate: a polymer stream's sensor that calculates phase
// properties hands its attributes to the chosen sub-model.
TEST(StreamSensorAnalysis, APolymerStreamsAttributesGoToTheChosenSubModel) {
  struct Case {
    const char* polymer;
    const char* calculate;
    const char* phases;
    int first;  // 0: no polymer link
    const char* element;
  };
  // Each linked sub-model owns three statements in a row, hence the steps of three from 128 to
  // 140. The mixed spellings of yes show that case doesn't matter. Vapor-Only has a phase
  // sub-model but no polymer link, and the last two rows switch off one half of the gate each.
  const Case cases[] = {{"yes", "YES", "Liquid-Only", 128, "PLIQ(1)"},
                        {"Yes", "Yes", "Liquid-FreeWater", 131, "PLIQW(1)"},
                        {"Yes", "Yes", "Vapor-Liquid", 134, "PFLASH2(1)"},
                        {"Yes", "Yes", "Vapor-Liquid-FreeWater", 137, "PFLASH2W(1)"},
                        {"Yes", "yes", "Vapor-Liquid-Liquid", 140, "PFLASH3(1)"},
                        {"Yes", "Yes", "Vapor-Only", 0, nullptr},
                        {"Yes", "Yes", "Solid-Only", 0, nullptr},
                        {"Yes", "No", "Vapor-Liquid", 0, nullptr},
                        {"No", "Yes", "Vapor-Liquid", 0, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.polymer) + " " + c.calculate + " " + c.phases);
    FactorySession s("STRMSENSOR", {"A", "Water"}, {{"SEGMENTS", "S1,S2"}});
    ASSERT_TRUE(s.SetUp({{"POLYMER_IN_STREAM", c.polymer},
                         {"CALCPHASEPROPS", c.calculate},
                         {"VALIDPHASES", c.phases},
                         {"SEGMENTS", "S1,S2"}}));
    std::vector<std::string> expected;
    // A null element marks the rows without a link. It must be tested before the string is built
    // from it, and the expected list then stays empty.
    if (c.element) {
      // With first = 134 the three statements are 134, 135 and 136. The middle one is written once
      // per segment under the same number, so two segments give four equations.
      const std::string e = c.element, one = std::to_string(c.first), two = std::to_string(c.first + 1),
                        three = std::to_string(c.first + 2);
      expected = {"KZ_Eqn" + one + ", 92: opMinus " + e + ".ZMOMC ZMOMC",
                  "KZ_Eqn" + two + ", 92: opMinus " + e + ".SFLOWC(S1) SFLOWC(S1)",
                  "KZ_Eqn" + two + ", 92: opMinus " + e + ".SFLOWC(S2) SFLOWC(S2)",
                  "KZ_Eqn" + three + ", 92: opMinus " + e + ".SMOMC SMOMC"};
    }
    EXPECT_EQ(Analyses(s), expected);
  }
}

// Only the segments that both the sub-model and the sensor hold are linked.
TEST(StreamSensorAnalysis, SegmentsTheSubModelLacksAreNotLinked) {
  FactorySession s("STRMSENSOR", {"A", "B"});
  // Each name in the set text is closed by a quote character, so this holds S1, S2, S3 and S9. The
  // sensor's own list set next leaves out S9.
  ASSERT_TRUE(s.sheet.SetComponentOption(s.model, "SEGMENTS", KZ_StrSetValue("S1\"S2\"S3\"S9\"")));
  ASSERT_TRUE(s.SetUp({{"POLYMER_IN_STREAM", "Yes"},
                       {"CALCPHASEPROPS", "Yes"},
                       {"VALIDPHASES", "Liquid-Only"},
                       {"SEGMENTS", "S1,S2,S3"}}));
  KZ_PROPS_LIQUID& liquid = dynamic_cast<KZ_STRMSENSOR*>(s.model)->PLIQ(1);
  // The sub-model now has S9, which the sensor lacks, and misses S2, which the sensor has. Only S3
  // and S1 are common, and they are expected in the sub-model's order, not the sensor's.
  liquid.SEGMENTS.AssignUser(KZ_StrSetValue("S3\"S9\"S1\""));
  // The equations depend on the segment sets, so they must be set up again after a set changes.
  // The reference to PLIQ(1) is used across these set-ups and needs the sub-model to stay in
  // place.
  ASSERT_TRUE(s.sheet.SetUp(s.model));
  const std::vector<std::string> some = {
      "KZ_Eqn128, 92: opMinus PLIQ(1).ZMOMC ZMOMC", "KZ_Eqn129, 92: opMinus PLIQ(1).SFLOWC(S3) SFLOWC(S3)",
      "KZ_Eqn129, 92: opMinus PLIQ(1).SFLOWC(S1) SFLOWC(S1)", "KZ_Eqn130, 92: opMinus PLIQ(1).SMOMC SMOMC"};
  EXPECT_EQ(Analyses(s), some);

  // With no segment in common the per-segment statement 129 writes nothing, while 128 and 130
  // don't depend on segments and remain.
  liquid.SEGMENTS.AssignUser(KZ_StrSetValue("S9\""));
  ASSERT_TRUE(s.sheet.SetUp(s.model));
  const std::vector<std::string> none = {"KZ_Eqn128, 92: opMinus PLIQ(1).ZMOMC ZMOMC",
                                         "KZ_Eqn130, 92: opMinus PLIQ(1).SMOMC SMOMC"};
  EXPECT_EQ(Analyses(s), none);
}

// Both passes agree for each group alone, all of them and none, with and
// without the polymer gate, for the sensor and the sub-model it holds.
TEST(StreamSensorAnalysis, BothPassesAgreeOverTheRequestsAndThePolymerGate) {
  const char* const requests[] = {"",
                                  "True Composition",
                                  "Specific Gravity (60/60 F)",
                                  "Watson UOP K-factor",
                                  "Cetane Number",
                                  "Reid Vapor Pressure",
                                  "Low Heating Values",
                                  "ASTM D86 Temperature",
                                  "ASTM D1160 Temperature",
                                  "pH",
                                  "Cumulative flows",
                                  "True Composition,pH,Cumulative flows,Low Heating Values,ASTM D1160 Temperature"};
  for (const char* request : requests)
    for (const char* polymer : {"No", "Yes"})
      for (const std::vector<std::string>& list : {std::vector<std::string>{}, {"A", "B"}}) {
        SCOPED_TRACE(std::string(request) + " / " + polymer + " / " + std::to_string(list.size()));
        FactorySession s("STRMSENSOR", list, {{"SEGMENTS", "S1,S2"}});
        // Phase properties are calculated in each combination, so the sub-model exists even when
        // the polymer setting is No and only its links are missing.
        FactorySession::Settings settings = {{"POLYMER_IN_STREAM", polymer},
                                             {"CALCPHASEPROPS", "Yes"},
                                             {"VALIDPHASES", "Vapor-Liquid-Liquid"},
                                             {"SEGMENTS", "S1,S2"}};
        // The empty request leaves PROPERTYLIST at its default instead of setting it to an empty
        // text.
        if (*request) settings.push_back({"PROPERTYLIST", request});
        ASSERT_TRUE(s.SetUp(settings));
        for (KZ_ModelType* model : Flowsheet::Tree(s.model)) {
          const auto agreement = host::CheckPassAgreement(*model);
          EXPECT_TRUE(agreement.Agrees()) << model->PathFrom(nullptr) << "\n" << agreement.Report();
        }
      }
}

TEST(StreamSensorAnalysisDriver, TheDistillationTemperatureAloneIsOneCallInItsBlock) {
  int exitCode = -1;
  const auto equations = Section(
      RunDriver("STRMSENSOR --set ComponentList=A,B,C --set \"PROPERTYLIST=ASTM D1160 Temperature\"", &exitCode),
      "Equations:");
  EXPECT_EQ(exitCode, 0);
  // One temperature, three compositions and the call make five lines. Phase properties are not
  // asked for, so no sub-model adds a section of its own.
  ASSERT_EQ(equations.size(), 5u);
  EXPECT_EQ(equations.back(), "  \"KZ_Eqn117\", block 89: CALL KZProc_PPROPZPPCT: \"KZ_Eqn117[1]\"");
}

}  // namespace
