// A feed's composition (statements 249 to 303, a free or cut inlet only):
// the specified component flows by basis, the chain on COMPBASIS with its
// first matching step and branch, assays and blends mixed in, the
// concentrations and the specified fractions; mixing statements that would
// read a name FEEDINDEX or FEEDINDEX1 lacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kz_evaluator.h"
#include "support/material_stream_body.h"
#include "support/slopes.h"
#include "support/statement_lines.h"
#include "support/test_helpers.h"

namespace {

using Lines = std::vector<std::string>;
using Numbers = std::vector<int>;
using Settings = FactorySession::Settings;

// A component's given flow moves with each of its terms as it reads, its
// own flow standing on both sides:
//   FCR(i) = SIGMA(j in FEEDINDEX: FCR(j)) * IN_F.Z(i)
TEST(MaterialStreamComponentSpecifications, AGivenComponentFlowMovesWithItsTermsAsItReads) {
  FactorySession s("MATERIALSTREAM", kABC);
  ASSERT_TRUE(s.SetUp({}));
  // (1 + 2 + 1) * 0.25 = 1
  ExpectSlopes(*s.model, "KZ_Eqn250",
               {{"FCR(A)", 1, 0.75}, {"FCR(B)", 2, -0.25}, {"FCR(C)", 1, -0.25}, {"IN_F.Z(A)", 0.25, -4}});
}

// The default feed: molar component flows from the total, fractions and
// concentrations from the stream's composition; the feed's close follows.
TEST(MaterialStreamComponentSpecifications, TheDefaultFeedStatesItsComponentFlowsFromItsComposition) {
  FactorySession s("MATERIALSTREAM", kABC);
  ASSERT_TRUE(s.SetUp({}));
  ExpectCountedAsWritten(
      s, 249, 340,
      Join({BodyLines(250, "opMinus FCR(%) opTimes opSigma FCR(A) FCR(B) FCR(C) opEnd IN_F.Z(%)", kABC),
            BodyLines(254, "opMinus FMCN(%) opTimes FM ZMN(%)", kABC),
            BodyLines(272, "opMinus FCN(%) opTimes ZN(%) F", kABC),
            BodyLines(297, "opMinus C(%) opTimes ZN(%) RHO", kABC),
            BodyLines(299, "opMinus CM(%) opTimes ZMN(%) RHOM", kABC), BodyLines(301, "opMinus ZMR(%) ZMN(%)", kABC),
            BodyLines(303, "opMinus ZR(%) ZN(%)", kABC),
            BodyLines(304,
                      "opMinus opTimes VFMR opSigma opTimes MWC(A) IN_F.Z(A) opTimes MWC(B) "
                      "IN_F.Z(B) opTimes MWC(C) IN_F.Z(C) opEnd opTimes opTimes VFR MWV opSigma "
                      "IN_F.Z(A) IN_F.Z(B) IN_F.Z(C) opEnd"),
            BodyLines(307, "opPlus -1.0 OUT_P.SLIP")}));
  ExpectAgreement(*s.model);
}

// Steps 1 to 3: the specified component flows of the basis, unless assays
// give them; the standard-volume flows only on that basis, and without true
// components.
TEST(MaterialStreamComponentSpecifications, TheSpecifiedComponentFlowsFollowTheirBasis) {
  const Settings tc = {{"TRUECOMPS", "Yes"}};
  const Settings assays = {{"ASSAYBLEND", "true"}, {"FEEDCOMPS", "A,B,C"}};
  struct Case {
    const char* name;
    Settings settings;
    Numbers statements;  // of 249 to 257
  };
  const Case cases[] = {
      {"mole flows", {}, {250, 254}},
      {"mole flows, true components", tc, {249, 254}},
      {"mole flows, assays", assays, {251, 254}},
      {"mass flows", {{"COMPBASIS", "Mass-Flow"}}, {251, 253}},
      {"mass flows, true components", With(tc, {{"COMPBASIS", "mass-flow"}}), {251, 252}},
      {"mass flows, assays", With(assays, {{"COMPBASIS", "Mass-Flow"}}), {251, 254}},
      {"standard-volume flows", {{"COMPBASIS", "StdVol-Flow"}}, {251, 254, 256}},
      {"standard-volume flows, true components", With(tc, {{"COMPBASIS", "StdVol-Flow"}}), {251, 254, 255}},
      {"standard-volume flows, assays", With(assays, {{"COMPBASIS", "StdVol-Flow"}}), {251, 254, 257}},
      {"standard-volume flows, assays, true components",
       With(With(assays, tc), {{"COMPBASIS", "StdVol-Flow"}}),
       {251, 254}},
      {"standard-volume fractions", {{"COMPBASIS", "StdVol-Frac"}}, {251, 254, 257}},
      {"standard-volume total", {{"FLOWBASIS", "StdVol"}, {"COMPBASIS", "Mole-Frac"}}, {251, 254, 257}},
      {"mole fractions", {{"COMPBASIS", "Mole-Frac"}}, {251, 254}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FactorySession s("MATERIALSTREAM", kABC);
    ASSERT_TRUE(s.SetUp(c.settings));
    EXPECT_EQ(StatementNumbers(s, 249, 257), c.statements);
    ExpectAgreement(*s.model);
  }
}

// The rows of steps 1 to 3 over an inlet that holds only A and B of the
// stream's A, B, C: the loops through the inlet's fractions take only
// those, the sums over the specified components all three.
TEST(MaterialStreamComponentSpecifications, TheSpecifiedFlowsStandInProportionToTheComposition) {
  struct Case {
    const char* name;
    Settings settings;
    Lines lines;  // of 249 to 256
  };
  const std::string massSum = "opSigma opDivide FMCR(A) MWC(A) opDivide FMCR(B) MWC(B) opDivide FMCR(C) MWC(C) opEnd";
  const std::string volumeSum =
      "opSigma opDivide FVLSTDCR(A) VLSTDC(A) opDivide FVLSTDCR(B) VLSTDC(B) opDivide FVLSTDCR(C) VLSTDC(C) opEnd";
  const Case cases[] = {
      {"mole, true components",
       {{"TRUECOMPS", "Yes"}},
       Join({BodyLines(249, "opMinus FCR(%) opTimes opSigma FCR(A) FCR(B) FCR(C) opEnd ZR_N(%)", kABC),
             BodyLines(254, "opMinus FMCN(%) opTimes FM ZMN(%)", kABC)})},
      {"mole",
       {},
       Join({BodyLines(250, "opMinus FCR(%) opTimes opSigma FCR(A) FCR(B) FCR(C) opEnd IN_F.Z(%)", {"A", "B"}),
             BodyLines(254, "opMinus FMCN(%) opTimes FM ZMN(%)", kABC)})},
      {"mass, true components",
       {{"COMPBASIS", "Mass-Flow"}, {"TRUECOMPS", "Yes"}},
       Join({BodyLines(251, "opMinus FCN(%) opTimes F ZN(%)", kABC),
             BodyLines(252, "opMinus opTimes opTimes ZR_N(%) " + massSum + " MWC(%) FMCR(%)", kABC)})},
      {"mass",
       {{"COMPBASIS", "Mass-Flow"}},
       Join({BodyLines(251, "opMinus FCN(%) opTimes F ZN(%)", kABC),
             BodyLines(253, "opMinus IN_F.Z(%) opDivide FMCR(%) opTimes MWC(%) opPlus 1e-05 " + massSum, {"A", "B"})})},
      {"standard volume, true components",
       {{"COMPBASIS", "StdVol-Flow"}, {"TRUECOMPS", "Yes"}},
       Join({BodyLines(251, "opMinus FCN(%) opTimes F ZN(%)", kABC),
             BodyLines(254, "opMinus FMCN(%) opTimes FM ZMN(%)", kABC),
             BodyLines(255, "opMinus opTimes opTimes ZR_N(%) " + volumeSum + " VLSTDC(%) FVLSTDCR(%)", kABC)})},
      {"standard volume",
       {{"COMPBASIS", "StdVol-Flow"}},
       Join({BodyLines(251, "opMinus FCN(%) opTimes F ZN(%)", kABC),
             BodyLines(254, "opMinus FMCN(%) opTimes FM ZMN(%)", kABC),
             BodyLines(256, "opMinus opTimes opTimes IN_F.Z(%) " + volumeSum + " VLSTDC(%) FVLSTDCR(%)", {"A", "B"})})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FactorySession s("MATERIALSTREAM", kABC);
    ASSERT_TRUE(SetUpWithPortLists(s, c.settings, "A\"B\"", "A\"B\"C\""));
    ExpectCountedAsWritten(s, 249, 256, c.lines);
    ExpectAgreement(*s.model);
  }
}

// The chain on COMPBASIS: the first basis that matches, then its first
// matching branch; the totals of the flow bases without TOTFLOWSPEC on
// "No" itself.
TEST(MaterialStreamComponentSpecifications, TheCompositionBasisTakesItsFirstMatchingStep) {
  const Settings assays = {{"ASSAYBLEND", "true"}, {"FEEDCOMPS", "A,B,C"}};
  struct Case {
    const char* basis;
    bool assays;
    const char* totalGiven;
    const char* trueComps;
    Numbers statements;  // of 258 to 295
  };
  const Case cases[] = {
      {"Mole-Frac", true, "true", "No", {258, 259}},
      {"mole-frac", false, "true", "Yes", {260}},
      {"Mole-Frac", false, "false", "No", {261}},
      {"Mass-Frac", true, "true", "No", {262, 263}},
      {"Mass-Frac", false, "true", "yes", {264}},
      {"Mass-Frac", false, "true", "No", {265}},
      {"StdVol-Frac", true, "true", "No", {266, 267}},
      {"StdVol-Frac", false, "true", "Yes", {268}},
      {"StdVol-Frac", false, "true", "No", {269}},
      {"Mole-Flow", true, "true", "No", {270, 271}},
      {"Mole-Flow", false, "true", "No", {272}},
      {"Mole-Flow", false, "true", "Yes", {272}},
      {"Mole-Flow", true, "false", "No", {273, 274, 278}},
      {"Mole-Flow", true, "false", "Yes", {273, 274}},
      {"Mole-Flow", false, "false", "Yes", {275, 276}},
      {"Mole-Flow", false, "false", "No", {277, 278}},
      {"Mass-Flow", true, "true", "No", {279, 280}},
      {"Mass-Flow", false, "true", "Yes", {281}},
      {"Mass-Flow", true, "false", "No", {282, 283, 287}},
      {"Mass-Flow", false, "false", "Yes", {284, 285}},
      {"Mass-Flow", false, "false", "No", {286, 287}},
      {"StdVol-Flow", true, "true", "No", {288, 289}},
      {"StdVol-Flow", false, "true", "No", {290}},
      {"StdVol-Flow", false, "true", "Yes", {}},
      {"StdVol-Flow", true, "false", "No", {291, 292, 295}},
      {"StdVol-Flow", false, "false", "Yes", {293}},
      {"StdVol-Flow", false, "false", "No", {294, 295}},
      {"Mole-Conc", true, "true", "No", {}},
      {"Mass-Conc", false, "false", "No", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.basis) + (c.assays ? " with assays" : "") + ", TOTFLOWSPEC " + c.totalGiven +
                 ", TRUECOMPS " + c.trueComps);
    FactorySession s("MATERIALSTREAM", kABC);
    Settings settings = {{"COMPBASIS", c.basis}, {"TOTFLOWSPEC", c.totalGiven}, {"TRUECOMPS", c.trueComps}};
    if (c.assays) settings = With(settings, assays);
    ASSERT_TRUE(s.SetUp(settings));
    EXPECT_EQ(StatementNumbers(s, 258, 295), c.statements);
    ExpectAgreement(*s.model);
  }
}

// The rows of the chain: the mixing sums (a component not specified
// directly gets an empty first sum), the normalisations with the mole
// floor 0.01, the mass floor 0.01 / MAX(MWC) and no floor on standard
// volume; the flows' shares and totals.
TEST(MaterialStreamComponentSpecifications, TheChainsRowsMixNormaliseAndSum) {
  const Settings assays = {
      {"ASSAYBLEND", "true"}, {"ASSAYNAMES", "OIL"}, {"BLENDNAMES", "MIX"}, {"FEEDCOMPS", "A,OIL,MIX"}};
  const Lines ab = {"A", "B"};
  // The mixing rows of v from vr with the records' fractions n.
  auto mixed = [&](int k, const std::string& v, const std::string& vr, const std::string& n) {
    return Lines{"KZ_Eqn" + std::to_string(k) + ", 144: opMinus " + v + "(A) opPlus opPlus opSigma " + vr +
                     "(A) opEnd opSigma opTimes " + vr + "(OIL) ASSAYS(OIL)." + n + "(A) opEnd opSigma opTimes " + vr +
                     "(MIX) BLENDS(MIX)." + n + "(A) opEnd",
                 "KZ_Eqn" + std::to_string(k) + ", 144: opMinus " + v +
                     "(B) opPlus opPlus opSigma opEnd opSigma opTimes " + vr + "(OIL) ASSAYS(OIL)." + n +
                     "(B) opEnd opSigma opTimes " + vr + "(MIX) BLENDS(MIX)." + n + "(B) opEnd"};
  };
  struct Case {
    const char* name;
    Settings settings;
    int first, last;
    Lines lines;
  };
  const Case cases[] = {
      {"mole fractions with assays", With(assays, {{"COMPBASIS", "Mole-Frac"}}), 258, 261,
       Join({mixed(258, "Z", "ZR", "ZN"),
             BodyLines(259, "opMinus opTimes IN_F.Z(%) opMax opSigma Z(A) Z(B) opEnd 0.01 Z(%)", ab)})},
      {"mole fractions, true components",
       {{"COMPBASIS", "Mole-Frac"}, {"TRUECOMPS", "Yes"}},
       258,
       261,
       BodyLines(260, "opMinus opTimes ZR_N(%) opMax opSigma ZR(A) ZR(B) opEnd 0.01 ZR(%)", ab)},
      {"mass fractions with assays", With(assays, {{"COMPBASIS", "Mass-Frac"}}), 262, 265,
       Join({mixed(262, "ZM", "ZMR", "ZMN"),
             BodyLines(263,
                       "opMinus opTimes opTimes IN_F.Z(%) opMax opSigma opDivide ZM(A) MWC(A) opDivide ZM(B) MWC(B) "
                       "opEnd opDivide 0.01 opSetMax MWC(A) MWC(B) opEnd MWC(%) ZM(%)",
                       ab)})},
      {"mass fractions",
       {{"COMPBASIS", "Mass-Frac"}},
       262,
       265,
       BodyLines(265,
                 "opMinus opTimes opTimes IN_F.Z(%) opMax opSigma opDivide ZMR(A) MWC(A) opDivide ZMR(B) MWC(B) opEnd "
                 "opDivide 0.01 opSetMax MWC(A) MWC(B) opEnd MWC(%) ZMR(%)",
                 ab)},
      {"standard-volume fractions with assays", With(assays, {{"COMPBASIS", "StdVol-Frac"}}), 266, 269,
       Join({mixed(266, "ZVLSTD", "ZVLSTDR", "ZVLSTDN"),
             BodyLines(267,
                       "opMinus opTimes opTimes IN_F.Z(%) opSigma opDivide ZVLSTD(A) VLSTDC(A) opDivide ZVLSTD(B) "
                       "VLSTDC(B) opEnd VLSTDC(%) ZVLSTD(%)",
                       ab)})},
      {"mole flows with assays and the total given", With(assays, {{"COMPBASIS", "Mole-Flow"}}), 270, 278,
       Join({mixed(270, "FC", "FCR", "ZN"),
             BodyLines(271, "opMinus FC(%) opTimes ZN(%) opSigma FC(A) FC(B) opEnd", ab)})},
      {"mole flows with assays", With(assays, {{"COMPBASIS", "Mole-Flow"}, {"TOTFLOWSPEC", "false"}}), 270, 278,
       Join({mixed(273, "FC", "FCR", "ZN"), BodyLines(274, "opMinus FCN(%) FC(%)", ab),
             BodyLines(278, "opMinus F opSigma FCN(A) FCN(B) opEnd")})},
      {"mass flows, true components",
       {{"COMPBASIS", "Mass-Flow"}, {"TOTFLOWSPEC", "false"}, {"TRUECOMPS", "Yes"}},
       279,
       287,
       Join({BodyLines(284, "opMinus FMR opSigma FMCR(A) FMCR(B) opEnd"),
             BodyLines(285, "opMinus FMCN(%) opTimes ZMN(%) FM", ab)})},
      {"standard-volume flows with assays and the total given", With(assays, {{"COMPBASIS", "StdVol-Flow"}}), 288, 295,
       Join({mixed(288, "FVLSTDC", "FVLSTDCR", "ZVLSTDN"),
             BodyLines(289, "opMinus FVLSTDC(%) opTimes opSigma FVLSTDC(A) FVLSTDC(B) opEnd ZVLSTDN(%)", ab)})},
      {"standard-volume flows",
       {{"COMPBASIS", "StdVol-Flow"}, {"TOTFLOWSPEC", "false"}},
       288,
       295,
       Join({BodyLines(294, "opMinus FVLSTDCN(%) FVLSTDCR(%)", ab),
             BodyLines(295, "opMinus FVLSTD opSigma FVLSTDCN(A) FVLSTDCN(B) opEnd")})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FactorySession s("MATERIALSTREAM", ab);
    ASSERT_TRUE(s.SetUp(c.settings));
    ExpectCountedAsWritten(s, c.first, c.last, c.lines);
    ExpectAgreement(*s.model);
  }
}

// The Done-when case: FEEDCOMPS copied to FEEDINDEX, no assay or blend
// names: one operand in each first sum, the others empty.
TEST(MaterialStreamComponentSpecifications, MixingWithoutAssaysOrBlendsLeavesTheirSumsEmpty) {
  FactorySession s("MATERIALSTREAM", kABC);
  ASSERT_TRUE(s.SetUp({{"ASSAYBLEND", "true"}, {"FEEDCOMPS", "A,B,C"}, {"COMPBASIS", "Mole-Frac"}}));
  ExpectCountedAsWritten(
      s, 258, 259,
      Join({BodyLines(258, "opMinus Z(%) opPlus opPlus opSigma ZR(%) opEnd opSigma opEnd opSigma opEnd", kABC),
            BodyLines(259, "opMinus opTimes IN_F.Z(%) opMax opSigma Z(A) Z(B) Z(C) opEnd 0.01 Z(%)", kABC)}));
  ExpectAgreement(*s.model);
}

// The floors of the mass bases, evaluated: below 0.01 / MAX(MWC) the mass
// fractions' sum is that floor (0.00005 with a largest molar weight of
// 200); with no mass flow given the inlet's fraction is 0.
TEST(MaterialStreamComponentSpecifications, TheMassBasesFloorsHoldWhenTheSumsAreSmall) {
  auto first = [](const FactorySession& s, const char* name) -> const RecordedEquation* {
    for (const RecordedEquation& e : s.model->Equations())
      if (e.name == name) return &e;
    return nullptr;
  };
  host::Evaluator evaluator;
  {
    FactorySession s("MATERIALSTREAM", {"A", "B"});
    ASSERT_TRUE(s.SetUp({{"COMPBASIS", "Mass-Frac"}, {"ASSAYBLEND", "true"}, {"FEEDCOMPS", "A"}}));
    KZ_MATERIALSTREAM& stream = StreamOf(s);
    const RecordedEquation* a = first(s, "KZ_Eqn263");
    ASSERT_NE(a, nullptr);
    stream.MWC("A").SetReal(50.0);
    stream.MWC("B").SetReal(200.0);
    stream.ZM("A").SetReal(0.001);  // sum of ZM / MWC: 2e-05, below the floor
    stream.ZM("B").SetReal(0.0);
    for (const double z : {0.4, 1.0}) {
      stream.IN_F.Z("A").SetReal(z);
      const auto residual = evaluator.Residual(*a);
      ASSERT_TRUE(residual.Ok()) << residual.error;
      EXPECT_EQ(std::abs(residual.value) < 1e-12, z == 0.4) << z << ": " << residual.value;
    }
  }
  {
    FactorySession s("MATERIALSTREAM", {"A", "B"});
    ASSERT_TRUE(s.SetUp({{"COMPBASIS", "Mass-Flow"}}));
    KZ_MATERIALSTREAM& stream = StreamOf(s);
    const RecordedEquation* a = first(s, "KZ_Eqn253");
    ASSERT_NE(a, nullptr);
    stream.MWC("A").SetReal(50.0);
    stream.MWC("B").SetReal(200.0);
    stream.FMCR("A").SetReal(0.0);
    stream.FMCR("B").SetReal(0.0);
    for (const double z : {0.0, 0.5}) {
      stream.IN_F.Z("A").SetReal(z);
      const auto residual = evaluator.Residual(*a);
      ASSERT_TRUE(residual.Ok()) << residual.error;
      EXPECT_EQ(residual.value, z);
    }
  }
}

// Steps 4 and 5: the concentrations, and the specified fractions on the
// bases the user does not give, over the specified components.
TEST(MaterialStreamComponentSpecifications, ConcentrationsAndSpecifiedFractionsFollowTheBasis) {
  struct Case {
    const char* basis;
    const char* trueComps;
    Numbers statements;  // of 296 to 303
  };
  const Case cases[] = {
      {"Mole-Flow", "No", {297, 299, 301, 303}},  {"Mole-Flow", "Yes", {297, 299, 300, 302}},
      {"Mole-Conc", "Yes", {296, 299, 300, 302}}, {"Mass-Conc", "Yes", {297, 298, 300, 302}},
      {"Mole-Conc", "No", {297, 299, 301, 303}},  {"Mole-Frac", "No", {297, 299, 301}},
      {"Mass-Frac", "Yes", {297, 299, 302}},      {"mass-frac", "No", {297, 299, 303}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.basis) + ", TRUECOMPS " + c.trueComps);
    FactorySession s("MATERIALSTREAM", kABC);
    ASSERT_TRUE(s.SetUp({{"COMPBASIS", c.basis}, {"TRUECOMPS", c.trueComps}}));
    EXPECT_EQ(StatementNumbers(s, 296, 303), c.statements);
    ExpectAgreement(*s.model);
  }
  FactorySession s("MATERIALSTREAM", {"A", "B"});
  ASSERT_TRUE(s.SetUp({{"COMPBASIS", "Mass-Conc"}, {"TRUECOMPS", "Yes"}}));
  ExpectCountedAsWritten(
      s, 296, 303,
      Join({BodyLines(297, "opMinus C(%) opTimes ZN(%) RHO", {"A", "B"}),
            BodyLines(298, "opMinus CM(%) opTimes opTimes ZR_N(%) MWC(%) RHO_A", {"A", "B"}),
            BodyLines(300,
                      "opMinus opTimes ZMR(%) opSigma opTimes MWC(A) ZR_N(A) opTimes MWC(B) ZR_N(B) opEnd opTimes "
                      "opTimes opSigma ZR_N(A) ZR_N(B) opEnd ZR_N(%) MWC(%)",
                      {"A", "B"}),
            BodyLines(302, "opMinus ZR(%) ZR_N(%)", {"A", "B"})}));
  ExpectAgreement(*s.model);
}

// A connected inlet states none of the feed's composition; cut, it does,
// over a FEEDINDEX that stays empty.
TEST(MaterialStreamComponentSpecifications, OnlyAFreeOrCutInletStatesTheComposition) {
  FactorySession connected("MATERIALSTREAM", kABC);
  ASSERT_TRUE(connected.SetUp({{"IN_F.CONNECTED", "true"}}));
  EXPECT_EQ(StatementNumbers(connected, 249, 303), Numbers{});
  FactorySession noMixed("MATERIALSTREAM", kABC);
  ASSERT_TRUE(noMixed.SetUp({{"MIXEDSUBSTREAM", "No"}}));
  EXPECT_EQ(StatementNumbers(noMixed, 249, 303), Numbers{});

  FactorySession cut("MATERIALSTREAM", kABC);
  ASSERT_TRUE(cut.SetUp({{"IN_F.CONNECTED", "true"}, {"PASSTHROUGH", "Cut"}}));
  ExpectCountedAsWritten(cut, 249, 303,
                         Join({BodyLines(254, "opMinus FMCN(%) opTimes FM ZMN(%)", kABC),
                               BodyLines(272, "opMinus FCN(%) opTimes ZN(%) F", kABC)}));
  ExpectAgreement(*cut.model);
}

// A mixing statement that would read a name FEEDINDEX or FEEDINDEX1 lacks
// (an assay FEEDCOMPS omits; a cut stream's connected inlet, which keeps
// both empty) is not sent, in either pass; one report names the stream (by
// its type, standing alone), the element and the sets; the statements
// around it stay.
TEST(MaterialStreamComponentSpecifications, AMixingStatementThatWouldReadAMissingNameIsReportedNotSent) {
  const Settings cut = {{"IN_F.CONNECTED", "true"}, {"PASSTHROUGH", "Cut"}, {"ASSAYBLEND", "true"}};
  struct Case {
    const char* name;
    Settings settings;
    std::string missing;
    int absent, kept;
  };
  const Case cases[] = {
      {"a cut stream with one assay", With(cut, {{"ASSAYNAMES", "OIL"}}), "\"KZ_Eqn270\" reads FCR(OIL)", 270, 271},
      {"a blend FEEDCOMPS omits",
       {{"ASSAYBLEND", "true"}, {"BLENDNAMES", "MIX"}, {"FEEDCOMPS", "A,B"}, {"COMPBASIS", "Mass-Frac"}},
       "\"KZ_Eqn262\" reads ZMR(MIX)",
       262,
       263},
      {"standard-volume flows at a cut stream", With(cut, {{"COMPBASIS", "StdVol-Flow"}, {"TOTFLOWSPEC", "false"}}),
       "\"KZ_Eqn291\" reads FVLSTDC(A)", 291, 295},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FactorySession s("MATERIALSTREAM", {"A", "B"});
    const ReportedSetUp reported = SetUpReporting(s, c.settings);
    ASSERT_TRUE(reported.setUp) << reported.text;
    EXPECT_EQ(reported.diagnostics, 1) << reported.text;
    EXPECT_NE(reported.text.find(
                  "MATERIALSTREAM: 1 mixing statements reading a name that FEEDINDEX (FEEDCOMPS) or FEEDINDEX1 lacks "
                  "skipped, the first: " +
                  c.missing + ", which does not exist"),
              std::string::npos)
        << reported.text;
    const Numbers statements = StatementNumbers(s, 258, 295);
    EXPECT_EQ(std::count(statements.begin(), statements.end(), c.absent), 0);
    EXPECT_EQ(std::count(statements.begin(), statements.end(), c.kept), 1);
    ExpectAgreement(*s.model);
  }
}

}  // namespace
