// The material stream carries its inlet to its outlet in one of five forms:
// without a mixed substream, normal, torn (copy procedures), cut (the
// differences inlet minus outlet) and, with reverse flow, in its forward and
// reverse-flow members. All lie in block 144; the components run over what
// the port lists (and for the differences the stream's list) share, in the
// outlet's order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kz_evaluator.h"
#include "support/material_stream_body.h"
#include "support/statement_lines.h"
#include "support/test_helpers.h"

namespace {

using Lines = std::vector<std::string>;

// A stream over A, B, C whose inlet holds A, B, X and whose outlet X, B, C,
// D: the ports share X and B (outlet's order), the three lists only B, and
// the outlet holds four.
bool SetUpSharingXAndB(FactorySession& s, const FactorySession::Settings& settings) {
  return SetUpWithPortLists(s, settings, "A\"B\"X\"", "X\"B\"C\"D\"");
}

const Lines kPortsShare = {"X", "B"};

// Every form with its statements, tokens and equation count: n = 2 shared
// by the ports, m = 4 at the outlet, c = 1 shared by all three lists.
TEST(MaterialStreamPassThrough, EachFormStatesItsEquationsOverItsComponents) {
  const int n = 2, m = 4, c = 1;
  struct Form {
    const char* name;
    FactorySession::Settings settings;
    int count;
    Lines expected;
  };
  const Form forms[] = {
      {"no mixed substream",
       {{"MIXEDSUBSTREAM", "No"}},
       8 + n,
       Join({BodyLines(144, "opMinus OUT_P.AV IN_F.AV"), BodyLines(145, "opMinus OUT_P.F IN_F.F"),
             BodyLines(146, "opMinus OUT_P.T IN_F.T"), BodyLines(147, "opMinus OUT_P.P IN_F.P"),
             BodyLines(148, "opMinus OUT_P.P P"), BodyLines(149, "opMinus OUT_P.Z(%) IN_F.Z(%)", kPortsShare),
             BodyLines(150, "opMinus OUT_P.H IN_F.H"), BodyLines(151, "opMinus OUT_P.V IN_F.V"),
             BodyLines(152, "opPlus -1.0 OUT_P.SLIP")})},
      {"normal",
       {{"PASSTHROUGH", "Normal"}},
       6 + n,
       Join({BodyLines(153, "opMinus OUT_P.AV IN_F.AV"), BodyLines(154, "opMinus OUT_P.F IN_F.F"),
             BodyLines(155, "opMinus OUT_P.T IN_F.T"), BodyLines(156, "opMinus OUT_P.P IN_F.P"),
             BodyLines(157, "opMinus OUT_P.Z(%) IN_F.Z(%)", kPortsShare), BodyLines(158, "opMinus OUT_P.H IN_F.H"),
             BodyLines(159, "opMinus OUT_P.V IN_F.V")})},
      {"torn",
       {{"PASSTHROUGH", "Tear_ForwardP"}},
       6 + m,
       Join({BodyCallLines(160), BodyCallLines(161), BodyCallLines(162),
             BodyCallLines(163, {"1_1", "1_2", "1_3", "1_4"}), BodyCallLines(164), BodyCallLines(165),
             BodyCallLines(166)})},
      {"cut",
       {{"PASSTHROUGH", "Cut"}},
       8 + c,
       Join({BodyLines(168, "opPlus AV_DIFF opMinus OUT_P.AV IN_F.AV"), BodyLines(169, "opPlus -1.0 OUT_P.AV"),
             BodyLines(170, "opPlus F_DIFF opMinus OUT_P.F IN_F.F"),
             BodyLines(171, "opPlus T_DIFF opMinus OUT_P.T IN_F.T"),
             BodyLines(172, "opPlus P_DIFF opMinus OUT_P.P IN_F.P"),
             BodyLines(173, "opPlus Z_DIFF(%) opMinus OUT_P.Z(%) IN_F.Z(%)", {"B"}),
             BodyLines(174, "opPlus H_DIFF opMinus OUT_P.H IN_F.H"),
             BodyLines(175, "opPlus V_DIFF opMinus OUT_P.V IN_F.V"),
             BodyLines(176, "opPlus SLIP_DIFF opMinus OUT_P.SLIP IN_F.SLIP")})},
      {"reverse flow",
       {{"IN_F.CONNECTED", "true"}, {"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}},
       9 + 2 * n,
       Join({BodyLines(177, "opMinus OUT_P.F IN_F.F"), BodyLines(178, "opMinus OUT_P.P IN_F.P"),
             BodyLines(179, "opMinus OUT_P.T IN_F.T"), BodyLines(180, "opMinus OUT_P.Z(%) IN_F.Z(%)", kPortsShare),
             BodyLines(181, "opMinus OUT_P.H IN_F.H"), BodyLines(182, "opMinus OUT_P.V IN_F.V"),
             BodyLines(183, "opMinus OUT_P.AV IN_F.AV"), BodyLines(184, "opMinus OUT_P.TREV IN_F.TREV"),
             BodyLines(185, "opMinus OUT_P.HREV IN_F.HREV"),
             BodyLines(186, "opMinus OUT_P.ZREV(%) IN_F.ZREV(%)", kPortsShare),
             BodyLines(187, "opMinus OUT_P.AVREV IN_F.AVREV")})},
  };
  for (const Form& form : forms) {
    SCOPED_TRACE(form.name);
    FactorySession s("MATERIALSTREAM", {"A", "B", "C"});
    ASSERT_TRUE(SetUpSharingXAndB(s, form.settings));
    const Lines lines = WrittenStatements(s, 144, 187);
    EXPECT_EQ(static_cast<int>(lines.size()), form.count);
    ExpectCountedAsWritten(s, 144, 187, form.expected);
    ExpectAgreement(*s.model);
  }
}

// Which form the options choose: tearing wins over "Normal" and "Cut", the
// pressure goes backwards only for "Tear_ReverseP" without TEARSTREAM,
// reverse flow needs both switches and then wins over everything, and
// option values compare ignoring case.
TEST(MaterialStreamPassThrough, TheOptionsChooseTheForm) {
  auto range = [](int first, int last) {
    std::vector<int> numbers;
    for (int k = first; k <= last; ++k) numbers.push_back(k);
    return numbers;
  };
  struct Case {
    const char* name;
    FactorySession::Settings settings;
    std::vector<int> statements;
  };
  const std::vector<int> reverse = range(177, 187);
  const Case cases[] = {
      {"no mixed substream, any case", {{"MIXEDSUBSTREAM", "no"}}, range(144, 152)},
      {"normal but torn", {{"PASSTHROUGH", "Normal"}, {"TEARSTREAM", "true"}}, range(160, 166)},
      {"tear with reverse pressure", {{"PASSTHROUGH", "Tear_ReverseP"}}, Join({range(160, 165), {167}})},
      {"tear with reverse pressure, torn", {{"PASSTHROUGH", "Tear_ReverseP"}, {"TEARSTREAM", "true"}}, range(160, 166)},
      {"tear forward, any case", {{"PASSTHROUGH", "tear_forwardp"}}, range(160, 166)},
      {"cut but torn", {{"PASSTHROUGH", "Cut"}, {"TEARSTREAM", "true"}}, range(160, 166)},
      {"reverse flow without a pressure-driven stream",
       {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}, {"PDRIVEN", "false"}},
       range(153, 159)},
      {"a pressure-driven stream without reverse flow", {{"GLOBALPDRIVEN", "true"}}, range(153, 159)},
      {"reverse flow over a cut",
       {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}, {"PASSTHROUGH", "Cut"}},
       reverse},
      {"reverse flow over a tear",
       {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}, {"PASSTHROUGH", "Tear_ForwardP"}, {"TEARSTREAM", "true"}},
       reverse},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FactorySession s("MATERIALSTREAM", {"A", "B"});
    ASSERT_TRUE(s.SetUp(c.settings));
    EXPECT_EQ(StatementNumbers(s, 144, 187), c.statements);
    if (c.statements.front() == 144) {
      EXPECT_TRUE(WrittenStatements(s, 153, 340).empty());
    }
    ExpectAgreement(*s.model);
  }
}

// Ports without a common component: the component statements state
// nothing and the others keep their names; the copy of the composition
// still takes the whole inlet and gives the whole outlet. (The stream holds
// as many of the inlet's components as of the outlet's.)
TEST(MaterialStreamPassThrough, PortsWithoutCommonComponentsCopyOnlyTheirWholeLists) {
  struct Case {
    FactorySession::Settings settings;
    int count;
    const char* absent;
  };
  const Case cases[] = {
      {{{"MIXEDSUBSTREAM", "No"}}, 8, "KZ_Eqn149"},
      {{}, 6, "KZ_Eqn157"},
      {{{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}}, 9, "KZ_Eqn180"},
  };
  const std::vector<std::string> stream = {"A", "B", "C", "D"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.absent);
    FactorySession s("MATERIALSTREAM", stream);
    ASSERT_TRUE(SetUpWithPortLists(s, c.settings, "A\"B\"", "C\"D\""));
    const Lines lines = WrittenStatements(s, 144, 187);
    EXPECT_EQ(static_cast<int>(lines.size()), c.count);
    for (const std::string& line : lines) EXPECT_EQ(line.find(c.absent), std::string::npos) << line;
    ExpectAgreement(*s.model);
  }

  FactorySession torn("MATERIALSTREAM", stream);
  ASSERT_TRUE(SetUpWithPortLists(torn, {{"TEARSTREAM", "true"}}, "A\"B\"", "C\"D\""));
  std::vector<FactorySession::Call> calls;
  for (const FactorySession::Call& call : torn.Calls())
    if (call.statement == "KZ_Eqn163") calls.push_back(call);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].arguments, "IN_F.Z(A) IN_F.Z(B) -> OUT_P.Z(C) OUT_P.Z(D)");
  EXPECT_EQ(WrittenStatements(torn, 163, 163), BodyCallLines(163, {"1_1", "1_2"}));
  ExpectAgreement(*torn.model);
}

// The copies of a torn stream: inputs from the inlet, outputs at the outlet
// (for "Tear_ReverseP" the pressure the other way), each with its call
// identifier, flag 1 and mode 0.
TEST(MaterialStreamPassThrough, ATornStreamCopiesThroughItsProcedures) {
  FactorySession s("MATERIALSTREAM", {"A", "B", "C"});
  ASSERT_TRUE(SetUpSharingXAndB(s, {{"PASSTHROUGH", "Tear_ReverseP"}}));
  std::vector<std::string> calls;
  for (const FactorySession::Call& call : s.Calls())
    if (StatementNumber(call.statement) >= 160 && StatementNumber(call.statement) <= 167)
      calls.push_back(call.statement + " " + std::to_string(call.mode) + " " + std::to_string(call.callId) + " " +
                      std::to_string(call.flag) + ": " + call.arguments);
  EXPECT_EQ(calls, (Lines{
                       "KZ_Eqn160 0 90825432 1: IN_F.AV -> OUT_P.AV",
                       "KZ_Eqn161 0 90825920 1: IN_F.F -> OUT_P.F",
                       "KZ_Eqn162 0 90826408 1: IN_F.T -> OUT_P.T",
                       "KZ_Eqn163 0 90826848 1: IN_F.Z(A) IN_F.Z(B) IN_F.Z(X) -> OUT_P.Z(X) OUT_P.Z(B) OUT_P.Z(C) "
                       "OUT_P.Z(D)",
                       "KZ_Eqn164 0 90827384 1: IN_F.H -> OUT_P.H",
                       "KZ_Eqn165 0 90827888 1: IN_F.V -> OUT_P.V",
                       "KZ_Eqn167 0 90829144 1: OUT_P.P -> IN_F.P",
                   }));
  ExpectAgreement(*s.model);

  FactorySession forward("MATERIALSTREAM", {"A"});
  ASSERT_TRUE(forward.SetUp({{"TEARSTREAM", "true"}}));
  const auto forwardCalls = forward.Calls();
  bool found = false;
  for (const FactorySession::Call& call : forwardCalls)
    if (call.statement == "KZ_Eqn166") {
      found = true;
      EXPECT_EQ(call.callId, 90828528);
      EXPECT_EQ(call.arguments, "IN_F.P -> OUT_P.P");
    }
  EXPECT_TRUE(found);
}

// The difference of a cut stream is the inlet's value minus the outlet's.
TEST(MaterialStreamPassThrough, ACutStreamsDifferenceIsInletMinusOutlet) {
  FactorySession s("MATERIALSTREAM", {"A", "B"});
  ASSERT_TRUE(s.SetUp({{"IN_F.CONNECTED", "true"}, {"PASSTHROUGH", "Cut"}}));
  KZ_MATERIALSTREAM& stream = StreamOf(s);
  const RecordedEquation* difference = nullptr;
  for (const RecordedEquation& e : s.model->Equations())
    if (e.name == "KZ_Eqn168") difference = &e;
  ASSERT_NE(difference, nullptr);
  host::Evaluator evaluator;
  stream.IN_F.AV.SetReal(0.25);
  stream.OUT_P.AV.SetReal(1.0);
  for (double d : {-0.75, 0.75}) {
    stream.AV_DIFF.SetReal(d);
    const auto residual = evaluator.Residual(*difference);
    ASSERT_TRUE(residual.Ok()) << residual.error;
    EXPECT_EQ(residual.value == 0.0, d == -0.75) << d;
  }
}

}  // namespace
