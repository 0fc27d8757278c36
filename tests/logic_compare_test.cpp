// The logic comparison driven as the host drives it: members, assignments,
// the one pair of rows each option sends around its run-time condition, the
// branch the host takes for given inputs, and the "Initialize" script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/logic_compare.h"
#include "kz_agreement.h"
#include "kz_evaluator.h"
#include "support/host_session.h"
#include "support/registrations.h"
#include "support/script_checks.h"

namespace {

// The tests put comparison models on a Flowsheet, set them up, and then check what each model
// recorded: its equations, its conditions and its Journal entries, mostly as rendered token text.
// Create keeps the order the checks rely on: add the model, give the option, then set up, since
// the option decides which rows are sent. The Journal is reached through static calls, so it is
// cleared before each test to keep out entries from an earlier one. The driver test works on the
// transcript of a run instead and needs no fixture.
struct LogicCompareTest : ::testing::Test {
  void SetUp() override { Journal::Clear(); }
  // A comparison set up with LOGICCOMP given as the user gives it.
  KZ_LOGICCOMPARE* Create(const char* option, const char* name = "C1") {
    auto* compare = dynamic_cast<KZ_LOGICCOMPARE*>(sheet.Add(name, CreateByFactory("LOGICCOMPARE")));
    EXPECT_NE(compare, nullptr);
    // EXPECT_NE records a failure but does not stop, so this return keeps a null pointer from
    // being used below; callers test the result themselves.
    if (!compare) return nullptr;
    // A null option leaves LOGICCOMP at its default, whereas an empty string would still be passed
    // to SetValue.
    if (option) {
      EXPECT_TRUE(sheet.SetValue(compare, "LOGICCOMP", option));
    }
    // A failed set-up is recorded as a test failure, yet the model is still returned.
    EXPECT_TRUE(sheet.SetUp(compare));
    return compare;
  }
  Flowsheet sheet;
};

TEST_F(LogicCompareTest, RegistersItsFourMembers) {
  KZ_LOGICCOMPARE* compare = Create(nullptr);
  ASSERT_NE(compare, nullptr);
  EXPECT_EQ(OwnMembers(compare), (std::vector<std::string>{
                                     "LOGICCOMP  \"Logic comparison type\"  direction 0",
                                     "INPUT1  \"Input signal 1\"  direction 0",
                                     "INPUT2  \"Input signal 2\"  direction 0",
                                     "OUTPUT_  \"Logic output\"  direction 0",
                                 }));
  EXPECT_STREQ(compare->KZ_DefaultDESCRIPTION(), "Model LOGICCOMPARE\tV7.2");
  // The text differs from the description above only in case, so this holds the match to ignoring
  // case.
  EXPECT_TRUE(compare->ContainerDerivesFrom("MODEL logiccompare\tv7.2"));
  EXPECT_TRUE(compare->ContainerDerivesFrom(KZ_GENERICMODEL::KZ_ContainerId()));
  EXPECT_FALSE(compare->ContainerDerivesFrom("Model LOGICGATE\tV7.2"));
}

TEST(LogicCompareDriver, FixesAndRecordsBothInputsAndRecordsTheOutput) {
  // Starting at -1 makes the check for 0 fail if the run never stores an exit code.
  int exitCode = -1;
  auto transcript = RunDriver("LOGICCOMPARE", &exitCode);
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(Section(transcript, "Assignments:"), (std::vector<std::string>{
                                                     "  1  INPUT1.SPEC  specification  4",
                                                     "  2  INPUT1.RECORD  logical  TRUE",
                                                     "  3  INPUT2.SPEC  specification  4",
                                                     "  4  INPUT2.RECORD  logical  TRUE",
                                                     "  5  OUTPUT_.RECORD  logical  TRUE",
                                                 }));
  auto equations = Section(transcript, "Equations:");
  // Both rows show block 1 because they are alternatives for one equation: -1 + OUTPUT_ = 0 gives
  // 1 when INPUT1 is greater, and OUTPUT_ = 0 applies otherwise.
  EXPECT_EQ(equations, (std::vector<std::string>{"  WHEN 2: opGreater INPUT1 INPUT2",
                                                 "    \"KZ_Eqn1\", block 1: opPlus -1.0 OUTPUT_", "  OTHERWISE",
                                                 "    \"KZ_Eqn2\", block 1: opUnaryPlus OUTPUT_"}))
      << "GT by default";
}

// Each option, in any case: OUTPUT_ = 1 under the relation, else 0, on one
// equation index with one non-zero per row; the inputs only in the condition.
TEST_F(LogicCompareTest, EachOptionSendsOnePairOfRowsAroundItsRelation) {
  struct Case {
    const char* option;
    const char* then;
    const char* condition;
    const char* relation;
    const char* otherwise;
  };
  // The numbers run in pairs: counting options from 0, option k uses KZ_Eqn(2k+1), then
  // KZ_If(2k+2) and KZ_Eqn(2k+2). For "le", k is 3, giving 7, 8 and 8.
  const Case cases[] = {
      {"gt", "KZ_Eqn1", "KZ_If2", "opGreater", "KZ_Eqn2"},
      {"Lt", "KZ_Eqn3", "KZ_If4", "opLess", "KZ_Eqn4"},
      {"GE", "KZ_Eqn5", "KZ_If6", "opGreaterEqual", "KZ_Eqn6"},
      {"le", "KZ_Eqn7", "KZ_If8", "opLessEqual", "KZ_Eqn8"},
      {"eQ", "KZ_Eqn9", "KZ_If10", "opEqual", "KZ_Eqn10"},
      {"NEQ", "KZ_Eqn11", "KZ_If12", "opNotEqual", "KZ_Eqn12"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    // All six models share the fixture's sheet, so the counter gives them distinct names, C1 to
    // C6.
    KZ_LOGICCOMPARE* compare = Create(c.option, ("C" + std::to_string(++n)).c_str());
    ASSERT_NE(compare, nullptr);
    std::vector<std::string> rows;
    for (const auto& e : compare->Equations()) {
      EXPECT_EQ(e.block, compare->m_firstBlock + 1);
      // Two rows are recorded under the same index, which is why EquationCount below is 1 and not
      // 2.
      EXPECT_EQ(e.index, 0);
      rows.push_back(e.name + ": " + host::RenderTokens(e.tokens, compare));
    }
    EXPECT_EQ(rows, (std::vector<std::string>{std::string(c.then) + ": opPlus -1.0 OUTPUT_",
                                              std::string(c.otherwise) + ": opUnaryPlus OUTPUT_"}));
    // This must be fatal, because the next statement reads element 0.
    ASSERT_EQ(compare->Conditions().size(), 1u);
    const auto& condition = compare->Conditions()[0];
    EXPECT_EQ(condition.name, c.condition);
    EXPECT_EQ(condition.depth, 1);
    EXPECT_EQ(host::RenderTokens(condition.tokens, compare), std::string(c.relation) + " INPUT1 INPUT2");
    EXPECT_EQ(sheet.EquationCount(compare), 1);
    auto agreement = host::CheckPassAgreement(*compare);
    EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
    // The count covers both branches, one OUTPUT_ each; INPUT1 and INPUT2 add nothing because they
    // occur only in the condition.
    EXPECT_EQ(agreement.countedNonZeros, 2) << "OUTPUT_ in each row";
  }
}

// An option outside the six (the host's valid list keeps the user from
// giving one) states nothing.
TEST_F(LogicCompareTest, AnOptionOutsideTheSixStatesNoEquation) {
  for (const char* option : {"", "GTE", "between"}) {
    SCOPED_TRACE(option);
    // The fixture clears the Journal once per test, so each pass clears it again and uses its own
    // sheet, on which the name "C" is free.
    Journal::Clear();
    Flowsheet local;
    auto* compare = dynamic_cast<KZ_LOGICCOMPARE*>(local.Add("C", CreateByFactory("LOGICCOMPARE")));
    ASSERT_NE(compare, nullptr);
    // The option is written straight to the member instead of through SetValue, and before SetUp
    // so that set-up sees it.
    compare->LOGICCOMP.SetCurrentValue(option);
    ASSERT_TRUE(local.SetUp(compare));
    EXPECT_EQ(local.EquationCount(compare), 0);
    EXPECT_TRUE(compare->Equations().empty());
    EXPECT_TRUE(compare->Conditions().empty());
    EXPECT_TRUE(Journal::Of(JournalEntry::kAddConditional, compare).empty());
  }
}

// OUTPUT_ is 1 exactly when the relation holds for the inputs' values.
TEST_F(LogicCompareTest, TheHostTakesTheRowTheInputsCallFor) {
  struct Case {
    double input1, input2;
    const char* holds;  // the options whose relation holds
  };
  // One greater, one smaller and one equal pair: across them each of the six relations holds at
  // least once and fails at least once.
  const Case cases[] = {{2.0, 1.0, "GT GE NEQ"}, {1.0, 2.0, "LT LE NEQ"}, {1.5, 1.5, "GE LE EQ"}};
  const char* options[] = {"GT", "LT", "GE", "LE", "EQ", "NEQ"};
  std::vector<KZ_LOGICCOMPARE*> compares;
  // Each model is set up only once, before any inputs are given; later changes to the inputs alone
  // must switch the branch.
  for (const char* option : options) compares.push_back(Create(option, option));
  host::Evaluator evaluator;
  for (const Case& c : cases)
    for (size_t k = 0; k < compares.size(); ++k) {
      SCOPED_TRACE(std::to_string(c.input1) + " " + options[k] + " " + std::to_string(c.input2));
      KZ_LOGICCOMPARE* compare = compares[k];
      ASSERT_NE(compare, nullptr);
      compare->INPUT1.SetReal(c.input1);
      compare->INPUT2.SetReal(c.input2);
      // The padding spaces force whole-word matches. Without them "EQ" would be found inside "NEQ"
      // and wrongly count as holding for 2.0 and 1.0.
      const bool holds =
          (" " + std::string(c.holds) + " ").find(" " + std::string(options[k]) + " ") != std::string::npos;
      // Both outputs are tried so that the right one must give zero and the wrong one must not.
      // For GT with 2.0 and 1.0 the active row is -1 + OUTPUT_, leaving -1 at 0 and 0 at 1. If no
      // row were active, the residual would stay 0 and the wrong output would fail the check.
      for (double output : {0.0, 1.0}) {
        compare->OUTPUT_.SetReal(output);
        double residual = 0.0;
        for (const auto& e : compare->Equations())
          if (evaluator.IsActive(*compare, e).value == 1.0) residual = evaluator.Residual(e).value;
        EXPECT_EQ(residual == 0.0, output == (holds ? 1.0 : 0.0)) << "OUTPUT_ " << output;
      }
    }
}

TEST_F(LogicCompareTest, TheInitializeScriptIsBuiltOnceForAllComparisons) {
  KZ_LOGICCOMPARE* first = Create(nullptr);
  // The second model has a different option, so the script is compared across comparisons that
  // send different rows.
  KZ_LOGICCOMPARE* second = Create("EQ", "C2");
  ASSERT_TRUE(first && second);
  auto lines = InitializeScriptLines(*first, *second, 485);
  // A fatal check, since the lines below are read by position up to index 13.
  ASSERT_EQ(lines.size(), 14u);
  // These are line numbers counted from 1, hence the subtraction; the indexes below count from 0,
  // so lines[4] is the script's fifth line.
  for (int empty : {3, 11}) EXPECT_EQ(lines[empty - 1], u"") << "line " << empty;
  EXPECT_EQ(lines[4], u"In1 = 50  ' Default value in case not connected and next statement fails");
  EXPECT_EQ(lines[9], u"Input2.Value = In2");
  EXPECT_EQ(lines[12], u"  Output_.value = 0");
  EXPECT_EQ(lines[13], u"End If");
}

}  // namespace
