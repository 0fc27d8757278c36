// The material stream's state comes from its inlet: F and P always, T, H
// and ZN too unless reverse flow lets the sign of F choose at run time
// between the inlet and what enters backwards through the outlet. Then the
// component and mixture molar weights by procedure and the mass density; a
// feed on true components relates its specified flow and composition to the
// inlet's and the generation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kz_agreement.h"
#include "kz_evaluator.h"
#include "kz_journal.h"
#include "support/material_stream_body.h"
#include "support/statement_lines.h"
#include "support/test_helpers.h"

namespace {

using Lines = std::vector<std::string>;

// The calls of statements first to last: "statement mode id flag: arguments".
Lines CallsInBlocks(FactorySession& s, int first, int last) {
  Lines calls;
  for (const FactorySession::Call& c : s.Calls()) {
    const int k = StatementNumber(c.statement);
    if (k >= first && k <= last)
      calls.push_back(c.statement + " " + std::to_string(c.mode) + " " + std::to_string(c.callId) + " " +
                      std::to_string(c.flag) + ": " + c.arguments);
  }
  return calls;
}

const RecordedEquation& Equation(const KZ_ModelType& model, const std::string& name) {
  for (const RecordedEquation& e : model.Equations())
    if (e.name == name) return e;
  ADD_FAILURE() << name << " missing";
  return model.Equations().front();
}

// n = 3 components, m = 2 of them at the inlet: 6 + m + n equations, the
// molar weights over the stream's whole list.
TEST(MaterialStreamInletState, AFreeInletWithoutReverseFlowGivesTheWholeState) {
  FactorySession s("MATERIALSTREAM", {"A", "B", "C"});
  ASSERT_TRUE(SetUpWithPortLists(s, {}, "A\"C\"", "A\"B\"C\""));
  const Lines expected = Join(
      {BodyLines(188, "opMinus F IN_F.F"), BodyLines(189, "opMinus P IN_F.P"), BodyLines(190, "opMinus T IN_F.T"),
       BodyLines(198, "opMinus H IN_F.H"), BodyLines(199, "opMinus ZN(%) IN_F.Z(%)", {"A", "C"}),
       BodyCallLines(200, {"1_1", "1_2", "1_3"}), BodyCallLines(201), BodyLines(202, "opMinus RHOM opTimes RHO MW")});
  EXPECT_EQ(expected.size(), 6u + 2u + 3u);
  ExpectCountedAsWritten(s, 188, 205, expected);
  EXPECT_EQ(CallsInBlocks(s, 188, 205), (Lines{"KZ_Eqn200 0 90841824 1: -> MWC(A) MWC(B) MWC(C)",
                                               "KZ_Eqn201 0 90842336 0: ZN(A) ZN(B) ZN(C) -> MW"}));
  ExpectAgreement(*s.model);
}

// True components ("yes" in any case) at a free inlet: the specified flow
// from the true flow and the generation, the specified composition over the
// components the inlet holds, and its molar weight.
TEST(MaterialStreamInletState, AFeedOnTrueComponentsRelatesItsSpecificationToTheInlet) {
  FactorySession s("MATERIALSTREAM", {"A", "B", "C"});
  ASSERT_TRUE(SetUpWithPortLists(s, {{"TRUECOMPS", "yes"}}, "A\"C\"", "A\"B\"C\""));
  ExpectCountedAsWritten(
      s, 203, 205,
      Join({BodyLines(203, "opMinus FR opTimes F_T opMinus 1.0 opSigma GEN(A) GEN(B) GEN(C) opEnd"),
            BodyLines(204, "opMinus opTimes FR ZR_N(%) opTimes F_T opMinus IN_F.Z(%) GEN(%)", {"A", "C"}),
            BodyCallLines(205)}));
  EXPECT_EQ(CallsInBlocks(s, 205, 205), Lines{"KZ_Eqn205 0 90851272 0: ZR_N(A) ZR_N(B) ZR_N(C) -> MW_A"});
  ExpectAgreement(*s.model);
}

// Where T, H and ZN come from, and when the true-component statements
// exist, over the inlet's connection, reverse flow and a cut.
TEST(MaterialStreamInletState, TheConnectionAndReverseFlowChooseTheSources) {
  struct Case {
    const char* name;
    FactorySession::Settings settings;
    std::vector<int> statements;
    Lines conditions;
  };
  const FactorySession::Settings reverse = {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}};
  auto with = [](FactorySession::Settings settings, const FactorySession::Settings& more) {
    settings.insert(settings.end(), more.begin(), more.end());
    return settings;
  };
  const Case cases[] = {
      {"free inlet", {}, {188, 189, 190, 198, 199, 200, 201, 202}, {}},
      {"free inlet, reverse flow", reverse, {188, 189, 190, 194, 195, 196, 197, 200, 201, 202}, {"KZ_If31"}},
      {"connected inlet, reverse flow, true components",
       with(reverse, {{"IN_F.CONNECTED", "true"}, {"TRUECOMPS", "Yes"}}),
       {188, 189, 191, 192, 194, 195, 196, 197, 200, 201, 202},
       {"KZ_If29", "KZ_If31"}},
      {"connected inlet, reverse flow but not pressure driven",
       with(reverse, {{"IN_F.CONNECTED", "true"}, {"PDRIVEN", "false"}}),
       {188, 189, 193, 198, 199, 200, 201, 202},
       {}},
      {"connected and cut, true components",
       {{"IN_F.CONNECTED", "true"}, {"PASSTHROUGH", "Cut"}, {"TRUECOMPS", "Yes"}},
       {188, 189, 193, 198, 199, 200, 201, 202, 203, 204, 205},
       {}},
      {"no mixed substream", {{"MIXEDSUBSTREAM", "No"}}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FactorySession s("MATERIALSTREAM", {"A", "B"});
    ASSERT_TRUE(s.SetUp(c.settings));
    EXPECT_EQ(StatementNumbers(s, 188, 205), c.statements);
    Lines conditions;
    for (const RecordedCondition& condition : s.model->Conditions())
      if (condition.name == "KZ_If29" || condition.name == "KZ_If31") conditions.push_back(condition.name);
    EXPECT_EQ(conditions, c.conditions);
    ExpectAgreement(*s.model);
  }
}

// At a connected inlet with reverse flow: each condition is F >= 0 (the
// integer 0) at depth 1 between its branches, in both passes; the branches
// share their equation numbers; the inlet's values hold while F >= 0, also
// at F = 0.
TEST(MaterialStreamInletState, TheSignOfTheFlowChoosesBetweenInletAndOutletAtRunTime) {
  FactorySession s("MATERIALSTREAM", {"A", "B"});
  ASSERT_TRUE(s.SetUp({{"IN_F.CONNECTED", "true"}, {"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}}));
  const KZ_ModelType& model = *s.model;
  ExpectCountedAsWritten(
      s, 191, 197,
      Join({BodyLines(191, "opMinus T IN_F.T"), BodyLines(192, "opMinus T OUT_P.TREV"),
            BodyLines(194, "opMinus H IN_F.H"), BodyLines(195, "opMinus ZN(%) IN_F.Z(%)", {"A", "B"}),
            BodyLines(196, "opMinus H OUT_P.HREV"), BodyLines(197, "opMinus ZN(%) OUT_P.ZREV(%)", {"A", "B"})}));

  const int temperature = Equation(model, "KZ_Eqn191").index;
  const int enthalpy = Equation(model, "KZ_Eqn194").index;
  EXPECT_EQ(Equation(model, "KZ_Eqn192").index, temperature);
  EXPECT_EQ(Equation(model, "KZ_Eqn196").index, enthalpy);
  EXPECT_EQ(enthalpy, temperature + 1);
  EXPECT_EQ(Equation(model, "KZ_Eqn200[1_1]").index, enthalpy + 3);

  Lines conditions;
  for (const RecordedCondition& c : model.Conditions())
    conditions.push_back(c.name + " " + std::to_string(c.depth) + ": " + host::RenderTokens(c.tokens, &model));
  EXPECT_EQ(conditions, (Lines{"KZ_If29 1: opGreaterEqual F 0", "KZ_If31 1: opGreaterEqual F 0"}));
  ASSERT_EQ(model.Conditions().size(), 2u);
  EXPECT_EQ(model.Conditions()[0].tokens[2].kind, ExprToken::kInteger);

  // Two AddConditional around each condition in each pass; the expression
  // pass names the condition with the counter saved before its THEN branch.
  EXPECT_EQ(Journal::Of(JournalEntry::kAddConditional, &model).size(), 2u * 2u * 2u);
  Lines expressed;
  for (const JournalEntry& e : Journal::Of(JournalEntry::kAddCondExpress, &model))
    expressed.push_back(e.name + " " + std::to_string(e.a) + " " + std::to_string(e.b));
  EXPECT_EQ(expressed,
            (Lines{"KZ_If29 " + std::to_string(temperature) + " 1", "KZ_If31 " + std::to_string(enthalpy) + " 1"}));
  ExpectAgreement(model);

  host::Evaluator evaluator;
  KZ_MATERIALSTREAM& stream = StreamOf(s);
  for (double f : {0.0, -1.0}) {
    stream.F.SetReal(f);
    for (const char* name : {"KZ_Eqn191", "KZ_Eqn192", "KZ_Eqn194", "KZ_Eqn196"}) {
      const auto active = evaluator.IsActive(model, Equation(model, name));
      ASSERT_TRUE(active.Ok()) << active.error;
      const bool inlet = std::string(name) == "KZ_Eqn191" || std::string(name) == "KZ_Eqn194";
      EXPECT_EQ(active.value == 1.0, inlet == (f >= 0.0)) << name << " at F = " << f;
    }
  }
}

// The stream shares three components with its inlet but two with its
// outlet: the branches are stated as they are, four equations against
// three, the statements after them follow the shorter one, and the
// agreement check reports the unequal branches and nothing else.
TEST(MaterialStreamInletState, UnequalBranchesAreStatedAsTheyAreAndReported) {
  FactorySession s("MATERIALSTREAM", {"A", "B", "C"});
  ASSERT_TRUE(SetUpWithPortLists(s, {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}}, "A\"B\"C\"", "A\"B\""));
  const KZ_ModelType& model = *s.model;
  ExpectCountedAsWritten(
      s, 194, 197,
      Join({BodyLines(194, "opMinus H IN_F.H"), BodyLines(195, "opMinus ZN(%) IN_F.Z(%)", {"A", "B", "C"}),
            BodyLines(196, "opMinus H OUT_P.HREV"), BodyLines(197, "opMinus ZN(%) OUT_P.ZREV(%)", {"A", "B"})}));
  EXPECT_EQ(Equation(model, "KZ_Eqn200[1_1]").index, Equation(model, "KZ_Eqn194").index + 3);
  const auto agreement = host::CheckPassAgreement(model);
  EXPECT_EQ(agreement.mismatches, Lines{"condition \"KZ_If31\": THEN holds 4 equation(s), OTHERWISE 3"});
}

}  // namespace
