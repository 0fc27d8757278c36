// The heat stream driven as the host drives it: factory, registration, the
// specification that follows the inlet's connection, and both equation passes.
#include <gtest/gtest.h>

#include "kz_agreement.h"
#include "kz_evaluator.h"
#include "pellicon.h"
#include "support/host_session.h"
#include "types/heat_stream.h"

namespace {

// The journal is shared by the whole program, so SetUp empties it before a test runs. gtest builds
// a new fixture, and with it a new flowsheet, for each test, and calls SetUp after that: what
// building the flowsheet may have recorded is dropped too.
struct HeatStreamTest : ::testing::Test {
  void SetUp() override { Journal::Clear(); }
  Flowsheet flowsheet;
  // Makes the stream by its type name, as a host would, and adds it to the flowsheet as "HS". The
  // check here is an EXPECT because gtest's ASSERT cannot stand in a function that returns a
  // value. A failed cast therefore comes back as null, and the caller has to assert before using
  // the pointer.
  KZ_HEATSTREAM* Create() {
    auto* stream = dynamic_cast<KZ_HEATSTREAM*>(flowsheet.Add("HS", CreateByFactory("HEATSTREAM")));
    EXPECT_NE(stream, nullptr);
    return stream;
  }
};

TEST_F(HeatStreamTest, RegistersTwoMarkedPortsThenTheHeatFlow) {
  KZ_HEATSTREAM* hs = Create();
  ASSERT_NE(hs, nullptr);
  struct Expected {
    const char* name;
    const char* description;
    int direction;
  };
  const Expected expected[] = {
      {"IN_HS", "Input, (Optional)", 4}, {"OUT_HS", "Output, (Optional)", 8}, {"Q", "Heat flow rate", 0}};
  // Positions in the log are kept rather than the entries, because the port mark is looked for in
  // the entry right behind each registration. ComponentList has the same owner but is not one of
  // the three members checked here, so it is passed over.
  std::vector<size_t> at;
  const auto& log = Journal::Entries();
  for (size_t i = 0; i < log.size(); ++i)
    if (log[i].kind == JournalEntry::kRegister && log[i].owner == hs && log[i].name != "ComponentList")
      at.push_back(i);
  ASSERT_EQ(at.size(), std::size(expected));
  for (size_t k = 0; k < at.size(); ++k) {
    const JournalEntry& e = log[at[k]];
    EXPECT_EQ(e.name, expected[k].name);
    // A registration without a description compares as "(none)" and fails as a plain mismatch,
    // with no read of an empty optional.
    EXPECT_EQ(e.description.value_or("(none)"), expected[k].description);
    EXPECT_EQ(e.a, expected[k].direction);
    // Each port is marked as a heat port right after its registration; Q is not.
    const bool port = k < 2;
    // The bound is tested first, as Q's registration may be the last entry of the log and have
    // nothing behind it.
    const bool marked = at[k] + 1 < log.size() && log[at[k] + 1].kind == JournalEntry::kHostPortType;
    EXPECT_EQ(marked, port) << e.name;
    if (port) {
      EXPECT_EQ(log[at[k] + 1].object, e.object);
      EXPECT_EQ(log[at[k] + 1].a, 2);
    }
  }
  // The ports registered their own Q, with their own description.
  EXPECT_EQ(hs->IN_HS.Q.Owner(), &hs->IN_HS);
  EXPECT_STREQ(hs->OUT_HS.Q.Description(), "Heat flow rate");
  EXPECT_STREQ(hs->Q.PHYSICALQUANTITY().Value().String(), "HeatFlow");
}

// Runs all four combinations of the two connections. The outlet makes no difference: without the
// inlet the specification is 4 from assignment 1, with it 1 from assignment 2. Each case has its
// own sheet and an emptied journal, so the one assignment found belongs to that case, and the two
// CONNECTED values set by the user must not count as assignments.
TEST_F(HeatStreamTest, SpecificationOfQFollowsTheInletConnectionOnly) {
  struct Case {
    bool inletConnected, outletConnected;
    int specification, ordinal;
  };
  const Case cases[] = {{false, false, 4, 1}, {false, true, 4, 1}, {true, false, 1, 2}, {true, true, 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "inlet " << c.inletConnected << ", outlet " << c.outletConnected);
    Journal::Clear();
    Flowsheet sheet;
    auto* hs = dynamic_cast<KZ_HEATSTREAM*>(sheet.Add("HS", CreateByFactory("HEATSTREAM")));
    ASSERT_NE(hs, nullptr);
    ASSERT_TRUE(sheet.SetValue(hs, "IN_HS.CONNECTED", c.inletConnected ? "true" : "false"));
    ASSERT_TRUE(sheet.SetValue(hs, "OUT_HS.CONNECTED", c.outletConnected ? "true" : "false"));
    hs->SetDims();
    // 7 and 3 differ from each other and from the other numbers checked for, so a level and a
    // context that changed places would show below.
    hs->ExecuteAssignments(7, 3);
    auto assigned = Journal::Of(JournalEntry::kAssign);
    ASSERT_EQ(assigned.size(), 1u);
    EXPECT_EQ(assigned[0].PathFrom(hs), "Q.SPEC");
    EXPECT_EQ(assigned[0].valueKind, KZ_Value::kSpecification);
    EXPECT_EQ(assigned[0].value.Integer(), c.specification);
    EXPECT_EQ(assigned[0].level, 7);
    EXPECT_EQ(assigned[0].context, 3);
    EXPECT_EQ(assigned[0].ordinal, c.ordinal);
    EXPECT_EQ(hs->Q.SPEC().v(), c.specification);
  }
}

// One instance runs three times while the inlet goes from unconnected to connected and back, and
// Q's specification goes 4, 1, 4. A value assigned by an earlier run must not hold against the
// other branch in a later one.
TEST_F(HeatStreamTest, ReconnectingTheInletMovesTheSpecificationOnTheNextRun) {
  KZ_HEATSTREAM* hs = Create();
  ASSERT_NE(hs, nullptr);
  hs->ExecuteAssignments(0, 1);
  EXPECT_EQ(hs->Q.SPEC().v(), 4);
  ASSERT_TRUE(flowsheet.SetValue(hs, "IN_HS.CONNECTED", "true"));
  hs->ExecuteAssignments(0, 1);
  EXPECT_EQ(hs->Q.SPEC().v(), 1);
  ASSERT_TRUE(flowsheet.SetValue(hs, "IN_HS.CONNECTED", "false"));
  hs->ExecuteAssignments(0, 1);
  EXPECT_EQ(hs->Q.SPEC().v(), 4);
}

TEST_F(HeatStreamTest, TwoEquationsInTheirBlocksAgreeAcrossThePasses) {
  KZ_HEATSTREAM* hs = Create();
  ASSERT_NE(hs, nullptr);
  ASSERT_TRUE(flowsheet.SetUp(hs));
  EXPECT_EQ(flowsheet.EquationCount(hs), 2);
  // Two equations of two variables each give the four non-zeros. Q stands in both equations and is
  // counted twice.
  EXPECT_EQ(hs->m_localEqnCount, 2);
  EXPECT_EQ(hs->m_localNonZeroCount, 4);
  const int g = hs->m_firstBlock;
  EXPECT_EQ(g, flowsheet.FirstBlock(hs));

  std::vector<int> declared;
  for (const auto& e : Journal::Of(JournalEntry::kSetGroupLimits, hs)) declared.push_back(e.a);
  EXPECT_EQ(declared, (std::vector<int>{g + 1, g + 2}));
  // The pairs stand in equation order: places 0 and 1 are Q and IN_HS.Q, places 2 and 3 are
  // OUT_HS.Q and Q. The same table serves both passes, as equation k takes places 2k and 2k + 1.
  // Addresses are compared, since three different members are called Q.
  const KZ_Containable* nonZeros[] = {&hs->Q, &hs->IN_HS.Q, &hs->OUT_HS.Q, &hs->Q};
  auto counted = Journal::Of(JournalEntry::kAddNonZero, hs);
  ASSERT_EQ(counted.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(counted[i].object, nonZeros[i]) << i;

  const auto& equations = hs->Equations();
  ASSERT_EQ(equations.size(), 2u);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(equations[k].name, "KZ_Eqn" + std::to_string(k + 1));
    EXPECT_EQ(equations[k].block, g + k + 1);
    ASSERT_EQ(equations[k].tokens.size(), 3u);
    // Tokens are in prefix order, the operator before its two operands, so the first equation
    // reads Q - IN_HS.Q and the second OUT_HS.Q - Q.
    EXPECT_EQ(equations[k].tokens[0].kind, ExprToken::kOp);
    EXPECT_EQ(equations[k].tokens[0].code, opMinus);
    EXPECT_EQ(equations[k].tokens[1].term, nonZeros[2 * k]);
    EXPECT_EQ(equations[k].tokens[2].term, nonZeros[2 * k + 1]);
  }
  auto agreement = host::CheckPassAgreement(*hs);
  EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
  EXPECT_EQ(agreement.countedEquations, 2);
  EXPECT_EQ(agreement.expressedNonZeros, 4);
}

TEST_F(HeatStreamTest, ResidualsFollowTheEquationsMeaning) {
  KZ_HEATSTREAM* hs = Create();
  ASSERT_NE(hs, nullptr);
  ASSERT_TRUE(flowsheet.SetUp(hs));
  host::Evaluator evaluator;
  // With the three flows equal both differences are exactly zero. The values used here are exact
  // in binary, which is why the residuals can be compared without a tolerance.
  hs->Q.SetReal(-2.5), hs->IN_HS.Q.SetReal(-2.5), hs->OUT_HS.Q.SetReal(-2.5);
  for (const auto& eq : hs->Equations()) EXPECT_EQ(evaluator.Residual(eq).value, 0.0) << eq.name;
  // Raising each equation's left-hand side by d raises its residual by d.
  KZ_VarParam* lhs[] = {&hs->Q, &hs->OUT_HS.Q};
  for (int k = 0; k < 2; ++k) {
    // -2.0 - (-2.5) gives 0.5. The value is put back afterwards because Q is also the right-hand
    // side of the second equation: left at -2.0, it would make that residual 0 instead of 0.5.
    lhs[k]->SetReal(-2.0);
    EXPECT_EQ(evaluator.Residual(hs->Equations()[k]).value, 0.5) << k;
    lhs[k]->SetReal(-2.5);
  }
}

TEST_F(HeatStreamTest, BaseCountsArePassedOnAndNegativeOnesBeforeAnythingIsWritten) {
  KZ_HEATSTREAM* hs = Create();
  ASSERT_NE(hs, nullptr);
  // 41 is a marker: a set-up that went on after the base's negative result would replace it or
  // declare a block.
  hs->m_firstBlock = 41;
  sibling_test::SetBaseSetUpResult(-3);
  EXPECT_EQ(hs->SetUpEquations(), -3);
  EXPECT_EQ(hs->IN_HS.SetUpEquations(), -3);
  // The result is set without naming an instance, so it has to go back to 0 before the calls below
  // and before other tests.
  sibling_test::SetBaseSetUpResult(0);
  EXPECT_EQ(hs->m_firstBlock, 41);
  EXPECT_TRUE(Journal::Of(JournalEntry::kSetGroupLimits, hs).empty());

  // A heat port adds nothing to its base's count and no expression.
  EXPECT_EQ(hs->IN_HS.SetUpEquations(), 0);
  EXPECT_EQ(hs->IN_HS.m_localEqnCount, 0);
  // JacPattern takes the pointers by reference, so a port that wrote an entry and moved on would
  // leave r past the start of rows.
  int rows[1], cols[1];
  int* r = rows;
  int* c = cols;
  EXPECT_EQ(hs->IN_HS.JacPattern(r, c, nullptr), 0);
  EXPECT_EQ(r, rows);
  EXPECT_EQ(hs->IN_HS.Residuals(nullptr, 0, 0), 0);
  EXPECT_EQ(hs->Jacobian(nullptr, 0, 0), 0);
}

// Ids match without regard to case. A container derives from its own type and from its generic
// base, but not from another stream type, and a port does not derive from the model that holds it.
TEST_F(HeatStreamTest, ContainerIdsAndDerivation) {
  KZ_HEATSTREAM* hs = Create();
  ASSERT_NE(hs, nullptr);
  EXPECT_STREQ(hs->KZ_DefaultDESCRIPTION(), "Model HEATSTREAM\tV7.2");
  EXPECT_TRUE(hs->ContainerDerivesFrom("model heatstream\tv7.2"));
  EXPECT_TRUE(hs->ContainerDerivesFrom(KZ_GENERICSTREAM::KZ_ContainerId()));
  EXPECT_FALSE(hs->ContainerDerivesFrom("Model WORKSTREAM\tV7.2"));
  EXPECT_STREQ(hs->IN_HS.KZ_DefaultDESCRIPTION(), "Port HEATPORT\tV7.2");
  EXPECT_TRUE(hs->IN_HS.ContainerDerivesFrom("Port HEATPORT\tV7.2"));
  EXPECT_TRUE(hs->IN_HS.ContainerDerivesFrom(KZ_GENERICPORT::KZ_ContainerId()));
  EXPECT_FALSE(hs->IN_HS.ContainerDerivesFrom("Model HEATSTREAM\tV7.2"));
}

TEST(HeatStreamDriver, PrintsTheTwoEquationsAndTheSpecification) {
  struct Case {
    const char* options;
    const char* assignment;
  };
  // The options are joined straight onto the type name, hence the space in front of --set.
  // Connecting the inlet changes the assignment line alone; both cases expect the same equations.
  for (const Case& c : {Case{"", "  1  Q.SPEC  specification  4"},
                        Case{" --set IN_HS.CONNECTED=true", "  2  Q.SPEC  specification  1"}}) {
    int exitCode = -1;
    auto transcript = RunDriver(std::string("HEATSTREAM") + c.options, &exitCode);
    EXPECT_EQ(exitCode, 0) << c.options;
    const std::vector<std::string> equations = {"  \"KZ_Eqn1\", block 1: opMinus Q IN_HS.Q",
                                                "  \"KZ_Eqn2\", block 2: opMinus OUT_HS.Q Q"};
    EXPECT_EQ(Section(transcript, "Equations:"), equations);
    EXPECT_EQ(Section(transcript, "Assignments:"), std::vector<std::string>{c.assignment});
  }
}

}  // namespace
