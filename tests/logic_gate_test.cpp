// The logic gate driven as the host drives it: members, the assignments of
// every gate type, the rows each type sends with their run-time branches and
// what they mean when the host evaluates them, an input count that is unset,
// outside the gate type's bounds or too large, and the "Initialize" script.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "control/logic_gate.h"
#include "kz_agreement.h"
#include "kz_diagnostic.h"
#include "kz_evaluator.h"
#include "support/host_session.h"
#include "support/registrations.h"
#include "support/script_checks.h"
#include "support/slopes.h"

namespace {

using Settings = std::vector<std::pair<const char*, const char*>>;

struct LogicGateTest : ::testing::Test {
  void SetUp() override { Journal::Clear(); }
  // A gate with the settings given, set up; null when the set-up failed.
  KZ_LOGICGATE* Create(const Settings& settings, const char* name = "G1") {
    auto* gate = dynamic_cast<KZ_LOGICGATE*>(sheet.Add(name, CreateByFactory("LOGICGATE")));
    EXPECT_NE(gate, nullptr);
    if (!gate) return nullptr;
    for (const auto& [path, value] : settings) EXPECT_TRUE(sheet.SetValue(gate, path, value)) << path;
    return sheet.SetUp(gate) ? gate : nullptr;
  }
  // "name index: tokens" for every equation, in the order sent.
  static std::vector<std::string> Rows(const KZ_LOGICGATE& gate) {
    std::vector<std::string> rows;
    for (const auto& e : gate.Equations()) {
      EXPECT_EQ(e.block, gate.m_firstBlock + 1) << e.name;
      rows.push_back(e.name + " " + std::to_string(e.index) + ": " + host::RenderTokens(e.tokens, &gate));
    }
    return rows;
  }
  static const RecordedEquation& Row(const KZ_LOGICGATE& gate, const std::string& name) {
    for (const auto& e : gate.Equations())
      if (e.name == name) return e;
    ADD_FAILURE() << "no " << name;
    return gate.Equations().front();
  }
  Flowsheet sheet;
};

TEST_F(LogicGateTest, RegistersTheGlobalFirstAndTheInputSetBeforeItsArray) {
  KZ_LOGICGATE* gate = Create({});
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(OwnMembers(gate), (std::vector<std::string>{
                                  "GLOBALTIMESCALER  \"Seconds per model time unit\"  direction 0  global",
                                  "LOGICGA  \"Logic gate type\"  direction 0",
                                  "TIMESCALER  (none)  direction 0",
                                  "NINPUTS  (none)  direction 0",
                                  "KZ_INPUT__SET1  (none)  direction 0",
                                  "INPUT_  \"Binary input\"  direction 0",
                                  "OUTPUT_  \"Binary output\"  direction 0",
                                  "DURATION  \"time interval\"  direction 0",
                                  "DEFAULT  \"Input tracking signal\"  direction 0",
                                  "INPUTFILTER  \"Input filter time constant\"  direction 0",
                              }));
  EXPECT_TRUE(EntriesIn(gate, JournalEntry::kHostPortType).empty());
  EXPECT_STREQ(gate->KZ_DefaultDESCRIPTION(), "Model LOGICGATE\tV7.2");
  EXPECT_TRUE(gate->ContainerDerivesFrom("model logicgate\tV7.2"));
  EXPECT_TRUE(gate->ContainerDerivesFrom(KZ_GENERICMODEL::KZ_ContainerId()));
  EXPECT_FALSE(gate->ContainerDerivesFrom("Model LOGICCOMPARE\tV7.2"));
}

// Ordinals 1 to 13 for every gate type; the type's own bounds on NINPUTS
// follow, the gate types tested ignoring case, and the second pass sizes the
// inputs from what they leave. An unset NINPUTS still gives one input. A
// second input made in the second pass takes the host's next round, whose
// assignments the transcript shows.
TEST(LogicGateDriver, EachGateTypeBoundsItsInputCount) {
  auto common = [](const char* inputs) {
    std::vector<std::string> lines = {"  1  GLOBALTIMESCALER  real  3600",
                                      std::string("  2  KZ_INPUT__SET1  set  ") + inputs + "  (index set, pass 0)",
                                      "  3  TIMESCALER  real  3600", "  4  NINPUTS.LOWER  integer  1"};
    const int count = std::string(inputs) == "1\"" ? 1 : 2;
    for (int ordinal : {5, 6})
      for (int i = 1; i <= count; ++i)
        lines.push_back("  " + std::to_string(ordinal) + "  INPUT_(" + std::to_string(i) +
                        (ordinal == 5 ? ").SPEC  specification  4" : ").RECORD  logical  TRUE"));
    for (const char* line :
         {"  7  OUTPUT_.RECORD  logical  TRUE", "  8  DURATION.SPEC  specification  4", "  9  DURATION  integer  10",
          "  10  DEFAULT.SPEC  specification  2", "  11  INPUTFILTER.SPEC  specification  4",
          "  12  INPUTFILTER  real  0.03333333333333333", "  13  INPUTFILTER.LOWER  real  0.001"})
      lines.push_back(line);
    return lines;
  };
  auto exactlyTwo = [](int ordinal) {
    return std::vector<std::string>{"  " + std::to_string(ordinal) + "  NINPUTS  integer  2",
                                    "  " + std::to_string(ordinal + 1) + "  NINPUTS.LOWER  integer  2",
                                    "  " + std::to_string(ordinal + 2) + "  NINPUTS.UPPER  integer  2"};
  };
  struct Case {
    const char* gate;
    std::vector<std::string> bounds;
    const char* inputsAfter;  // the set of the first round's second pass
  };
  const Case cases[] = {
      {"AND", {}, "1\""},
      {"or", {}, "1\""},
      {"xor", exactlyTwo(14), "1\"2\""},
      {"Not", {"  17  NINPUTS.UPPER  integer  1"}, "1\""},
      {"NAND", {}, "1\""},
      {"nor", {}, "1\""},
      {"XNOR", exactlyTwo(18), "1\"2\""},
      {"ondelay", {"  21  NINPUTS.UPPER  integer  1"}, "1\""},
      {"OFFDELAY", {"  22  NINPUTS.UPPER  integer  1"}, "1\""},
      {"latch", exactlyTwo(23), "1\"2\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gate);
    int exitCode = -1;
    auto transcript = RunDriver(std::string("LOGICGATE --set LOGICGA=") + c.gate, &exitCode);
    EXPECT_EQ(exitCode, 0);
    std::vector<std::string> expected = common(c.inputsAfter);
    expected.insert(expected.end(), c.bounds.begin(), c.bounds.end());
    expected.push_back(std::string("  2  KZ_INPUT__SET1  set  ") + c.inputsAfter + "  (index set, pass 1)");
    EXPECT_EQ(Section(transcript, "Assignments:"), expected);
  }
}

// NINPUTS is checked against the bounds the gate's type gives it, and a
// count outside them is refused naming that bound: at least 1 for every
// type (ordinal 4), at most 1 for NOT and the timers (17, 21, 22), exactly
// 2 for XOR, XNOR and the Latch (14 to 16, 18 to 20, 23 to 25); the others
// take as many as can be built. The gate is built over the count it gives
// itself, or, giving none, the least; a count within is taken as it is. A
// count of 0 is NINPUTS's default, none given, read as the least, unless the
// gate's statements give NINPUTS a count, which the user's then stands
// against.
TEST_F(LogicGateTest, ACountOutsideTheGateTypesBoundsIsRefusedNamingTheTypesBound) {
  struct Gate {
    const char* gate;
    int lower, upper;
    bool givesCount;  // its statements give NINPUTS a count, 2
  };
  const Gate gates[] = {
      {"AND", 1, 10000, false},  {"OR", 1, 10000, false},  {"XOR", 2, 2, true},   {"NOT", 1, 1, false},
      {"NAND", 1, 10000, false}, {"NOR", 1, 10000, false}, {"XNOR", 2, 2, true},  {"OnDelay", 1, 1, false},
      {"OffDelay", 1, 1, false}, {"Latch", 2, 2, true},    {"latch", 2, 2, true},
  };
  for (const Gate& g : gates)
    for (const int count : {INT_MIN, -1, 0, 1, 2, 3, 10001}) {
      SCOPED_TRACE(std::string(g.gate) + " " + std::to_string(count));
      const int own = g.givesCount ? 2 : 1;  // what the gate builds over, giving none
      std::string reported;
      int inputs = count;
      if (count == 0) {
        if (g.givesCount) reported = "NINPUTS is 0, below its lower bound " + std::to_string(g.lower);
        inputs = own;
      } else if (count < g.lower || count > g.upper) {
        // The gates of any number of inputs take as many as a range holds,
        // 10,000; the others are bounded by the gate's type.
        if (count > g.upper && g.upper == 10000)
          reported = "NINPUTS is " + std::to_string(count) + ", above the limit of 10000 elements for any range";
        else
          reported = "NINPUTS is " + std::to_string(count) +
                     (count < g.lower ? ", below its lower bound " : ", above its upper bound ") +
                     std::to_string(count < g.lower ? g.lower : g.upper);
        inputs = own;
      }

      Journal::Clear();
      Flowsheet local;
      auto* gate = dynamic_cast<KZ_LOGICGATE*>(local.Add("G", CreateByFactory("LOGICGATE")));
      ASSERT_NE(gate, nullptr);
      ASSERT_TRUE(local.SetValue(gate, "LOGICGA", g.gate));
      ASSERT_TRUE(local.SetValue(gate, "NINPUTS", std::to_string(count).c_str()));
      ::testing::internal::CaptureStderr();
      EXPECT_TRUE(local.SetUp(gate));
      const std::string errors = ::testing::internal::GetCapturedStderr();
      EXPECT_EQ(local.UserValueRefused(), !reported.empty()) << errors;
      if (!reported.empty()) {
        EXPECT_NE(errors.find("Model LOGICGATE: " + reported + "\n"), std::string::npos) << errors;
      }
      EXPECT_EQ(gate->INPUT_.ElementCount(), inputs);
      for (const auto& e : gate->Equations())
        EXPECT_EQ(host::RenderTokens(e.tokens, gate).find("INPUT_(" + std::to_string(inputs + 1) + ")"),
                  std::string::npos)
            << e.name;
    }
}

// Every gate type's rows as sent, the equations it adds, the non-zeros the
// counting pass declares and its run-time conditions; both passes agree.
TEST_F(LogicGateTest, EachGateTypeSendsItsRows) {
  const std::string delayed =
      "opMinus OUTPUT_ opDelay INPUT_(1) opDivide DURATION opTimes 0.016666666666666666 TIMESCALER";
  struct Case {
    Settings settings;
    std::vector<std::string> rows;
    std::vector<std::string> conditions;  // "name level: tokens"
    int equations, nonZeros;
  };
  const Case cases[] = {
      {{{"NINPUTS", "3"}}, {"KZ_Eqn1 0: opMinus OUTPUT_ opSetMin INPUT_(1) INPUT_(2) INPUT_(3) opEnd"}, {}, 1, 4},
      {{{"LOGICGA", "OR"}, {"NINPUTS", "3"}},
       {"KZ_Eqn2 0: opMinus OUTPUT_ opSetMax INPUT_(1) INPUT_(2) INPUT_(3) opEnd"},
       {},
       1,
       4},
      {{{"LOGICGA", "XOR"}},
       {"KZ_Eqn3 0: opPlus OUTPUT_ opMinus opSetMin INPUT_(1) INPUT_(2) opEnd opSetMax INPUT_(1) INPUT_(2) opEnd"},
       {},
       1,
       5},
      {{{"LOGICGA", "NOT"}}, {"KZ_Eqn4 0: opPlus OUTPUT_ opPlus -1.0 INPUT_(1)"}, {}, 1, 2},
      {{{"LOGICGA", "NAND"}, {"NINPUTS", "2"}},
       {"KZ_Eqn5 0: opPlus OUTPUT_ opPlus -1.0 opSetMin INPUT_(1) INPUT_(2) opEnd"},
       {},
       1,
       3},
      {{{"LOGICGA", "NOR"}, {"NINPUTS", "2"}},
       {"KZ_Eqn6 0: opPlus OUTPUT_ opPlus -1.0 opSetMax INPUT_(1) INPUT_(2) opEnd"},
       {},
       1,
       3},
      {{{"LOGICGA", "XNOR"}},
       {"KZ_Eqn7 0: opMinus OUTPUT_ opPlus opMinus 1 opSetMax INPUT_(1) INPUT_(2) opEnd opSetMin INPUT_(1) INPUT_(2) "
        "opEnd"},
       {},
       1,
       5},
      {{{"LOGICGA", "OnDelay"}},
       {"KZ_Eqn8 0: " + delayed, "KZ_Eqn9 0: opMinus OUTPUT_ INPUT_(1)"},
       {"KZ_If9 1: opEqual 1 INPUT_(1)"},
       1,
       6},
      {{{"LOGICGA", "OffDelay"}},
       {"KZ_Eqn10 0: " + delayed, "KZ_Eqn11 0: opMinus OUTPUT_ INPUT_(1)"},
       {"KZ_If11 1: opEqual 0 INPUT_(1)"},
       1,
       6},
      {{{"LOGICGA", "Latch"}},
       {"KZ_Eqn12 0: opMinus opDivide opTimes 3600 $DEFAULT TIMESCALER opTimes opDivide 60 INPUTFILTER "
        "opMinus INPUT_(1) DEFAULT",
        "KZ_Eqn13 0: opUnaryPlus $DEFAULT", "KZ_Eqn14 1: opMinus OUTPUT_ opUnary17 DEFAULT"},
       {"KZ_If13 1: opEqual 1 INPUT_(2)"},
       2,
       8},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows.front());
    KZ_LOGICGATE* gate = Create(c.settings, ("G" + std::to_string(++n)).c_str());
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(Rows(*gate), c.rows);
    std::vector<std::string> conditions;
    for (const auto& k : gate->Conditions())
      conditions.push_back(k.name + " " + std::to_string(k.depth) + ": " + host::RenderTokens(k.tokens, gate));
    EXPECT_EQ(conditions, c.conditions);
    EXPECT_EQ(sheet.EquationCount(gate), c.equations);
    auto agreement = host::CheckPassAgreement(*gate);
    EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
    EXPECT_EQ(agreement.countedNonZeros, c.nonZeros);
  }
}

// The combinational rows vanish exactly at the gate's truth table.
TEST_F(LogicGateTest, TheCombinationalRowsHoldTheirTruthTables) {
  struct Case {
    const char* gate;
    int (*output)(int a, int b);
  };
  const Case cases[] = {
      {"AND", [](int a, int b) { return a & b; }},       {"OR", [](int a, int b) { return a | b; }},
      {"XOR", [](int a, int b) { return a ^ b; }},       {"NAND", [](int a, int b) { return 1 - (a & b); }},
      {"NOR", [](int a, int b) { return 1 - (a | b); }}, {"XNOR", [](int a, int b) { return 1 - (a ^ b); }},
      {"NOT", [](int a, int) { return 1 - a; }},
  };
  host::Evaluator evaluator;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gate);
    const bool single = std::string(c.gate) == "NOT";
    KZ_LOGICGATE* gate = Create({{"LOGICGA", c.gate}, {"NINPUTS", single ? "1" : "2"}}, c.gate);
    ASSERT_NE(gate, nullptr);
    ASSERT_EQ(gate->Equations().size(), 1u);
    for (int a : {0, 1})
      for (int b : {0, 1}) {
        if (single && b) continue;
        gate->INPUT_(1).SetReal(a);
        if (!single) gate->INPUT_(2).SetReal(b);
        for (int output : {0, 1}) {
          gate->OUTPUT_.SetReal(output);
          auto residual = evaluator.Residual(gate->Equations()[0]);
          ASSERT_TRUE(residual.Ok()) << residual.error;
          EXPECT_EQ(residual.value == 0.0, output == c.output(a, b)) << a << ", " << b << " -> " << output;
        }
      }
  }
}

// Which branch the host takes, the timers' delay in model time units and
// the Latch's lag.
TEST_F(LogicGateTest, TheTimersAndTheLatchTakeTheirBranchesAtRunTime) {
  host::Evaluator evaluator;
  auto active = [&](const KZ_LOGICGATE& gate) {
    std::vector<std::string> names;
    for (const auto& e : gate.Equations()) {
      auto live = evaluator.IsActive(gate, e);
      EXPECT_TRUE(live.Ok()) << live.error;
      if (live.value == 1.0) names.push_back(e.name);
    }
    return names;
  };
  KZ_LOGICGATE* on = Create({{"LOGICGA", "OnDelay"}}, "ON");
  KZ_LOGICGATE* off = Create({{"LOGICGA", "OffDelay"}}, "OFF");
  KZ_LOGICGATE* latch = Create({{"LOGICGA", "Latch"}}, "LATCH");
  ASSERT_TRUE(on && off && latch);
  for (KZ_LOGICGATE* gate : {on, off}) gate->INPUT_(1).SetReal(1.0);
  EXPECT_EQ(active(*on), std::vector<std::string>{"KZ_Eqn8"}) << "delays the rise";
  EXPECT_EQ(active(*off), std::vector<std::string>{"KZ_Eqn11"}) << "follows the rise";
  for (KZ_LOGICGATE* gate : {on, off}) gate->INPUT_(1).SetReal(0.0);
  EXPECT_EQ(active(*on), std::vector<std::string>{"KZ_Eqn9"}) << "follows the fall";
  EXPECT_EQ(active(*off), std::vector<std::string>{"KZ_Eqn10"}) << "delays the fall";

  // DURATION 10 minutes with 3600 seconds per time unit: 1/6 of a unit.
  on->DURATION.SetReal(10.0);
  on->TIMESCALER.SetReal(3600.0);
  const auto& tokens = Row(*on, "KZ_Eqn8").tokens;
  ASSERT_GT(tokens.size(), 4u);
  auto delay = evaluator.Evaluate(std::vector<ExprToken>(tokens.begin() + 4, tokens.end()));
  ASSERT_TRUE(delay.Ok()) << delay.error;
  EXPECT_NEAR(delay.value, 1.0 / 6.0, 1e-15);

  latch->INPUT_(2).SetReal(1.0);
  EXPECT_EQ(active(*latch), (std::vector<std::string>{"KZ_Eqn12", "KZ_Eqn14"}));
  latch->INPUT_(2).SetReal(0.0);
  EXPECT_EQ(active(*latch), (std::vector<std::string>{"KZ_Eqn13", "KZ_Eqn14"}));
  // A filter of half a minute moves DEFAULT at 120 per hour toward INPUT_(1).
  latch->INPUTFILTER.SetReal(0.5);
  latch->TIMESCALER.SetReal(7200.0);
  latch->INPUT_(1).SetReal(1.0);
  latch->DEFAULT.SetReal(0.25);
  latch->DEFAULT.DERIVATIVE().SetReal(120.0 * 0.75 * 2.0);  // per model time unit of two hours
  auto lag = evaluator.Residual(Row(*latch, "KZ_Eqn12"));
  ASSERT_TRUE(lag.Ok()) << lag.error;
  EXPECT_NEAR(lag.value, 0.0, 1e-12);
}

// An unset NINPUTS reads 0 at the stand-in host: the gate still has its
// first input, which the timers and NOT read.
// The rows move with their terms as they read: XNOR's output falls with the
// greatest input and rises with the least; the Latch's DEFAULT lags INPUT_(1).
TEST_F(LogicGateTest, TheRowsMoveWithTheirTermsAsTheyRead) {
  KZ_LOGICGATE* xnor = Create({{"LOGICGA", "XNOR"}, {"NINPUTS", "2"}}, "XNOR");
  KZ_LOGICGATE* latch = Create({{"LOGICGA", "Latch"}}, "LATCH");
  ASSERT_TRUE(xnor && latch);
  // OUTPUT_ = 1 - setmax(INPUT_) + setmin(INPUT_): inputs 0.2 and 0.9.
  ExpectSlopes(*xnor, "KZ_Eqn7", {{"OUTPUT_", 0.3, 1}, {"INPUT_(1)", 0.2, -1}, {"INPUT_(2)", 0.9, 1}});
  // 3600*$DEFAULT/TIMESCALER = 60/INPUTFILTER*(INPUT_(1) - DEFAULT): a lag of
  // 2 minutes closes a gap of 0.6 at 18 per hour.
  ExpectSlopes(*latch, "KZ_Eqn12",
               {{"$DEFAULT", 18, 1},
                {"TIMESCALER", 3600, -18.0 / 3600},
                {"INPUTFILTER", 2, 60.0 / 4 * 0.6},
                {"INPUT_(1)", 1, -30},
                {"DEFAULT", 0.4, 30}});
}

TEST_F(LogicGateTest, AnUnsetOrNonPositiveInputCountStillGivesTheFirstInput) {
  for (const Settings& settings : {Settings{{"LOGICGA", "OnDelay"}}, Settings{{"LOGICGA", "NOT"}},
                                   Settings{{"NINPUTS", "0"}}, Settings{{"NINPUTS", "-4"}}}) {
    SCOPED_TRACE(std::string(settings.front().first) + "=" + settings.front().second);
    Journal::Clear();
    Flowsheet local;
    auto* gate = dynamic_cast<KZ_LOGICGATE*>(local.Add("G", CreateByFactory("LOGICGATE")));
    ASSERT_NE(gate, nullptr);
    for (const auto& [path, value] : settings) ASSERT_TRUE(local.SetValue(gate, path, value));
    ASSERT_TRUE(local.SetUp(gate));
    EXPECT_EQ(gate->INPUT_.ElementCount(), 1);
    EXPECT_EQ(local.EquationCount(gate), 1);
    ASSERT_FALSE(gate->Equations().empty());
    EXPECT_NE(host::RenderTokens(gate->Equations()[0].tokens, gate).find("INPUT_(1)"), std::string::npos);
  }
}

// More inputs than can be built: refused as the user's, once, and taken
// back; the gate is built as without them.
TEST_F(LogicGateTest, AHugeInputCountIsRefused) {
  ::testing::internal::CaptureStderr();
  KZ_LOGICGATE* gate = Create({{"NINPUTS", "2000000000"}});
  const std::string reported = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(sheet.UserValueRefused());
  EXPECT_EQ(reported,
            "vlnexp: Model LOGICGATE: NINPUTS is 2000000000, above the limit of 10000 elements for any range\n");
  ASSERT_NE(gate, nullptr) << "the set-up goes on without the value";
  EXPECT_EQ(gate->INPUT_.ElementCount(), 1);
  EXPECT_FALSE(gate->Equations().empty());
}

TEST_F(LogicGateTest, TheInitializeScriptIsBuiltOnceForAllGates) {
  KZ_LOGICGATE* first = Create({});
  KZ_LOGICGATE* second = Create({{"LOGICGA", "Latch"}}, "G2");
  ASSERT_TRUE(first && second);
  auto lines = InitializeScriptLines(*first, *second, 585);
  ASSERT_EQ(lines.size(), 21u);
  EXPECT_EQ(lines[2], u"") << "line 3";
  EXPECT_EQ(lines[0], u"' Initialize controller parameters using steady state values");
  EXPECT_EQ(lines[5], u"  In_ = 0 ' Default value in case not connected and next statement fails");
  EXPECT_EQ(lines[9], u"If LogicGa.value=\"Latch\" Then");
  EXPECT_EQ(lines[12], u"If Output_.OutputVariables.Count > 0 Then  ' Only initialize if output is connected");
  EXPECT_EQ(lines[17], u"If LogicGa.value=\"OffDelay\" Then");
  EXPECT_EQ(lines[20], u"End If");
}

}  // namespace
