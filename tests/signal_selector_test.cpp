// The signal selector driven as the host drives it: members, assignments in
// both passes, one run-time condition per signal, the signal the host
// selects for a given SELSIG, counts it cannot build on, and its script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/signal_selector.h"
#include "kz_agreement.h"
#include "kz_diagnostic.h"
#include "kz_evaluator.h"
#include "support/host_session.h"
#include "support/registrations.h"
#include "support/script_checks.h"
#include "support/slopes.h"

namespace {

// Each test gets a new fixture, and with it its own sheet, but the Journal is reached through
// static calls and outlives them. It is emptied first so that a test counting entries, as
// TheDefaultInputsStartOnTheNextRun does, counts only its own.
struct SignalSelectorTest : ::testing::Test {
  void SetUp() override { Journal::Clear(); }
  // A selector with NSIGNAL given (or not, for null), set up; null when the
  // set-up failed.
  KZ_SIGNALSELECTOR* Create(const char* signals, const char* name = "S1") {
    auto* selector = dynamic_cast<KZ_SIGNALSELECTOR*>(sheet.Add(name, CreateByFactory("SIGNALSELECTOR")));
    // EXPECT with a plain return, since gtest's ASSERT macros return nothing and do not compile in
    // a function that returns a pointer. Callers therefore check the result for null themselves.
    EXPECT_NE(selector, nullptr);
    if (!selector) return nullptr;
    if (signals) {
      // True says only that the text was taken as a value. "100000" passes here too, and its
      // refusal shows later in sheet.UserValueRefused().
      EXPECT_TRUE(sheet.SetValue(selector, "NSIGNAL", signals));
    }
    // The count has to be given before this call, which runs the assignments that size both sets
    // from it.
    return sheet.SetUp(selector) ? selector : nullptr;
  }
  Flowsheet sheet;
};

TEST_F(SignalSelectorTest, RegistersEachIndexSetBeforeItsArray) {
  KZ_SIGNALSELECTOR* selector = Create(nullptr);
  ASSERT_NE(selector, nullptr);
  // The vectors compare in order, so an array listed before its index set fails even with the same
  // members present.
  EXPECT_EQ(OwnMembers(selector), (std::vector<std::string>{
                                      "NSIGNAL  \"Number of input signals\"  direction 0",
                                      "SELSIG  \"Signal selected\"  direction 0",
                                      "KZ_INPUT__SET1  (none)  direction 0",
                                      "INPUT_  \"Input signals\"  direction 0",
                                      "OUTPUT_  \"Output signal\"  direction 0",
                                      "KZ_SIG_SET1  (none)  direction 0",
                                      "SIG  (none)  direction 0",
                                  }));
  EXPECT_STREQ(selector->KZ_DefaultDESCRIPTION(), "Model SIGNALSELECTOR\tV7.2");
  // The name is matched without regard to case: the description itself has SIGNALSELECTOR in
  // capitals. Another model's name with the same version must not match.
  EXPECT_TRUE(selector->ContainerDerivesFrom("model SignalSelector\tV7.2"));
  EXPECT_FALSE(selector->ContainerDerivesFrom("Model TIMEDATA\tV7.2"));
}

TEST(SignalSelectorDriver, SizesBothSetsInEachPassAndStartsEveryInput) {
  // Starts at -1 so that a run which never stores its status cannot pass for a success.
  int exitCode = -1;
  auto transcript = RunDriver("SIGNALSELECTOR --set NSIGNAL=3", &exitCode);
  EXPECT_EQ(exitCode, 0);
  // With 3 given, the first pass already sizes both sets to 1 to 3, so steps 8 and 9 come once for
  // each of three inputs. The default 2 is overruled, and SELSIG.UPPER follows the given 3. The
  // second pass repeats the index sets alone.
  EXPECT_EQ(Section(transcript, "Assignments:"), (std::vector<std::string>{
                                                     "  1  KZ_INPUT__SET1  set  1\"2\"3\"  (index set, pass 0)",
                                                     "  2  KZ_SIG_SET1  set  1\"2\"3\"  (index set, pass 0)",
                                                     "  3  NSIGNAL  integer  2  (overruled)",
                                                     "  4  SELSIG.SPEC  specification  4",
                                                     "  5  SELSIG  real  1",
                                                     "  6  SELSIG.LOWER  integer  1",
                                                     "  7  SELSIG.UPPER  integer  3",
                                                     "  8  INPUT_(1).SPEC  specification  4",
                                                     "  8  INPUT_(2).SPEC  specification  4",
                                                     "  8  INPUT_(3).SPEC  specification  4",
                                                     "  9  INPUT_(1)  integer  0",
                                                     "  9  INPUT_(2)  integer  0",
                                                     "  9  INPUT_(3)  integer  0",
                                                     "  1  KZ_INPUT__SET1  set  1\"2\"3\"  (index set, pass 1)",
                                                     "  2  KZ_SIG_SET1  set  1\"2\"3\"  (index set, pass 1)",
                                                 }));
}

// NSIGNAL's default 2 comes after the first pass has sized the inputs from
// the unset count: the inputs appear in the second pass and take their
// start in the host's next round of the assignments, instead of being
// written before they exist.
TEST_F(SignalSelectorTest, TheDefaultInputsStartOnTheNextRun) {
  KZ_SIGNALSELECTOR* selector = Create(nullptr);
  ASSERT_NE(selector, nullptr);
  EXPECT_EQ(selector->NSIGNAL.v(), 2);
  EXPECT_EQ(selector->INPUT_.ElementCount(), 2);
  EXPECT_EQ(selector->SIG.ElementCount(), 2);
  EXPECT_DOUBLE_EQ(selector->SELSIG.UPPER().Value().Real(), 2.0);
  int firstRound = 0;
  // Ordinal 1 is KZ_INPUT__SET1 and a is the pass. Only the first round finds the count unset
  // there; a later round's first pass already reads 2 and makes a set of two, so exactly one empty
  // set is expected.
  for (const auto& e : Journal::Of(JournalEntry::kInitIndexSet))
    if (e.ordinal == 1 && e.a == 0 && e.value.SetSize() == 0) ++firstRound;
  EXPECT_EQ(firstRound, 1) << "the first round's first pass had no input to start";
  for (int i : {1, 2}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(selector->INPUT_(i).SPEC().v(), 4);
    EXPECT_EQ(selector->INPUT_(i).v(), 0.0);
  }
  // One row for each of the two signals, whichever of its pair is taken, and one for the sum.
  EXPECT_EQ(sheet.EquationCount(selector), 3);
}

TEST_F(SignalSelectorTest, SendsOneConditionalPairPerSignalThenTheSum) {
  KZ_SIGNALSELECTOR* selector = Create("4");
  ASSERT_NE(selector, nullptr);
  std::vector<std::string> expected;
  for (int i = 1; i <= 4; ++i) {
    // Both rows of a pair share one index counted from 0, as only one of them is in force at a
    // time. Four signals use 0 to 3, which leaves 4 for the sum.
    const std::string n = std::to_string(i), index = std::to_string(i - 1);
    expected.push_back("KZ_Eqn1 " + index + " block 1: opMinus SIG(" + n + ") INPUT_(" + n + ")");
    expected.push_back("KZ_Eqn2 " + index + " block 1: opUnaryPlus SIG(" + n + ")");
  }
  expected.push_back("KZ_Eqn3 4 block 2: opMinus OUTPUT_ opSigma SIG(1) SIG(2) SIG(3) SIG(4) opEnd");
  std::vector<std::string> rows;
  // Blocks are taken relative to the selector's first, so the expected text does not depend on
  // where its numbering starts.
  for (const auto& e : selector->Equations())
    rows.push_back(e.name + " " + std::to_string(e.index) + " block " +
                   std::to_string(e.block - selector->m_firstBlock) + ": " + host::RenderTokens(e.tokens, selector));
  EXPECT_EQ(rows, expected);

  ASSERT_EQ(selector->Conditions().size(), 4u);
  for (int i = 1; i <= 4; ++i) {
    const auto& c = selector->Conditions()[i - 1];
    EXPECT_EQ(c.name, "KZ_If1");
    EXPECT_EQ(c.depth, 1);
    EXPECT_EQ(c.first, i - 1);
    // Operators come before their operands: this reads |i - SELSIG| < 0.4.
    EXPECT_EQ(host::RenderTokens(c.tokens, selector), "opLess opAbs opMinus #" + std::to_string(i) + " SELSIG 0.4");
  }
  // Nine rows are listed above, but the two of a pair count as one equation: 4 + 1.
  EXPECT_EQ(sheet.EquationCount(selector), 5);
  auto agreement = host::CheckPassAgreement(*selector);
  EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
  // Unlike the equations, non-zeros are counted in both rows of a pair: 2 + 1 for each signal, and
  // 1 + 4 for the sum, 17 in all.
  EXPECT_EQ(agreement.countedNonZeros, 4 * 3 + 5) << "SIG(i) and INPUT_(i), SIG(i); OUTPUT_ and every SIG(i)";
}

// For each SELSIG the rows the host takes, and that they hold when SIG(i)
// is INPUT_(i) for the index within 0.4 of SELSIG, 0 elsewhere, and OUTPUT_
// their sum.
TEST_F(SignalSelectorTest, TheOutputIsTheInputWithinPointFourOfSelsig) {
  struct Case {
    double selsig;
    int selected;  // 0: none
  };
  // 2.3 is 0.3 from 2, and 2.61 is 0.39 from 3, so each selects. 1.5 is 0.5 from both neighbours
  // and 3.45 is 0.45 from 3, so neither does. Whole numbers lie 1 apart and each reaches less than
  // 0.4, so two signals are never selected together.
  const Case cases[] = {{1.0, 1}, {2.3, 2}, {2.61, 3}, {1.5, 0}, {3.45, 0}};
  KZ_SIGNALSELECTOR* selector = Create("3");
  ASSERT_NE(selector, nullptr);
  host::Evaluator evaluator;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selsig);
    selector->SELSIG.SetReal(c.selsig);
    double output = 0.0;
    for (int i = 1; i <= 3; ++i) {
      // Inputs of 10, 20 and 30 differ, so a row that copied the wrong one would leave a residual.
      selector->INPUT_(i).SetReal(10.0 * i);
      selector->SIG(i).SetReal(i == c.selected ? 10.0 * i : 0.0);
      if (i == c.selected) output = 10.0 * i;
    }
    selector->OUTPUT_.SetReal(output);
    std::vector<std::string> taken;
    for (const auto& e : selector->Equations()) {
      // A row wrongly left out is not lost here: it is missing from taken, which is compared whole
      // below.
      if (evaluator.IsActive(*selector, e).value != 1.0) continue;
      taken.push_back(e.name);
      auto residual = evaluator.Residual(e);
      ASSERT_TRUE(residual.Ok()) << residual.error;
      EXPECT_EQ(residual.value, 0.0) << e.name;
    }
    // For 2.3 this gives KZ_Eqn2, KZ_Eqn1, KZ_Eqn2, KZ_Eqn3; for 1.5 KZ_Eqn2 three times, then
    // KZ_Eqn3.
    std::vector<std::string> expected;
    for (int i = 1; i <= 3; ++i) expected.push_back(i == c.selected ? "KZ_Eqn1" : "KZ_Eqn2");
    expected.push_back("KZ_Eqn3");
    EXPECT_EQ(taken, expected);
  }
}

// No signal leaves the output alone with an empty sum; more signals than
// can be built are refused, once, and taken back: the selector is built as
// without them.
TEST_F(SignalSelectorTest, NoSignalsOrTooManyToBuild) {
  KZ_SIGNALSELECTOR* none = Create("0", "NONE");
  ASSERT_NE(none, nullptr);
  ASSERT_EQ(none->Equations().size(), 1u);
  // opEnd directly after opSigma is the empty sum, so the row sets OUTPUT_ to 0.
  EXPECT_EQ(host::RenderTokens(none->Equations()[0].tokens, none), "opMinus OUTPUT_ opSigma opEnd");
  EXPECT_EQ(sheet.EquationCount(none), 1);

  // The yardstick for the refused count. It is set up before the capture starts, so nothing it
  // prints can enter the text compared.
  KZ_SIGNALSELECTOR* unset = Create(nullptr, "UNSET");
  ASSERT_NE(unset, nullptr);
  ::testing::internal::CaptureStderr();
  KZ_SIGNALSELECTOR* huge = Create("100000", "HUGE");
  const std::string reported = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(sheet.UserValueRefused());
  EXPECT_EQ(reported,
            "vlnexp: Model SIGNALSELECTOR: NSIGNAL is 100000, above the limit of 10000 elements for any range\n")
      << "one refusal, naming the instance, standing alone by its type";
  // Asserted only once the capture has ended, as an early return before that would leave stderr
  // captured.
  ASSERT_NE(huge, nullptr);
  // Compared with the unset selector instead of a literal 2, so this holds whatever the default
  // is.
  EXPECT_EQ(huge->NSIGNAL.v(), unset->NSIGNAL.v());
  EXPECT_EQ(huge->INPUT_.ElementCount(), unset->INPUT_.ElementCount());
  EXPECT_EQ(huge->Equations().size(), unset->Equations().size());
}

// The output sums the signals, and a signal copies its input while selected.
TEST_F(SignalSelectorTest, TheRowsMoveWithTheirTermsAsTheyRead) {
  KZ_SIGNALSELECTOR* selector = Create("3");
  ASSERT_NE(selector, nullptr);
  // The signs follow from OUTPUT_ - (SIG(1) + SIG(2) + SIG(3)), and the middle numbers satisfy the
  // row: 7 - (0 + 7 + 0) = 0.
  ExpectSlopes(*selector, "KZ_Eqn3", {{"OUTPUT_", 7, 1}, {"SIG(1)", 0, -1}, {"SIG(2)", 7, -1}, {"SIG(3)", 0, -1}});
  ExpectSlopes(*selector, "KZ_Eqn1", {{"SIG(1)", 4, 1}, {"INPUT_(1)", 4, -1}});
}

TEST_F(SignalSelectorTest, TheInitializeScriptIsBuiltOnceForAllSelectors) {
  KZ_SIGNALSELECTOR* first = Create(nullptr);
  // Given another count than the first, to show that one script serves both.
  KZ_SIGNALSELECTOR* second = Create("3", "S2");
  ASSERT_TRUE(first && second);
  auto lines = InitializeScriptLines(*first, *second, 321);
  // Must stop the test on failure, since the lines below are read by index up to 14.
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[2], u"") << "line 3";
  // The loop's end is read from the instance as the script runs. A count written into the text
  // would tie the script to one selector.
  EXPECT_EQ(lines[4], u"for i = 1 to NSignal.value");
  EXPECT_EQ(lines[8], u"  If (i-Selsig.value<0.4) Then");
  EXPECT_EQ(lines[14], u"Output_.value = Out");
}

}  // namespace
