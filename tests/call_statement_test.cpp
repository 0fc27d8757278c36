// Procedure-call statements as a type writes them: the declaration named as
// a value, array arguments over one to three sets with the first index
// fastest, slices, loop indices, literals, and the call site's own mode.
#include "kz_agreement.h"
#include "support/call_types.h"
#include "support/host_session.h"
#include "support/procedure_calls.h"

namespace {

// Sets up one instance over the components A, B and C and checks its nine procedure calls from
// three sides: the element variables each call lists, the equations recorded for it, and what the
// called routines receive. The fixture does the set-up before each test; the tests then reach a
// call by its index through Held and Elements, so the expected tables must keep the order of the
// calls.
struct CallStatements : ProcedureTest {
  void SetUp() override {
    ProcedureTest::SetUp();
    calls = AddInstance<KZ_TESTARRAYCALLS>(sheet, "C");
    // The components go in before sheet.SetUp, because the expected element paths are indexed by
    // them.
    sheet.SetComponents(calls, {"A", "B", "C"});
    // A fatal failure here makes gtest skip the test body, so no test runs on a half-built
    // instance.
    ASSERT_TRUE(sheet.SetUp(calls));
  }
  KZ_ProcedureType& Held(int i) { return *calls->ProcedureCalls().Calls().at(i).procedure; }
  // The element variables of call i, inputs then outputs, as member paths.
  std::vector<std::string> Elements(int i) {
    KZ_ProcedureType& call = Held(i);
    std::vector<std::string> paths;
    // The mixture call, for example, has three inputs, Z(A) to Z(C), and one output, MW, so four
    // paths come back.
    const int count = call.m_inputVarCount + call.m_outputElementCount;
    for (int k = 0; k < count; ++k) paths.push_back(call.m_variables[k]->PathFrom(calls));
    return paths;
  }
  Flowsheet sheet;
  KZ_TESTARRAYCALLS* calls = nullptr;
};

// Paths "NAME(i, j, ...)" over the given index lists, the first index fastest.
std::vector<std::string> FirstFastest(const std::string& name, const std::vector<std::vector<std::string>>& sets) {
  // One empty head, not an empty list: the loops extend existing heads, so an empty start would
  // yield nothing.
  std::vector<std::string> paths = {""};
  for (const auto& set : sets) {
    std::vector<std::string> longer;
    // The new index is the outer loop and the heads the inner one, which keeps earlier indices
    // fastest: {1, 2} then {A, B} gives "1, A", "2, A", "1, B", "2, B".
    for (const std::string& index : set)
      for (const std::string& head : paths) longer.push_back(head + (head.empty() ? "" : ", ") + index);
    paths = longer;
  }
  std::vector<std::string> result;
  for (const std::string& p : paths) result.push_back(name + "(" + p + ")");
  return result;
}

TEST_F(CallStatements, ArrayArgumentsListTheirElementsFirstIndexFastest) {
  const std::vector<std::string> abc = {"A", "B", "C"}, terms = {"1", "2"};
  const std::vector<std::string> mixture = {"Z(A)", "Z(B)", "Z(C)", "MW"};
  const std::vector<std::string> slice = {"ZS(1, A)", "ZS(1, B)", "ZS(1, C)", "MW1"};
  EXPECT_EQ(Elements(0), mixture);
  EXPECT_EQ(Elements(1), slice);
  const std::vector<std::string> kij = {"KIJ(A, A)", "KIJ(B, A)", "KIJ(C, A)", "KIJ(A, B)", "KIJ(B, B)",
                                        "KIJ(C, B)", "KIJ(A, C)", "KIJ(B, C)", "KIJ(C, C)"};
  EXPECT_EQ(Elements(2), kij);
  // Checks the helper against a hand-written list before its output serves as the expectation for
  // the larger arrays.
  EXPECT_EQ(FirstFastest("KIJ", {abc, abc}), kij) << "the helper agrees with the written-out order";
  std::vector<std::string> kijt = FirstFastest("KIJT", {terms, abc, abc});
  // 2 * 3 * 3 elements; entry 1 steps the first index and entry 2 carries into the second.
  ASSERT_EQ(kijt.size(), 18u);
  EXPECT_EQ(kijt[1], "KIJT(2, A, A)");
  EXPECT_EQ(kijt[2], "KIJT(1, B, A)");
  EXPECT_EQ(Elements(3), kijt);
  // Calls 4 to 6 each fix the first index, given to the helper as a set of one.
  for (int c = 0; c < 3; ++c) EXPECT_EQ(Elements(4 + c), FirstFastest("PAR", {{abc[c]}, abc})) << abc[c];
}

TEST_F(CallStatements, EachStatementIsOneCallWithItsNameBlockAndId) {
  struct Expected {
    const char* name;
    int block, outputs, callId;
  };
  // The outputs add up to 1 + 1 + 9 + 18 + 3 * 3 + 1 + 1 = 40, the equation count asserted below.
  // The three Params rows share name, block and id.
  const Expected expected[] = {{"Mixture_MW", 1, 1, 11}, {"Sub1_MW", 1, 1, 12}, {"KZ_Eqn3", 2, 9, 13},
                               {"Terms", 2, 18, 14},     {"Params", 3, 3, 15},  {"Params", 3, 3, 15},
                               {"Params", 3, 3, 15},     {"Factor", 4, 1, 16},  {"Own_mode", 4, 1, 17}};
  const auto& equations = calls->ProcedureCalls().Equations();
  const auto& recorded = calls->Equations();
  ASSERT_EQ(calls->ProcedureCalls().Calls().size(), std::size(expected));
  ASSERT_EQ(recorded.size(), 40u);
  ASSERT_EQ(equations.size(), 40u);
  // Runs on across the calls without a reset, so equations must follow call order: Terms starts at
  // 1 + 1 + 9 = 11.
  size_t e = 0;
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(calls->ProcedureCalls().Calls()[i].block, calls->m_firstBlock + expected[i].block);
    for (int k = 1; k <= expected[i].outputs; ++k, ++e) {
      // A single output is named "[1]"; several are numbered from 1, as in "[1_1]" to "[1_9]" for
      // KZ_Eqn3.
      const std::string suffix = expected[i].outputs > 1 ? "[1_" + std::to_string(k) + "]" : "[1]";
      EXPECT_EQ(recorded[e].name, expected[i].name + suffix);
      EXPECT_EQ(recorded[e].block, calls->m_firstBlock + expected[i].block);
      auto* equation = static_cast<KZ_ProcedureEquationType*>(equations[e]);
      EXPECT_EQ(equation->Procedure(), &Held(static_cast<int>(i)));
      EXPECT_EQ(equation->CallId(), expected[i].callId);
      EXPECT_EQ(equation->Flag(), 0);
    }
  }
  auto agreement = host::CheckPassAgreement(*calls);
  EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
}

TEST_F(CallStatements, ModeComesFromTheTableUnlessTheCallSiteGivesOne) {
  EXPECT_EQ(Held(0).Mode(), 0);
  EXPECT_EQ(Held(7).Mode(), 20) << "the caller-mode table's phase-factor mode";
  EXPECT_EQ(Held(8).Mode(), 7) << "the call site's own";
}

// What the routines receive: the dimension sizes of each array argument, the
// loop index as text and the literals.
TEST_F(CallStatements, RoutinesReceiveSizesTextsAndLiterals) {
  // One slot for each of the 40 equations.
  std::vector<double> r(40);
  int index = 0;
  ASSERT_EQ(calls->ProcedureCalls().Residuals(r.data(), index), 0);
  // Asserted before the loop because the count also bounds the reads of expected, which has seven
  // rows.
  ASSERT_EQ(qtr.Calls(), 7);
  struct Expected {
    std::vector<int> dims;
    const char* text;  // first text input, or null
  };
  // A fixed index is no dimension: the slice ZS(1, ...) arrives as {3}, while the full KIJT array
  // arrives as {2, 3, 3}.
  const Expected expected[] = {{{3}, nullptr}, {{3}, nullptr}, {{3, 3}, "NRTL"}, {{2, 3, 3}, "NRTL"},
                               {{3}, "A"},     {{3}, "B"},     {{3}, "C"}};
  for (int i = 0; i < qtr.Calls(); ++i) {
    const StandInCall& call = qtr.Call(i);
    SCOPED_TRACE(i);
    EXPECT_EQ(std::vector<int>(call.dims, call.dims + call.dimCount), expected[i].dims);
    // A null text means the row is not checked for texts, not that the call must have none.
    if (expected[i].text) {
      ASSERT_GE(call.textCount, 1);
      EXPECT_STREQ(call.texts[0], expected[i].text);
    }
  }
}

}  // namespace
