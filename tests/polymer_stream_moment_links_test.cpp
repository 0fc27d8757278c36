// Block 83 of the polymer stream: the mass-based moments handed to the
// phase sub-model a feed holds and to the sensor, and taken from the inlet's
// attributes at a connected inlet with the sensor on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "properties/flash2.h"
#include "streams/polymer_stream.h"
#include "support/polymer_session.h"
#include "support/test_helpers.h"

namespace {

using Lines = std::vector<std::string>;

// The three links to sub-model `m` over segments A and B, from statement `first`.
Lines Links(int first, const std::string& m) {
  auto name = [&](int k) { return "KZ_Eqn" + std::to_string(first + k) + ": opMinus " + m; };
  return {name(0) + ".ZMOMC ZMOMC", name(1) + ".SFLOWC(A) SFLOWC(A)", name(1) + ".SFLOWC(B) SFLOWC(B)",
          name(2) + ".SMOMC SMOMC"};
}

// Each phase option gives its sub-model's links while the inlet is open;
// the sensor adds its own whatever the phases.
TEST(PolymerStreamMomentLinks, TheFeedsPhaseSubModelAndTheSensorTakeTheMoments) {
  struct Case {
    const char* phases;
    const char* sensor;
    Lines rows;
  };
  const Lines sensor = Links(423, "SSENSOR(1)");
  const Case cases[] = {
      {"Vapor-Only", "No", Links(405, "PVAP(1)")},
      {"Liquid-Only", "Yes", Join({Links(408, "PLIQ(1)"), sensor})},
      {"Liquid-FreeWater", "No", Links(411, "PLIQW(1)")},
      {"vapor-liquid", "No", Links(414, "PFLASH2(1)")},
      {"Vapor-Liquid-FreeWater", "No", Links(417, "PFLASH2W(1)")},
      {"Vapor-Liquid-Liquid", "Yes", Join({Links(420, "PFLASH3(1)"), sensor})},
      {"Solid-Only", "Yes", sensor},
  };
  for (const Case& c : cases) {
    PolymerSession s({{"Polymer", "P"}, {"Segments", "A,B"}, {"POLY-ATT", "ZMOM,SFLOW"}}, {"WATER", "P"});
    ASSERT_TRUE(s.SetUp({{"POLYMER_IN_STREAM", "Yes"}, {"VALIDPHASES", c.phases}, {"SENSORACTIVE", c.sensor}}))
        << c.phases;
    EXPECT_EQ(s.Block(83), c.rows) << c.phases;
    EXPECT_EQ(s.Disagreement(), "") << c.phases;
  }
}

// A connected stream has no phase sub-model: without the sensor block 83 is
// empty; with it the sensor's links come first, then the moments from the
// inlet's attributes.
TEST(PolymerStreamMomentLinks, AConnectedInletGivesTheMomentsOnlyWithTheSensorOn) {
  struct Case {
    const char* what;
    PolymerOptions options;
    const char* sensor;
    Lines rows;
  };
  const Lines sensor = Links(423, "SSENSOR(1)");
  const Lines composite = Join({sensor,
                                {"KZ_Eqn426: opMinus opDivide opTimes 0.001 ZMOMC POLSCALES(ZMOM) IN_F.POLSCALAR(ZMOM)",
                                 "KZ_Eqn427: opMinus opDivide opTimes 0.001 SFLOWC(A) POLSCALES(SFLOW) "
                                 "IN_F.POLSEG(A, SFLOW)",
                                 "KZ_Eqn427: opMinus opDivide opTimes 0.001 SFLOWC(B) POLSCALES(SFLOW) "
                                 "IN_F.POLSEG(B, SFLOW)"}});
  const Lines sites =
      Join({sensor,
            {"KZ_Eqn430: opMinus ZMOMC opTimes 1000.0 opTimes opSigma IN_F.POLSITE(1, SZMOM) "
             "IN_F.POLSITE(2, SZMOM) opEnd POLSCALES(SZMOM)",
             "KZ_Eqn431: opMinus SFLOWC(A) opTimes 1000.0 opTimes opSigma IN_F.POLSITESEG(A, 1, SSFLOW) "
             "IN_F.POLSITESEG(A, 2, SSFLOW) opEnd POLSCALES(SSFLOW)",
             "KZ_Eqn431: opMinus SFLOWC(B) opTimes 1000.0 opTimes opSigma IN_F.POLSITESEG(B, 1, SSFLOW) "
             "IN_F.POLSITESEG(B, 2, SSFLOW) opEnd POLSCALES(SSFLOW)"}});
  const Case cases[] = {
      {"the sensor off", {{"POLY-ATT", "ZMOM,SFLOW,SMOM"}}, "No", {}},
      {"no sites, no second moment",
       {{"POLY-ATT", "ZMOM,SFLOW"}},
       "Yes",
       Join({composite, {"KZ_Eqn429: opUnaryPlus SMOMC"}})},
      {"no sites, a second moment",
       {{"POLY-ATT", "ZMOM,SFLOW,SMOM"}},
       "Yes",
       Join({composite, {"KZ_Eqn428: opMinus opDivide SMOMC POLSCALES(SMOM) IN_F.POLSCALAR(SMOM)"}})},
      {"two sites, a second moment",
       {{"SITES", "2"}, {"POLY-ATT", "SZMOM,SSFLOW,SSMOM"}},
       "Yes",
       Join({sites,
             {"KZ_Eqn432: opMinus SMOMC opTimes opSigma IN_F.POLSITE(1, SSMOM) IN_F.POLSITE(2, SSMOM) opEnd "
              "POLSCALES(SSMOM)"}})},
      {"two sites, no second moment",
       {{"SITES", "2"}, {"POLY-ATT", "SZMOM,SSFLOW"}},
       "Yes",
       Join({sites, {"KZ_Eqn433: opUnaryPlus SMOMC"}})},
  };
  for (const Case& c : cases) {
    PolymerSession s(JoinParts<PolymerOptions::value_type>({{{"Polymer", "P"}, {"Segments", "A,B"}}, c.options}));
    ASSERT_TRUE(s.SetUp({{"POLYMER_IN_STREAM", "Yes"},
                         {"IN_F.CONNECTED", "true"},
                         {"VALIDPHASES", "Vapor-Liquid"},
                         {"SENSORACTIVE", c.sensor}}))
        << c.what;
    EXPECT_EQ(s.Block(83), c.rows) << c.what;
    EXPECT_EQ(s.Disagreement(), "") << c.what;
  }
}

TEST(PolymerStreamMomentLinks, AStreamWithoutPolymerLinksNothing) {
  PolymerSession s({{"Polymer", "P"}, {"Segments", "A"}, {"POLY-ATT", "ZMOM,SFLOW"}});
  ASSERT_TRUE(s.SetUp({{"SENSORACTIVE", "Yes"}, {"VALIDPHASES", "Vapor-Liquid"}}));
  EXPECT_EQ(s.Block(83), Lines{});
}

// A segment the sub-model does not hold gets no link.
TEST(PolymerStreamMomentLinks, OnlyTheSegmentsTheSubModelHoldsAreLinked) {
  PolymerSession s({{"Polymer", "P"}, {"Segments", "A,B"}, {"POLY-ATT", "ZMOM,SFLOW"}});
  const FactorySession::Settings settings = {{"POLYMER_IN_STREAM", "Yes"}, {"VALIDPHASES", "Vapor-Liquid"}};
  ASSERT_TRUE(s.SetUp(settings));
  auto* stream = dynamic_cast<KZ_POLYMERSTREAM*>(s.model);
  ASSERT_NE(stream, nullptr);
  stream->PFLASH2(1).SEGMENTS.AssignUser(KZ_StrSetValue("B\""));
  stream->m_nonZeroCount = 0;  // the agreement counts one set-up's calls
  ASSERT_TRUE(s.SetUp(settings));
  EXPECT_EQ(s.Block(83),
            (Lines{"KZ_Eqn414: opMinus PFLASH2(1).ZMOMC ZMOMC", "KZ_Eqn415: opMinus PFLASH2(1).SFLOWC(B) SFLOWC(B)",
                   "KZ_Eqn416: opMinus PFLASH2(1).SMOMC SMOMC"}));
  EXPECT_EQ(s.Disagreement(), "");
}

// The switch turned on after the assignments: no sensor exists to link; the
// counting pass says so and the moments from the inlet stay.
TEST(PolymerStreamMomentLinks, ASensorTheAssignmentsDidNotMakeIsReportedNotRead) {
  PolymerSession s({{"Polymer", "P"}, {"Segments", "A"}, {"POLY-ATT", "ZMOM,SFLOW"}});
  ASSERT_TRUE(s.SetUp({{"POLYMER_IN_STREAM", "Yes"}, {"IN_F.CONNECTED", "true"}}));
  auto* stream = dynamic_cast<KZ_POLYMERSTREAM*>(s.model);
  ASSERT_NE(stream, nullptr);
  stream->SENSORACTIVE.AssignUser(YWValue("Yes"));
  const FactorySession::Reported reported = s.EquationsAgain();
  EXPECT_NE(reported.text.find("SENSORACTIVE is \"Yes\" but the assignments made no sensor SSENSOR(1)"),
            std::string::npos)
      << reported.text;
  EXPECT_EQ(s.Names(83), (Lines{"KZ_Eqn426", "KZ_Eqn427", "KZ_Eqn429"}));
  EXPECT_EQ(s.Disagreement(), "");
}

}  // namespace
