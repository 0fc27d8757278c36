// The work stream driven as the host drives it: factory, registration,
// assignments and both equation passes.
#include <gtest/gtest.h>

#include "kz_agreement.h"
#include "kz_evaluator.h"
#include "kz_memory.h"
#include "pellicon.h"
#include "support/host_session.h"
#include "types/work_stream.h"

namespace {

// Each test gets a fixture of its own, so its flowsheet starts empty. The journal is reached
// through static calls and outlives the fixture, which is why it is cleared before the test body
// runs; entries left by an earlier test would otherwise enter the searches below.
struct WorkStreamTest : ::testing::Test {
  void SetUp() override { Journal::Clear(); }
  Flowsheet flowsheet;
  // The factory's object goes straight into the flowsheet, and the cast then proves its concrete
  // type. A mismatch is recorded with EXPECT because a function that returns a value cannot use
  // ASSERT.
  KZ_WORKSTREAM* Create() {
    auto* stream = dynamic_cast<KZ_WORKSTREAM*>(flowsheet.Add("WS", CreateByFactory("WORKSTREAM")));
    EXPECT_NE(stream, nullptr);
    return stream;
  }
};

TEST_F(WorkStreamTest, RegistersPortsThenVariablesAndMarksPortsAsWorkPorts) {
  KZ_WORKSTREAM* ws = Create();
  struct Expected {
    const char* name;
    const char* description;
    int direction;
  };
  // The order of the rows is part of the test, since entries are compared index by index. The two
  // ports carry direction 4 or 8, the plain variables 0.
  const Expected expected[] = {{"IN_WS", "Input, (Optional)", 4},
                               {"OUT_WS", "Output, (Optional)", 8},
                               {"W", "Power", 0},
                               {"SPEED", "Driver speed", 0}};
  // Filtering by owner keeps out what the ports register for themselves, such as their own W and
  // SPEED. The stream's ComponentList entry is left out by name.
  std::vector<JournalEntry> own;
  for (const auto& e : Journal::Entries())
    if (e.kind == JournalEntry::kRegister && e.owner == ws && e.name != "ComponentList") own.push_back(e);
  // Has to stop the test on a mismatch, because the loop indexes the expected rows by the size of
  // the filtered list.
  ASSERT_EQ(own.size(), std::size(expected));
  for (size_t i = 0; i < own.size(); ++i) {
    EXPECT_EQ(own[i].name, expected[i].name);
    EXPECT_EQ(own[i].description.value_or("(none)"), expected[i].description);
    EXPECT_EQ(own[i].a, expected[i].direction);
  }
  // HostPortType(2) follows each port's registration at once.
  const auto& log = Journal::Entries();
  // Neighbours are taken from the unfiltered log, so an entry of another object between the two
  // calls would fail the test. The bound keeps log[i + 1] inside the log.
  for (size_t i = 0; i + 1 < log.size(); ++i)
    if (log[i].kind == JournalEntry::kRegister && log[i].owner == ws &&
        (log[i].name == "IN_WS" || log[i].name == "OUT_WS")) {
      EXPECT_EQ(log[i + 1].kind, JournalEntry::kHostPortType);
      EXPECT_EQ(log[i + 1].object, log[i].object);
      EXPECT_EQ(log[i + 1].a, 2);
    }
  // Each port registered its own W and SPEED before the stream registered it.
  EXPECT_EQ(ws->IN_WS.W.Owner(), &ws->IN_WS);
  EXPECT_STREQ(ws->IN_WS.SPEED.Description(), "Driver speed");
}

TEST_F(WorkStreamTest, SpecificationsFollowTheInletConnection) {
  struct Case {
    bool connected;
    int specification;
    int ordinals[2];
  };
  // An unconnected inlet gives specification 4 at ordinals 2 and 3, a connected one gives 1 at
  // ordinals 4 and 5. The connected run thus journals 1, 4, 5: an ordinal identifies an assignment
  // and does not count those executed.
  for (const Case& c : {Case{false, 4, {2, 3}}, Case{true, 1, {4, 5}}}) {
    Journal::Clear();
    Flowsheet sheet;
    auto* ws = dynamic_cast<KZ_WORKSTREAM*>(sheet.Add("WS", CreateByFactory("WORKSTREAM")));
    ASSERT_NE(ws, nullptr);
    // The connection has to be in place before SetUp, whose assignments depend on it.
    if (c.connected) {
      ASSERT_TRUE(sheet.SetValue(ws, "IN_WS.CONNECTED", "true"));
    }
    ASSERT_TRUE(sheet.SetUp(ws));
    auto assigned = EntriesIn(ws, JournalEntry::kAssign);
    ASSERT_EQ(assigned.size(), 3u) << "connected " << c.connected;
    EXPECT_EQ(assigned[0].PathFrom(ws), "SPEED");
    EXPECT_EQ(assigned[0].ordinal, 1);
    EXPECT_EQ(assigned[0].valueKind, KZ_Value::kInteger);
    EXPECT_EQ(assigned[0].value.Integer(), 3600);
    const char* targets[] = {"W.SPEC", "SPEED.SPEC"};
    // Entry 0 is the SPEED value checked above, so target i is found at entry i + 1.
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(assigned[i + 1].PathFrom(ws), targets[i]);
      EXPECT_EQ(assigned[i + 1].ordinal, c.ordinals[i]);
      EXPECT_EQ(assigned[i + 1].valueKind, KZ_Value::kSpecification);
      EXPECT_EQ(assigned[i + 1].value.Integer(), c.specification);
    }
    // The journal shows what was assigned; these two lines show that the values also arrived in
    // the variables.
    EXPECT_EQ(ws->SPEED.v(), 3600.0);
    EXPECT_EQ(ws->W.SPEC().v(), c.specification);
  }
}

TEST_F(WorkStreamTest, FourEquationsInFourBlocksAgreeAcrossThePasses) {
  KZ_WORKSTREAM* ws = Create();
  ASSERT_TRUE(flowsheet.SetUp(ws));
  EXPECT_EQ(flowsheet.EquationCount(ws), 4);
  EXPECT_EQ(ws->m_localEqnCount, 4);
  // Four equations with two variables each give 4 * 2 = 8 nonzeros.
  EXPECT_EQ(ws->m_localNonZeroCount, 8);
  const auto& equations = ws->Equations();
  ASSERT_EQ(equations.size(), 4u);
  // Each row holds the left and then the right operand. Both quantities are chained from inlet to
  // stream to outlet, so W and SPEED each occur once on either side.
  const KZ_VarParam* terms[4][2] = {{&ws->W, &ws->IN_WS.W},
                                    {&ws->OUT_WS.W, &ws->W},
                                    {&ws->SPEED, &ws->IN_WS.SPEED},
                                    {&ws->OUT_WS.SPEED, &ws->SPEED}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(equations[k].name, "KZ_Eqn" + std::to_string(k + 1));
    // Blocks count from one relative to m_firstBlock: with a first block of 0, equation k = 2 lies
    // in block 3.
    EXPECT_EQ(equations[k].block, ws->m_firstBlock + k + 1);
    ASSERT_EQ(equations[k].tokens.size(), 3u);
    // Tokens are in prefix order, the operator before its two operands, so the residual is left
    // minus right.
    EXPECT_EQ(equations[k].tokens[0].code, opMinus);
    EXPECT_EQ(equations[k].tokens[1].term, terms[k][0]);
    EXPECT_EQ(equations[k].tokens[2].term, terms[k][1]);
  }
  // Every token of equation k carries index k.
  int index = 0;
  // Three tokens make one equation, so the running number divided by 3 gives its index: tokens 0
  // to 2 belong to 0, token 7 to 2.
  for (const auto& e : Journal::Entries())
    if (e.owner == ws && (e.kind == JournalEntry::kAddOp || e.kind == JournalEntry::kAddTerm)) {
      EXPECT_EQ(e.b, index++ / 3);
    }
  auto agreement = host::CheckPassAgreement(*ws);
  EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
}

TEST_F(WorkStreamTest, ResidualsFollowTheEquationsMeaning) {
  KZ_WORKSTREAM* ws = Create();
  ASSERT_TRUE(flowsheet.SetUp(ws));
  host::Evaluator evaluator;
  // With equal values along each chain every difference is exactly zero, so no tolerance is
  // needed.
  ws->W.SetReal(7.0), ws->IN_WS.W.SetReal(7.0), ws->OUT_WS.W.SetReal(7.0);
  ws->SPEED.SetReal(3000.0), ws->IN_WS.SPEED.SetReal(3000.0), ws->OUT_WS.SPEED.SetReal(3000.0);
  for (const auto& eq : ws->Equations()) EXPECT_EQ(evaluator.Residual(eq).value, 0.0) << eq.name;
  // Raising each equation's left-hand side by d raises its residual by d.
  KZ_VarParam* lhs[] = {&ws->W, &ws->OUT_WS.W, &ws->SPEED, &ws->OUT_WS.SPEED};
  for (int k = 0; k < 4; ++k) {
    double before = lhs[k]->Real();
    // 0.5 and the sums 7.5 and 3000.5 are exact in binary, which allows the exact comparison.
    lhs[k]->SetReal(before + 0.5);
    EXPECT_EQ(evaluator.Residual(ws->Equations()[k]).value, 0.5) << k;
    // The value must be restored because W and SPEED are also right-hand sides. With W left at
    // 7.5, raising OUT_WS.W to 7.5 would give 0 for the second equation instead of 0.5.
    lhs[k]->SetReal(before);
  }
}

TEST_F(WorkStreamTest, NegativeBaseResultIsPassedOnBeforeAnythingIsWritten) {
  KZ_WORKSTREAM* ws = Create();
  // 41 is a marker: if it is still there after the call, the first block was not overwritten.
  ws->m_firstBlock = 41;
  sibling_test::SetBaseSetUpResult(-3);
  int result = ws->SetUpEquations();
  // The forced result is not tied to this stream, so it is reset at once to keep it from reaching
  // later tests.
  sibling_test::SetBaseSetUpResult(0);
  EXPECT_EQ(result, -3);
  EXPECT_EQ(ws->m_firstBlock, 41);
  EXPECT_TRUE(Journal::Of(JournalEntry::kSetGroupLimits, ws).empty());
}

TEST_F(WorkStreamTest, NeitherPassAllocates) {
  KZ_WORKSTREAM* ws = Create();
  ws->SetDims();
  ws->ExecuteAssignments(0, 0);
  // The baseline is taken after the dimensions and assignments, so allocations made by those steps
  // do not count.
  long calls = host_test::AllocationCalls();
  ws->SetUpEquations();
  EXPECT_EQ(host_test::AllocationCalls(), calls);
  // Room for exactly the eight nonzeros of the four equations; another term would need larger
  // arrays. JacPattern moves the cursors r and c, while rows keeps the start for the count below.
  int rows[8], cols[8];
  int* r = rows;
  int* c = cols;
  ws->JacPattern(r, c, nullptr);
  EXPECT_EQ(host_test::AllocationCalls(), calls);
  EXPECT_EQ(r - rows, 8);
}

TEST_F(WorkStreamTest, DerivesFromItsOwnIdIgnoringCaseAndFromItsBase) {
  KZ_WORKSTREAM* ws = Create();
  EXPECT_STREQ(KZ_WORKSTREAM::KZ_ContainerId(), "Model WORKSTREAM\tV7.2");
  EXPECT_STREQ(ws->KZ_DefaultDESCRIPTION(), "Model WORKSTREAM\tV7.2");
  EXPECT_TRUE(ws->ContainerDerivesFrom("model workstream\tv7.2"));
  EXPECT_TRUE(ws->ContainerDerivesFrom(KZ_GENERICSTREAM::KZ_ContainerId()));
  // This id differs from the stream's own only in the type name, so a match on the common prefix
  // or the version alone would be caught.
  EXPECT_FALSE(ws->ContainerDerivesFrom("Model HEATSTREAM\tV7.2"));
}

TEST(WorkStreamLifetime, ReleasingTheFlowsheetFreesEverything) {
  long before = host_test::LiveBlocks();
  {
    // The inner scope destroys the flowsheet before the blocks are counted again. The count of one
    // reference shows that the raw pointer here holds none.
    Flowsheet sheet;
    KZ_ModelType* ws = sheet.Add("WS", CreateByFactory("WORKSTREAM"));
    ASSERT_NE(ws, nullptr);
    EXPECT_EQ(ws->RefCount(), 1u);
    EXPECT_TRUE(sheet.SetUp(ws));
  }
  EXPECT_EQ(host_test::LiveBlocks(), before);
}

TEST(WorkStreamDriver, PrintsTheFourEquationsInWrittenForm) {
  // Starts at a failing value, so an exit code that is never filled in cannot pass for success.
  int exitCode = -1;
  auto transcript = RunDriver("WORKSTREAM", &exitCode);
  EXPECT_EQ(exitCode, 0);
  const std::vector<std::string> expected = {
      "  \"KZ_Eqn1\", block 1: opMinus W IN_WS.W",
      "  \"KZ_Eqn2\", block 2: opMinus OUT_WS.W W",
      "  \"KZ_Eqn3\", block 3: opMinus SPEED IN_WS.SPEED",
      "  \"KZ_Eqn4\", block 4: opMinus OUT_WS.SPEED SPEED",
  };
  EXPECT_EQ(Section(transcript, "Equations:"), expected);
  // The same ordinals and specification 4 as in the unconnected case above, as no connection is
  // set here.
  const std::vector<std::string> assignments = {"  1  SPEED  integer  3600",
                                                "  2  W.SPEC  specification  4",
                                                "  3  SPEED.SPEC  specification  4"};
  EXPECT_EQ(Section(transcript, "Assignments:"), assignments);
}

TEST(WorkStreamDriver, BadInputGetsAMessageAndAFailingExit) {
  for (const char* arguments : {"NOSUCHTYPE", "WORKSTREAM --set NOSUCH=1", "WORKSTREAM --set W=abc",
                                "WORKSTREAM --bogus", ""}) {
    // Starts at 0, the value that fails the expectation, so the driver's own status has to replace
    // it. The redirection keeps the expected error messages out of the test output.
    int exitCode = 0;
    RunDriver(std::string(arguments) + " 2>/dev/null", &exitCode);
    EXPECT_NE(exitCode, 0) << arguments;
  }
}

}  // namespace
