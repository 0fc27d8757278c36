// A feed's total flow on its flow basis and the densities, flows and
// fractions on every basis (statements 206 to 248, a free or cut inlet
// only): the specified flow of the basis, given or connected, times the
// inlet's AV is the actual flow (with reverse flow the outlet's AVREV while
// it is negative), otherwise the two are equal; true components tie F_T
// instead. Integer and real ones are told apart in the written lines ("1",
// "1.0").
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kz_evaluator.h"
#include "support/material_stream_body.h"
#include "support/slopes.h"
#include "support/statement_lines.h"
#include "support/test_helpers.h"

namespace {

using Lines = std::vector<std::string>;
using Settings = FactorySession::Settings;

// The defaults: "Mole" with FR given, no reverse flow, no true components,
// two phases.
TEST(MaterialStreamFlowBasis, TheDefaultFeedTiesItsGivenMolarFlowAndStatesItsDensities) {
  FactorySession s("MATERIALSTREAM", kABC);
  ASSERT_TRUE(s.SetUp({}));
  ExpectCountedAsWritten(
      s, 206, 248,
      Join({BodyLines(211, "opMinus opTimes FR IN_F.AV F"), BodyLines(215, "opMinus FMR opTimes FR MW"),
            BodyLines(216, "opMinus FR opTimes FVR RHO"),
            BodyLines(238, "opMinus 1 opTimes RHO opPlus opDivide VF RHOV opDivide opMinus 1 VF RHOL"),
            BodyLines(240, "opMinus 1.0 opTimes IN_F.V RHO"), BodyLines(241, "opMinus F opTimes FV RHO"),
            BodyLines(242, "opMinus FM opTimes F MW"),
            BodyLines(247, "opMinus opTimes ZMN(%) MW opTimes ZN(%) MWC(%)", kABC)}));
  for (const RecordedEquation& e : s.model->Equations())
    if (e.name == "KZ_Eqn238") {
      EXPECT_EQ(e.tokens.size(), 13u);
      EXPECT_EQ(e.tokens[1].kind, ExprToken::kInteger);
      EXPECT_EQ(e.tokens[10].kind, ExprToken::kInteger);
    } else if (e.name == "KZ_Eqn240") {
      EXPECT_EQ(e.tokens[1].kind, ExprToken::kReal);
    }
  ExpectAgreement(*s.model);
}

// The two-phase density and the mass fractions move with each of their
// terms as they read:
//   1 = RHO * (VF / RHOV + (1 - VF) / RHOL)
//   ZMN(i) * MW = ZN(i) * MWC(i)
TEST(MaterialStreamFlowBasis, TheDensityAndMassFractionsMoveWithTheirTermsAsTheyRead) {
  FactorySession s("MATERIALSTREAM", kABC);
  ASSERT_TRUE(s.SetUp({}));
  // 0.4 * (0.5 / 0.25 + 0.5 / 1) = 1
  ExpectSlopes(*s.model, "KZ_Eqn238", {{"RHO", 0.4, -2.5}, {"VF", 0.5, -1.2}, {"RHOV", 0.25, 3.2}, {"RHOL", 1, 0.2}});
  // 0.5 * 40 = 0.4 * 50
  ExpectSlopes(*s.model, "KZ_Eqn247",
               {{"ZMN(A)", 0.5, 40}, {"MW", 40, 0.5}, {"ZN(A)", 0.4, -50}, {"MWC(A)", 50, -0.4}});
}

// Step by step over the four bases: given (specification 4), connected
// (specification 1 but ISCONNECTED) or neither; reverse flow (both
// switches) or not; true components or not. Each case lists statements 206
// to 236 and the conditions among them.
TEST(MaterialStreamFlowBasis, TheBasisChainTiesTheSpecifiedFlowOfEachBasis) {
  const Settings reverse = {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}};
  const Settings tc = {{"TRUECOMPS", "Yes"}};
  struct Case {
    const char* name;
    Settings settings;
    Lines lines;
    Lines conditions;
  };
  const std::string times = "opMinus opTimes ";
  const Case cases[] = {
      {"mole, given, reverse flow, true components",
       With(With(reverse, tc), {{"FR.SPEC", "4"}}),
       Join({BodyLines(206, times + "F_T IN_F.AV F"), BodyLines(207, times + "F_T OUT_P.AVREV F"),
             BodyLines(215, "opMinus FMR opTimes FR MW"), BodyLines(216, "opMinus FR opTimes FVR RHO")}),
       {"KZ_If49: opGreaterEqual FR 0"}},
      {"mole, given, reverse flow",
       With(reverse, {{"FR.SPEC", "4"}}),
       Join({BodyLines(208, times + "FR IN_F.AV F"), BodyLines(209, times + "FR OUT_P.AVREV F"),
             BodyLines(215, "opMinus FMR opTimes FR MW"), BodyLines(216, "opMinus FR opTimes FVR RHO")}),
       {"KZ_If50: opGreaterEqual FR 0"}},
      {"mole, given, true components",
       tc,
       Join({BodyLines(210, times + "F_T IN_F.AV F"), BodyLines(215, "opMinus FMR opTimes FR MW"),
             BodyLines(216, "opMinus FR opTimes FVR RHO")}),
       {}},
      {"mole, connected, reverse flow without a pressure-driven stream",
       {{"FR.SPEC", "1"}, {"FR.ISCONNECTED", "true"}, {"GLOBALRFLOW", "true"}},
       Join({BodyLines(211, times + "FR IN_F.AV F"), BodyLines(215, "opMinus FMR opTimes FR MW"),
             BodyLines(216, "opMinus FR opTimes FVR RHO")}),
       {}},
      {"mole, neither, true components with component mass flows",
       With(tc, {{"FR.SPEC", "1"}, {"COMPBASIS", "Mass-Flow"}, {"TOTFLOWSPEC", "false"}}),
       Join({BodyLines(212, "opMinus F_T F"), BodyLines(214, "opMinus FMR opTimes FR MW_A"),
             BodyLines(216, "opMinus FR opTimes FVR RHO")}),
       {}},
      {"mole, neither",
       {{"FR.SPEC", "1"}},
       Join({BodyLines(213, "opMinus FR F"), BodyLines(215, "opMinus FMR opTimes FR MW"),
             BodyLines(216, "opMinus FR opTimes FVR RHO")}),
       {}},
      {"mass, given, reverse flow, true components",
       With(With(reverse, tc), {{"FLOWBASIS", "Mass"}, {"FMR.SPEC", "4"}}),
       Join({BodyLines(217, times + "FMR IN_F.AV FM"), BodyLines(218, times + "FMR OUT_P.AVREV FM"),
             BodyLines(222, "opMinus FMR opTimes FR MW_A"), BodyLines(224, "opMinus FR opTimes FVR RHO")}),
       {"KZ_If57: opGreaterEqual FMR 0"}},
      {"mass, given, true components",
       With(tc, {{"FLOWBASIS", "Mass"}}),
       Join({BodyLines(219, times + "FMR IN_F.AV FM"), BodyLines(222, "opMinus FMR opTimes FR MW_A"),
             BodyLines(224, "opMinus FR opTimes FVR RHO")}),
       {}},
      {"mass, neither, true components",
       With(tc, {{"FLOWBASIS", "Mass"}, {"FMR.SPEC", "1"}}),
       Join({BodyLines(220, "opMinus F_T F"), BodyLines(222, "opMinus FMR opTimes FR MW_A"),
             BodyLines(224, "opMinus FR opTimes FVR RHO")}),
       {}},
      {"mass, neither",
       {{"FLOWBASIS", "Mass"}, {"FMR.SPEC", "1"}},
       Join({BodyLines(221, "opMinus FMR FM"), BodyLines(223, "opMinus FMR opTimes FR MW"),
             BodyLines(224, "opMinus FR opTimes FVR RHO")}),
       {}},
      {"volume, given",
       {{"FLOWBASIS", "Volume"}},
       Join({BodyLines(225, times + "FVR IN_F.AV FV"), BodyLines(227, "opMinus FMR opTimes FR MW"),
             BodyLines(228, "opMinus FR opTimes FVR RHO")}),
       {}},
      {"volume, given, reverse flow: nothing ties FVR",
       With(reverse, {{"FLOWBASIS", "Volume"}, {"FVR.SPEC", "4"}}),
       Join({BodyLines(227, "opMinus FMR opTimes FR MW"), BodyLines(228, "opMinus FR opTimes FVR RHO")}),
       {}},
      {"volume, neither",
       {{"FLOWBASIS", "Volume"}, {"FVR.SPEC", "1"}},
       Join({BodyLines(226, "opMinus FVR FV"), BodyLines(227, "opMinus FMR opTimes FR MW"),
             BodyLines(228, "opMinus FR opTimes FVR RHO")}),
       {}},
      {"standard volume, given, reverse flow, true components",
       With(With(reverse, tc), {{"FLOWBASIS", "StdVol"}, {"FVLSTDR.SPEC", "4"}}),
       Join({BodyLines(229, times + "F_T IN_F.AV F"), BodyLines(230, times + "F_T OUT_P.AVREV F")}),
       {"KZ_If67: opGreaterEqual FVLSTDR 0"}},
      {"standard volume, given, reverse flow",
       With(reverse, {{"FLOWBASIS", "StdVol"}, {"FVLSTDR.SPEC", "4"}}),
       Join({BodyLines(231, times + "FVLSTDR IN_F.AV FVLSTD"), BodyLines(232, times + "FVLSTDR OUT_P.AVREV FVLSTD")}),
       {"KZ_If68: opGreaterEqual FVLSTDR 0"}},
      {"standard volume, given, true components",
       With(tc, {{"FLOWBASIS", "StdVol"}}),
       BodyLines(233, times + "F_T IN_F.AV F"),
       {}},
      {"standard volume, given", {{"FLOWBASIS", "StdVol"}}, BodyLines(234, times + "FVLSTDR IN_F.AV FVLSTD"), {}},
      {"standard volume, neither, true components",
       With(tc, {{"FLOWBASIS", "StdVol"}, {"FVLSTDR.SPEC", "1"}}),
       BodyLines(235, "opMinus F_T F"),
       {}},
      {"standard volume, neither",
       {{"FLOWBASIS", "StdVol"}, {"FVLSTDR.SPEC", "1"}},
       BodyLines(236, "opMinus FVLSTDR FVLSTD"),
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FactorySession s("MATERIALSTREAM", kABC);
    ASSERT_TRUE(s.SetUp(c.settings));
    ExpectCountedAsWritten(s, 206, 236, c.lines);
    Lines conditions;
    for (const std::string& line : ConditionLines(*s.model))
      if (line.compare(0, 7, "KZ_If29") != 0 && line.compare(0, 7, "KZ_If31") != 0) conditions.push_back(line);
    EXPECT_EQ(conditions, c.conditions);
    ExpectAgreement(*s.model);
  }
}

// The pair of a run-time condition shares one equation number; the inlet's
// AV holds while the specified flow is not negative.
TEST(MaterialStreamFlowBasis, TheSignOfTheSpecifiedFlowChoosesInletOrOutlet) {
  FactorySession s("MATERIALSTREAM", kABC);
  ASSERT_TRUE(s.SetUp({{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}, {"FR.SPEC", "4"}}));
  const RecordedEquation *forward = nullptr, *backward = nullptr;
  for (const RecordedEquation& e : s.model->Equations()) {
    if (e.name == "KZ_Eqn208") forward = &e;
    if (e.name == "KZ_Eqn209") backward = &e;
  }
  ASSERT_TRUE(forward && backward);
  EXPECT_EQ(forward->index, backward->index);
  host::Evaluator evaluator;
  for (double fr : {0.0, -2.0}) {
    StreamOf(s).FR.SetReal(fr);
    const auto active = evaluator.IsActive(*s.model, *forward);
    ASSERT_TRUE(active.Ok()) << active.error;
    EXPECT_EQ(active.value == 1.0, fr >= 0.0) << fr;
  }
}

// The molar density by the valid phases, with integer ones; the single
// phases state none, and 240 to 242 follow always.
TEST(MaterialStreamFlowBasis, TheValidPhasesChooseTheDensityFromThePhases) {
  struct Case {
    const char* phases;
    Lines density;
  };
  const Lines vll = BodyLines(239,
                              "opMinus 1 opTimes RHO opPlus opPlus opDivide VF RHOV opDivide LF1 RHOL1 opDivide "
                              "opMinus opMinus 1 VF LF1 RHOL2");
  const Case cases[] = {
      {"Liquid-FreeWater",
       BodyLines(237, "opMinus 1 opTimes RHO opPlus opDivide LF1 RHOL1 opDivide opMinus 1 LF1 RHOL2")},
      {"vapor-liquid", BodyLines(238, "opMinus 1 opTimes RHO opPlus opDivide VF RHOV opDivide opMinus 1 VF RHOL")},
      {"Vapor-Liquid-FreeWater", vll},
      {"Vapor-Liquid-Liquid", vll},
      {"Vapor-Only", {}},
      {"Liquid-Only", {}},
      {"Solid-Only", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phases);
    FactorySession s("MATERIALSTREAM", {"A", "B", "Water"});  // the free-water phases need water
    ASSERT_TRUE(s.SetUp({{"VALIDPHASES", c.phases}}));
    ExpectCountedAsWritten(
        s, 237, 242,
        Join({c.density, BodyLines(240, "opMinus 1.0 opTimes IN_F.V RHO"), BodyLines(241, "opMinus F opTimes FV RHO"),
              BodyLines(242, "opMinus FM opTimes F MW")}));
    ExpectAgreement(*s.model);
  }
}

// Standard-liquid-volume fractions without true components: the total over
// the whole list, the fractions over the list's components in FEEDINDEX1,
// each summing over FEEDINDEX1's in its own order; 2 + 2n and 3 + 2m
// non-zeros. A feed's FEEDINDEX1 is the component list, the stream's to
// derive: each component's fraction is stated from it, and a user's value
// that would leave one without is refused, the stream stopping.
TEST(MaterialStreamFlowBasis, StandardVolumeFractionsRunOverTheFeedIndex) {
  FactorySession s("MATERIALSTREAM", kABC);
  ASSERT_TRUE(s.SetUp({{"COMPBASIS", "StdVol-Frac"}}));
  ExpectCountedAsWritten(
      s, 243, 248,
      Join({BodyLines(245,
                      "opMinus FVLSTD opTimes F opSigma opTimes ZN(A) VLSTDC(A) opTimes ZN(B) VLSTDC(B) opTimes "
                      "ZN(C) VLSTDC(C) opEnd"),
            BodyLines(247, "opMinus opTimes ZMN(%) MW opTimes ZN(%) MWC(%)", kABC),
            BodyLines(248,
                      "opMinus opTimes opTimes ZN(%) opSigma opDivide ZVLSTDN(A) VLSTDC(A) opDivide ZVLSTDN(B) "
                      "VLSTDC(B) opDivide ZVLSTDN(C) VLSTDC(C) opEnd VLSTDC(%) opAbs ZVLSTDN(%)",
                      kABC)}));
  ExpectAgreement(*s.model);

  for (const char* given : {"C,A", ""}) {
    SCOPED_TRACE(given);
    FactorySession other("MATERIALSTREAM", kABC);
    EXPECT_FALSE(other.SetUp({{"COMPBASIS", "StdVol-Frac"}, {"FEEDINDEX1", given}}));
    EXPECT_TRUE(WrittenStatements(other, 243, 248).empty());
  }

  FactorySession trueComps("MATERIALSTREAM", kABC);
  ASSERT_TRUE(trueComps.SetUp({{"COMPBASIS", "StdVol-Frac"}, {"TRUECOMPS", "Yes"}}));
  EXPECT_TRUE(WrittenStatements(trueComps, 248, 248).empty()) << "the fractions need TRUECOMPS \"No\"";
}

// True components on the standard-volume basis: the specified total over the
// specified composition, F = F_T only for component flows without a
// normalised total in a stream that is not pressure driven; the mass
// fractions over the sums of the whole list (3 + 3n non-zeros each).
TEST(MaterialStreamFlowBasis, TrueComponentsStateTheirStandardVolumeAndMassFractions) {
  const Settings base = {{"TRUECOMPS", "Yes"}, {"COMPBASIS", "StdVol-Flow"}};
  const Lines total = BodyLines(
      243,
      "opMinus FVLSTDR opTimes FR opSigma opTimes ZR_N(A) VLSTDC(A) opTimes ZR_N(B) VLSTDC(B) opTimes ZR_N(C) "
      "VLSTDC(C) opEnd");
  const Lines fractions = BodyLines(246,
                                    "opMinus opTimes ZMN(%) opSigma opTimes MWC(A) ZN(A) opTimes MWC(B) ZN(B) opTimes "
                                    "MWC(C) ZN(C) opEnd opTimes opTimes opSigma ZN(A) ZN(B) ZN(C) opEnd ZN(%) MWC(%)",
                                    kABC);
  struct Case {
    Settings settings;
    bool sameFlow;
  };
  const Case cases[] = {
      {With(base, {{"TOTFLOWSPEC", "false"}, {"PDRIVEN", "false"}}), true},
      {With(base, {{"TOTFLOWSPEC", "true"}, {"PDRIVEN", "false"}}), false},
      {With(base, {{"TOTFLOWSPEC", "false"}, {"PDRIVEN", "true"}}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sameFlow);
    FactorySession s("MATERIALSTREAM", kABC);
    ASSERT_TRUE(s.SetUp(c.settings));
    ExpectCountedAsWritten(s, 243, 248,
                           Join({total, c.sameFlow ? BodyLines(244, "opMinus F F_T") : Lines{}, fractions}));
    ExpectAgreement(*s.model);
  }
}

// Only a free or cut inlet, and only with a mixed substream.
TEST(MaterialStreamFlowBasis, OnlyAFreeOrCutInletStatesThem) {
  struct Case {
    Settings settings;
    bool stated;
  };
  const Case cases[] = {
      {{{"IN_F.CONNECTED", "true"}}, false},
      {{{"IN_F.CONNECTED", "true"}, {"PASSTHROUGH", "Cut"}}, true},
      {{{"MIXEDSUBSTREAM", "No"}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings[0].first);
    FactorySession s("MATERIALSTREAM", kABC);
    ASSERT_TRUE(s.SetUp(c.settings));
    EXPECT_EQ(WrittenStatements(s, 206, 248).empty(), !c.stated);
    EXPECT_EQ(WrittenStatements(s, 240, 240).size(), c.stated ? 1u : 0u);
    ExpectAgreement(*s.model);
  }
}

}  // namespace
