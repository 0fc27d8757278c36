// The close of a feed and a connected inlet (statements 304 to 340): the
// mass vapour fraction and the outlet's SLIP; the true components' relation
// to the outlet's reverse composition; a connected stream's flows and
// density; the specified total flows by given or connected, reverse flow
// and true components, with their run-time conditions; a free outlet's
// reverse composition by basis.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/material_stream_body.h"
#include "support/statement_lines.h"
#include "support/test_helpers.h"

namespace {

using Lines = std::vector<std::string>;
using Numbers = std::vector<int>;
using Settings = FactorySession::Settings;

const Settings kConnected = {{"IN_F.CONNECTED", "true"}};
const Settings kReverse = {{"IN_F.CONNECTED", "true"}, {"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}};

// The run-time conditions among statements 304 to 340.
Lines OwnConditions(const KZ_ModelType& model) {
  Lines lines;
  for (const std::string& line : ConditionLines(model))
    if (line.rfind("KZ_If139", 0) == 0 || line.rfind("KZ_If145", 0) == 0) lines.push_back(line);
  return lines;
}

// A free inlet states at most the mass vapour fraction (with a vapour and a
// liquid) and the outlet's SLIP of 1, whatever PASSTHROUGH says; a cut
// stream's connected inlet the SLIP by the inlet's.
TEST(MaterialStreamConnectedInlet, AFeedClosesWithItsVapourFractionAndTheOutletsSlip) {
  struct Case {
    const char* name;
    Settings settings;
    Numbers statements;
  };
  const Case cases[] = {
      {"vapour and liquid", {}, {304, 307}},
      {"two liquids, cut", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"PASSTHROUGH", "Cut"}}, {304, 307}},
      {"free water", {{"VALIDPHASES", "vapor-liquid-freewater"}}, {304, 307}},
      {"liquid only", {{"VALIDPHASES", "Liquid-Only"}}, {307}},
      {"liquid and free water", {{"VALIDPHASES", "Liquid-FreeWater"}}, {307}},
      {"a cut stream's connected inlet, SLIP matched",
       With(kConnected, {{"PASSTHROUGH", "Cut"}, {"IN_F.SLIP.ISMATCHED", "true"}}),
       {304, 305}},
      {"a cut stream's connected inlet", With(kConnected, {{"PASSTHROUGH", "Cut"}}), {304, 306}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FactorySession s("MATERIALSTREAM", {"A", "Water"});
    ASSERT_TRUE(s.SetUp(c.settings));
    EXPECT_EQ(StatementNumbers(s, 304, 340), c.statements);
    ExpectAgreement(*s.model);
  }
  FactorySession matched("MATERIALSTREAM", kABC);
  ASSERT_TRUE(matched.SetUp(With(kConnected, {{"PASSTHROUGH", "Cut"}, {"IN_F.SLIP.ISMATCHED", "true"}})));
  EXPECT_EQ(WrittenStatements(matched, 305, 307), BodyLines(305, "opMinus OUT_P.SLIP IN_F.SLIP"));
}

// A connected, not cut inlet with the defaults: component and mass flows,
// volume flow and density, the specified totals equal to the actual ones,
// the outlet's SLIP; over an outlet list of its own the stream's list
// still counts.
TEST(MaterialStreamConnectedInlet, AConnectedInletStatesTheStreamsFlowsOnEveryBasis) {
  FactorySession s("MATERIALSTREAM", kABC);
  ASSERT_TRUE(SetUpWithPortLists(s, kConnected, "A\"B\"C\"", "A\"B\""));
  ExpectCountedAsWritten(
      s, 304, 340,
      Join({BodyLines(311, "opMinus FCN(%) opTimes F ZN(%)", kABC),
            BodyLines(312,
                      "opMinus opTimes ZMN(%) opSigma opTimes ZN(A) MWC(A) opTimes ZN(B) MWC(B) opTimes ZN(C) MWC(C) "
                      "opEnd opTimes ZN(%) MWC(%)",
                      kABC),
            BodyLines(313, "opMinus FMCN(%) opTimes FCN(%) MWC(%)", kABC),
            BodyLines(314, "opMinus FM opSigma FMCN(A) FMCN(B) FMCN(C) opEnd"),
            BodyLines(315, "opMinus F opTimes FV RHO"), BodyLines(316, "opMinus 1.0 opTimes IN_F.V RHO"),
            BodyLines(323, "opMinus F FR"), BodyLines(329, "opMinus FM FMR"),
            BodyLines(340, "opPlus -1.0 OUT_P.SLIP")}));
  ExpectAgreement(*s.model);

  FactorySession matched("MATERIALSTREAM", kABC);
  ASSERT_TRUE(matched.SetUp(With(kConnected, {{"IN_F.SLIP.ISMATCHED", "true"}})));
  EXPECT_EQ(WrittenStatements(matched, 339, 340), BodyLines(339, "opMinus OUT_P.SLIP IN_F.SLIP"));
}

// The specified totals: given (specification 4) or connected, with or
// without reverse flow and true components. With reverse flow each is a
// run-time condition whose branches hold one equation each, 326 after the
// second on the next number.
TEST(MaterialStreamConnectedInlet, TheSpecifiedTotalsFollowTheFlowsDirection) {
  const Settings tc = {{"TRUECOMPS", "Yes"}};
  const Settings given = {{"FR.SPEC", "4"}, {"FMR.SPEC", "4"}};
  struct Case {
    const char* name;
    Settings settings;
    Lines lines;  // of 317 to 329
    Lines conditions;
  };
  const Case cases[] = {
      {"given, reverse flow",
       With(kReverse, given),
       Join({BodyLines(318, "opMinus F opTimes FR IN_F.AV"), BodyLines(320, "opMinus F opTimes FR OUT_P.AVREV"),
             BodyLines(324, "opMinus FM opTimes FMR IN_F.AV"), BodyLines(325, "opMinus FM opTimes FMR OUT_P.AVREV")}),
       {"KZ_If139: opGreaterEqual FR 0", "KZ_If145: opGreaterEqual FMR 0"}},
      {"given, reverse flow, true components",
       With(With(kReverse, given), tc),
       Join({BodyLines(317, "opMinus F opTimes F_T IN_F.AV"), BodyLines(319, "opMinus F opTimes F_T OUT_P.AVREV"),
             BodyLines(324, "opMinus FM opTimes FMR IN_F.AV"), BodyLines(325, "opMinus FM opTimes FMR OUT_P.AVREV"),
             BodyLines(326, "opMinus FMR opTimes FR MW_A")}),
       {"KZ_If139: opGreaterEqual FR 0", "KZ_If145: opGreaterEqual FMR 0"}},
      {"connected, no reverse flow, true components",
       With(With(kConnected, tc), {{"FR.ISCONNECTED", "true"}, {"FMR.ISCONNECTED", "true"}}),
       Join({BodyLines(321, "opMinus F opTimes FR IN_F.AV"), BodyLines(327, "opMinus FM opTimes FMR IN_F.AV")}),
       {}},
      {"neither, reverse flow, true components",
       With(kReverse, tc),
       Join({BodyLines(322, "opMinus F_T FR"), BodyLines(328, "opMinus opTimes F_T MW FMR")}),
       {}},
      {"neither, reverse flow", kReverse, Join({BodyLines(323, "opMinus F FR"), BodyLines(329, "opMinus FM FMR")}), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FactorySession s("MATERIALSTREAM", kABC);
    ASSERT_TRUE(s.SetUp(c.settings));
    ExpectCountedAsWritten(s, 317, 329, c.lines);
    EXPECT_EQ(OwnConditions(*s.model), c.conditions);
    ExpectAgreement(*s.model);
  }

  // One equation number per condition; 326 on the next.
  FactorySession s("MATERIALSTREAM", kABC);
  ASSERT_TRUE(s.SetUp(With(With(kReverse, given), tc)));
  auto index = [&](const char* name) {
    for (const RecordedEquation& e : s.model->Equations())
      if (e.name == name) return e.index;
    return -1;
  };
  EXPECT_EQ(index("KZ_Eqn317"), index("KZ_Eqn319"));
  EXPECT_EQ(index("KZ_Eqn324"), index("KZ_Eqn325"));
  EXPECT_EQ(index("KZ_Eqn324"), index("KZ_Eqn319") + 1);
  EXPECT_EQ(index("KZ_Eqn326"), index("KZ_Eqn325") + 1);
}

// True components with reverse flow relate the specified flow to what
// enters backwards through the outlet, over the components both lists
// hold, with MW_A from its own call; also when the stream is cut, which
// then states nothing after them. (Both ports hold C and A: ports that
// share unequal numbers of components with the stream would give the
// inlet-state condition before these unequal branches.)
TEST(MaterialStreamConnectedInlet, TrueComponentsRelateTheSpecifiedFeedToTheOutletsReverseComposition) {
  for (const char* passThrough : {"Normal", "Cut"}) {
    SCOPED_TRACE(passThrough);
    FactorySession s("MATERIALSTREAM", kABC);
    ASSERT_TRUE(SetUpWithPortLists(s, With(kReverse, {{"TRUECOMPS", "Yes"}, {"PASSTHROUGH", passThrough}}), "C\"A\"",
                                   "C\"A\""));
    ExpectCountedAsWritten(
        s, 308, 310,
        Join({BodyLines(308, "opMinus FR opTimes F_T opMinus 1.0 opSigma GEN(A) GEN(B) GEN(C) opEnd"),
              BodyLines(309, "opMinus opTimes FR ZR_N(%) opTimes F_T opMinus OUT_P.ZREV(%) GEN(%)", {"A", "C"}),
              BodyCallLines(310)}));
    bool found = false;
    for (const FactorySession::Call& call : s.Calls())
      if (call.statement == "KZ_Eqn310") {
        found = true;
        EXPECT_EQ(call.callId, 90969552);
        EXPECT_EQ(call.flag, 0);
        EXPECT_EQ(call.arguments, "ZR_N(A) ZR_N(B) ZR_N(C) -> MW_A");
      }
    EXPECT_TRUE(found);
    const Numbers after = StatementNumbers(s, 311, 340);
    EXPECT_EQ(after.empty(), std::string(passThrough) == "Cut");
    ExpectAgreement(*s.model);
  }
}

// A free outlet with reverse flow takes the stream's specified composition
// backwards: the mass forms on the mass bases, the mole forms on the
// others, mixed with assays; then AVREV = 1. A connected outlet none.
TEST(MaterialStreamConnectedInlet, AFreeOutletTakesTheSpecifiedCompositionBackwards) {
  const Settings assays = {{"ASSAYBLEND", "true"}, {"FEEDCOMPS", "A,B,C"}};
  struct Case {
    const char* name;
    Settings settings;
    Numbers statements;  // of 330 to 338
  };
  const Case cases[] = {
      {"mass fractions with assays", With(assays, {{"COMPBASIS", "Mass-Frac"}}), {330, 331, 338}},
      {"mass flows, true components", {{"COMPBASIS", "mass-flow"}, {"TRUECOMPS", "Yes"}}, {332, 338}},
      {"mass concentrations", {{"COMPBASIS", "Mass-Conc"}}, {333, 338}},
      {"mole flows with assays", assays, {334, 335, 338}},
      {"standard-volume fractions, true components", {{"COMPBASIS", "StdVol-Frac"}, {"TRUECOMPS", "Yes"}}, {336, 338}},
      {"mole flows", {}, {337, 338}},
      {"a connected outlet", {{"OUT_P.CONNECTED", "true"}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FactorySession s("MATERIALSTREAM", kABC);
    ASSERT_TRUE(s.SetUp(With(kReverse, c.settings)));
    EXPECT_EQ(StatementNumbers(s, 330, 338), c.statements);
    ExpectAgreement(*s.model);
  }
}

// The rows of the reverse composition over ports that hold only C and A: the mass forms scale by all the outlet's
// reverse fractions and divide by the molar weight over the components both lists hold; no form has a lower bound on
// its sums.
TEST(MaterialStreamConnectedInlet, TheReverseCompositionsRowsHaveNoFloor) {
  const std::string outletSum = "opSigma OUT_P.ZREV(C) OUT_P.ZREV(A) opEnd";
  const std::string molarWeight = "opSigma opTimes MWC(A) OUT_P.ZREV(A) opTimes MWC(C) OUT_P.ZREV(C) opEnd";
  struct Case {
    const char* name;
    Settings settings;
    Lines lines;
  };
  const Case cases[] = {
      {"mass",
       {{"COMPBASIS", "Mass-Flow"}},
       Join({BodyLines(333,
                       "opMinus opTimes opTimes " + outletSum +
                           " OUT_P.ZREV(%) opTimes MWC(%) opSigma ZMR(A) ZMR(B) ZMR(C) opEnd opTimes ZMR(%) " +
                           molarWeight,
                       {"C", "A"}),
             BodyLines(338, "opPlus -1.0 OUT_P.AVREV")})},
      {"mass with assays",
       {{"COMPBASIS", "Mass-Frac"}, {"ASSAYBLEND", "true"}, {"FEEDCOMPS", "A,B,C"}},
       Join({BodyLines(330, "opMinus ZM(%) opPlus opPlus opSigma ZMR(%) opEnd opSigma opEnd opSigma opEnd", kABC),
             BodyLines(331,
                       "opMinus opTimes opTimes " + outletSum +
                           " OUT_P.ZREV(%) opTimes MWC(%) opSigma ZM(A) ZM(B) ZM(C) opEnd opTimes ZM(%) " + molarWeight,
                       {"C", "A"}),
             BodyLines(338, "opPlus -1.0 OUT_P.AVREV")})},
      {"mole with assays",
       {{"ASSAYBLEND", "true"}, {"FEEDCOMPS", "A,B,C"}},
       Join({BodyLines(334, "opMinus Z(%) opPlus opPlus opSigma ZR(%) opEnd opSigma opEnd opSigma opEnd", kABC),
             BodyLines(335, "opMinus opTimes OUT_P.ZREV(%) opSigma Z(A) Z(B) Z(C) opEnd Z(%)", {"C", "A"}),
             BodyLines(338, "opPlus -1.0 OUT_P.AVREV")})},
      {"mole",
       {},
       Join({BodyLines(337, "opMinus opTimes OUT_P.ZREV(%) opSigma ZR(A) ZR(B) ZR(C) opEnd ZR(%)", {"C", "A"}),
             BodyLines(338, "opPlus -1.0 OUT_P.AVREV")})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FactorySession s("MATERIALSTREAM", kABC);
    ASSERT_TRUE(SetUpWithPortLists(s, With(kReverse, c.settings), "C\"A\"", "C\"A\""));
    ExpectCountedAsWritten(s, 330, 338, c.lines);
    ExpectAgreement(*s.model);
  }
}

// The backwards mixing reads the specified value of each assay, which
// FEEDINDEX holds only when FEEDCOMPS names it: otherwise it is reported
// and not sent, and its normalisation stays.
TEST(MaterialStreamConnectedInlet, BackwardsMixingWithAnAssayFeedcompsOmitsIsReportedNotSent) {
  FactorySession s("MATERIALSTREAM", {"A", "B"});
  const ReportedSetUp reported =
      SetUpReporting(s, With(kReverse, {{"ASSAYBLEND", "true"}, {"ASSAYNAMES", "OIL"}, {"FEEDCOMPS", "A,B"}}));
  ASSERT_TRUE(reported.setUp) << reported.text;
  EXPECT_EQ(reported.diagnostics, 1) << reported.text;
  EXPECT_NE(reported.text.find("\"KZ_Eqn334\" reads ZR(OIL), which does not exist"), std::string::npos)
      << reported.text;
  EXPECT_EQ(StatementNumbers(s, 330, 338), (Numbers{335, 338}));
  ExpectAgreement(*s.model);
}

}  // namespace
