// The polymer stream's attribute equations in block 82, first part: the tree
// of branches, a stream of catalyst alone, the attributes carried from the
// inlet to the outlet over what both ports hold, and the zero rows of the
// attributes that a connected inlet leaves unmatched.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/polymer_session.h"

namespace {

using Lines = std::vector<std::string>;

bool RunsStatement(const Lines& runs, const std::string& statement) {
  return std::find(runs.begin(), runs.end(), statement) != runs.end();
}

// The rows of the statements named, in the order sent.
Lines RowsOf(const Lines& block, std::initializer_list<const char*> statements) {
  Lines rows;
  for (const std::string& line : block)
    for (const char* statement : statements)
      if (line.rfind(std::string(statement) + ":", 0) == 0) rows.push_back(line);
  return rows;
}

// A stream of catalyst alone, two sites and every catalyst attribute: which
// statements each inlet and switch state sends, in order.
TEST(PolymerStreamCatalystAlone, EachInletStateSendsItsStatementsInOrder) {
  struct Case {
    const char* what;
    FactorySession::Settings settings;
    Lines runs;
  };
  const Case cases[] = {
      {"a feed",
       {},
       {"KZ_Eqn179", "KZ_Eqn180", "KZ_Eqn183", "KZ_Eqn184", "KZ_Eqn185", "KZ_Eqn186", "KZ_Eqn187", "KZ_Eqn188",
        "KZ_Eqn189"}},
      {"a feed deriving",
       {{"DERIVEDATTRIBUTES", "Yes"}},
       {"KZ_Eqn179", "KZ_Eqn180", "KZ_Eqn183", "KZ_Eqn184", "KZ_Eqn185", "KZ_Eqn186", "KZ_Eqn187", "KZ_Eqn188",
        "KZ_Eqn189", "KZ_Eqn194", "KZ_Eqn195", "KZ_Eqn196", "KZ_Eqn197", "KZ_Eqn198"}},
      {"connected", {{"IN_F.CONNECTED", "true"}}, {"KZ_Eqn179", "KZ_Eqn180", "KZ_Eqn181", "KZ_Eqn182"}},
      {"connected deriving",
       {{"IN_F.CONNECTED", "true"}, {"DERIVEDATTRIBUTES", "yes"}},
       {"KZ_Eqn179", "KZ_Eqn180", "KZ_Eqn181", "KZ_Eqn182", "KZ_Eqn190", "KZ_Eqn191", "KZ_Eqn192", "KZ_Eqn193",
        "KZ_Eqn194", "KZ_Eqn195", "KZ_Eqn196", "KZ_Eqn197", "KZ_Eqn198"}},
      {"no catalyst", {{"CATALYST_IN_STREAM", "No"}}, {}},
      {"no catalyst, a sensor", {{"CATALYST_IN_STREAM", "No"}, {"SENSORACTIVE", "Yes"}}, {}},
  };
  for (const Case& c : cases) {
    PolymerSession s({{"Catalyst", "K"}, {"SITES", "2"}, {"CATA-ATT", kCatalystAttributes}}, {"K", "P"});
    ASSERT_TRUE(s.SetUp({{"CATALYST_IN_STREAM", "Yes"}}, c.settings)) << c.what;
    EXPECT_EQ(s.Runs(82), c.runs) << c.what;
    EXPECT_EQ(s.Names(83), Lines{}) << c.what;
    EXPECT_EQ(s.Disagreement(), "") << c.what;
  }
}

TEST(PolymerStreamCatalystAlone, WithoutSitesTheStreamStatesNoAttribute) {
  PolymerSession s({{"Catalyst", "K"}, {"CATA-ATT", kCatalystAttributes}}, {"K", "P"});
  ASSERT_TRUE(s.SetUp({{"CATALYST_IN_STREAM", "Yes"}, {"DERIVEDATTRIBUTES", "Yes"}}));
  EXPECT_EQ(s.Names(82), Lines{});
}

// Only "P0FLOW" selected over sites 1 and 2: the initiator rows keep their
// fixed factor 1e9 whatever its scale.
TEST(PolymerStreamCatalystAlone, AFeedStatesTheSelectedInitiatorFlowPerSite) {
  PolymerSession s({{"Catalyst", "K"}, {"SITES", "2"}, {"CATA-ATT", "P0FLOW"}}, {"K", "P"});
  ASSERT_TRUE(s.SetUp({{"CATALYST_IN_STREAM", "Yes"}, {"P0FLOW_SCALE", "2.0"}}));
  EXPECT_EQ(s.Block(82), (Lines{
                             "KZ_Eqn180: opMinus OUT_P.CATSITE(1, P0FLOW) IN_F.CATSITE(1, P0FLOW)",
                             "KZ_Eqn180: opMinus OUT_P.CATSITE(2, P0FLOW) IN_F.CATSITE(2, P0FLOW)",
                             "KZ_Eqn187: opMinus IN_F.CATSITE(1, P0FLOW) opTimes 1e+09 P0FLOW(1)",
                             "KZ_Eqn187: opMinus IN_F.CATSITE(2, P0FLOW) opTimes 1e+09 P0FLOW(2)",
                         }));
  EXPECT_EQ(s.Disagreement(), "");
}

// A connected stream deriving its catalyst flows, two catalyst components:
// the fractions again under their own numbers, the mass flow once per
// component, the flows divided by the scale before the mass flow.
TEST(PolymerStreamCatalystAlone, AConnectedStreamDerivesItsCatalystFlows) {
  PolymerSession s({{"Catalyst", "K1,K2"}, {"SITES", "1"}, {"CATA-ATT", "CPSFLOW,CVSFLOW"}}, {"K1", "K2", "P"});
  ASSERT_TRUE(s.SetUp({{"CATALYST_IN_STREAM", "Yes"}, {"IN_F.CONNECTED", "true"}, {"DERIVEDATTRIBUTES", "Yes"}}));
  EXPECT_EQ(s.Block(82),
            (Lines{
                "KZ_Eqn179: opMinus OUT_P.CATSCALAR(CPSFLOW) IN_F.CATSCALAR(CPSFLOW)",
                "KZ_Eqn180: opMinus OUT_P.CATSITE(1, CVSFLOW) IN_F.CATSITE(1, CVSFLOW)",
                "KZ_Eqn181: opUnaryPlus IN_F.CATSCALAR(CPSFLOW)",
                "KZ_Eqn182: opUnaryPlus IN_F.CATSITE(1, CVSFLOW)",
                "KZ_Eqn190: opMinus IN_F.CATSCALAR(CPSFLOW) opDivide opTimes CPSFRAC MAX_SITES POLSCALES(CPSFLOW)",
                "KZ_Eqn192: opMinus IN_F.CATSITE(1, CVSFLOW) opDivide opTimes CVSFRAC(1) MAX_SITES POLSCALES(CVSFLOW)",
                "KZ_Eqn194: opMinus RATE_CAT opTimes opTimes IN_F.Z(K1) IN_F.F MWC(K1)",
                "KZ_Eqn194: opMinus RATE_CAT opTimes opTimes IN_F.Z(K2) IN_F.F MWC(K2)",
                "KZ_Eqn195: opMinus opDivide opDivide CPSFLOW POLSCALES(CPSFLOW) opPlus RATE_CAT EPS "
                "IN_F.CATSCALAR(CPSFLOW)",
                "KZ_Eqn197: opMinus opDivide opDivide CVSFLOW(1) POLSCALES(CVSFLOW) opPlus RATE_CAT EPS "
                "IN_F.CATSITE(1, CVSFLOW)",
            }));
  EXPECT_EQ(s.Disagreement(), "");
}

// Each catalyst attribute of a connected inlet has its own match: only the
// unmatched ones get a zero row.
TEST(PolymerStreamCatalystAlone, OnlyUnmatchedCatalystAttributesAreZeroed) {
  PolymerSession s({{"Catalyst", "K"}, {"SITES", "2"}, {"CATA-ATT", "CPSFLOW,CDSFLOW,CVSFLOW"}}, {"K", "P"});
  ASSERT_TRUE(s.SetUp({{"CATALYST_IN_STREAM", "Yes"},
                       {"IN_F.CONNECTED", "true"},
                       {"IN_F.CATATTS", "CPSFLOW,CDSFLOW"},
                       {"IN_F.SITES", "1,2"},
                       {"IN_F.CATSITEATTS", "CVSFLOW"},
                       {"IN_F.CATSCALAR(CDSFLOW).ISMATCHED", "true"},
                       {"IN_F.CATSITE(1, CVSFLOW).ISMATCHED", "true"}}));
  EXPECT_EQ(
      RowsOf(s.Block(82), {"KZ_Eqn181", "KZ_Eqn182"}),
      (Lines{"KZ_Eqn181: opUnaryPlus IN_F.CATSCALAR(CPSFLOW)", "KZ_Eqn182: opUnaryPlus IN_F.CATSITE(2, CVSFLOW)"}));
  EXPECT_EQ(s.Disagreement(), "");
}

// A polymer stream: which groups of block 82 each inlet and switch state
// sends.
TEST(PolymerStreamAttributeTree, TheInletAndTheSwitchesChooseTheGroups) {
  struct Case {
    const char* what;
    bool sites;
    FactorySession::Settings settings;
    bool feed, derived, flows, siteFlows;  // 214, 263, 319, 340
  };
  const Case cases[] = {
      {"a feed", false, {}, true, false, false, false},
      {"a feed deriving", false, {{"DERIVEDATTRIBUTES", "Yes"}}, true, false, true, false},
      {"connected", false, {{"IN_F.CONNECTED", "true"}}, false, false, false, false},
      {"connected deriving",
       false,
       {{"IN_F.CONNECTED", "true"}, {"DERIVEDATTRIBUTES", "YES"}},
       false,
       true,
       true,
       false},
      {"a feed with sites deriving", true, {{"DERIVEDATTRIBUTES", "Yes"}}, true, false, true, true},
      {"connected with sites deriving",
       true,
       {{"IN_F.CONNECTED", "true"}, {"DERIVEDATTRIBUTES", "Yes"}},
       false,
       true,
       true,
       true},
      {"no polymer", false, {{"POLYMER_IN_STREAM", "No"}, {"DERIVEDATTRIBUTES", "Yes"}}, false, false, false, false},
  };
  for (const Case& c : cases) {
    PolymerOptions options = {{"Polymer", "P"},
                              {"Catalyst", "K"},
                              {"Segments", "A,B"},
                              {"POLY-ATT", c.sites ? kSiteAttributes : kCompositeAttributes}};
    if (c.sites) options.push_back({"SITES", "2"});
    PolymerSession s(options, {"W", "P", "K"});
    ASSERT_TRUE(s.SetUp({{"POLYMER_IN_STREAM", "Yes"}}, c.settings)) << c.what;
    const Lines runs = s.Runs(82);
    EXPECT_EQ(RunsStatement(runs, "KZ_Eqn214"), c.feed) << c.what;
    EXPECT_EQ(RunsStatement(runs, "KZ_Eqn263"), c.derived) << c.what;
    EXPECT_EQ(RunsStatement(runs, "KZ_Eqn319"), c.flows) << c.what;
    EXPECT_EQ(RunsStatement(runs, "KZ_Eqn340"), c.siteFlows) << c.what;
    EXPECT_EQ(RunsStatement(runs, "KZ_Eqn320"), c.flows && !c.sites) << c.what;
    EXPECT_EQ(RunsStatement(runs, "KZ_Eqn199"), !c.sites && std::string(c.what) != "no polymer") << c.what;
    EXPECT_EQ(s.Disagreement(), "") << c.what;
  }
}

// Every family passes from the inlet to the outlet over the elements both
// ports hold.
TEST(PolymerStreamAttributePassThrough, EachFamilyPassesOverWhatBothPortsHold) {
  PolymerSession s({{"Polymer", "P"},
                    {"Segments", "A"},
                    {"SITES", "1"},
                    {"POLY-ATT", "SZMOM,SSFLOW"},
                    {"CATA-ATT", "CPSFLOW,CVSFLOW"}});
  ASSERT_TRUE(s.SetUp({{"POLYMER_IN_STREAM", "Yes"}, {"IN_F.CONNECTED", "true"}}));
  EXPECT_EQ(RowsOf(s.Block(82), {"KZ_Eqn199", "KZ_Eqn200", "KZ_Eqn201", "KZ_Eqn202", "KZ_Eqn203", "KZ_Eqn204"}),
            (Lines{
                "KZ_Eqn201: opMinus OUT_P.POLSITE(1, SZMOM) IN_F.POLSITE(1, SZMOM)",
                "KZ_Eqn202: opMinus OUT_P.POLSITESEG(A, 1, SSFLOW) IN_F.POLSITESEG(A, 1, SSFLOW)",
                "KZ_Eqn203: opMinus OUT_P.CATSCALAR(CPSFLOW) IN_F.CATSCALAR(CPSFLOW)",
                "KZ_Eqn204: opMinus OUT_P.CATSITE(1, CVSFLOW) IN_F.CATSITE(1, CVSFLOW)",
            }));
  EXPECT_EQ(s.Disagreement(), "");
}

// A port given other sets than the stream hands it passes what it shares
// with the other port, and an element only one port holds gets no
// pass-through row.
TEST(PolymerStreamAttributePassThrough, APortGivenOtherSetsPassesWhatBothPortsHold) {
  struct Case {
    const char* what;
    FactorySession::Settings given;
    Lines rows;
  };
  const Case cases[] = {
      {"the inlet holding a moment the outlet lacks",
       {{"IN_F.ATTS", "ZMOM,SMOM"}, {"OUT_P.ATTS", "ZMOM"}},
       {"KZ_Eqn199: opMinus OUT_P.POLSCALAR(ZMOM) IN_F.POLSCALAR(ZMOM)",
        "KZ_Eqn200: opMinus OUT_P.POLSEG(A, SFLOW) IN_F.POLSEG(A, SFLOW)",
        "KZ_Eqn200: opMinus OUT_P.POLSEG(B, SFLOW) IN_F.POLSEG(B, SFLOW)", "KZ_Eqn205: opMinus OUT_P.W(10) IN_F.W(10)",
        "KZ_Eqn205: opMinus OUT_P.W(100) IN_F.W(100)"}},
      {"an outlet narrower than the stream",
       {{"OUT_P.ATTS", "ZMOM"}},
       {"KZ_Eqn199: opMinus OUT_P.POLSCALAR(ZMOM) IN_F.POLSCALAR(ZMOM)",
        "KZ_Eqn200: opMinus OUT_P.POLSEG(A, SFLOW) IN_F.POLSEG(A, SFLOW)",
        "KZ_Eqn200: opMinus OUT_P.POLSEG(B, SFLOW) IN_F.POLSEG(B, SFLOW)", "KZ_Eqn205: opMinus OUT_P.W(10) IN_F.W(10)",
        "KZ_Eqn205: opMinus OUT_P.W(100) IN_F.W(100)"}},
      {"an outlet of one segment",
       {{"OUT_P.SEGMENTS", "B"}},
       {"KZ_Eqn199: opMinus OUT_P.POLSCALAR(ZMOM) IN_F.POLSCALAR(ZMOM)",
        "KZ_Eqn199: opMinus OUT_P.POLSCALAR(SMOM) IN_F.POLSCALAR(SMOM)",
        "KZ_Eqn200: opMinus OUT_P.POLSEG(B, SFLOW) IN_F.POLSEG(B, SFLOW)", "KZ_Eqn205: opMinus OUT_P.W(10) IN_F.W(10)",
        "KZ_Eqn205: opMinus OUT_P.W(100) IN_F.W(100)"}},
      {"an outlet of one point and a moment of its own",
       {{"OUT_P.RSET", "100"}, {"OUT_P.ATTS", "ZMOM,SMOM,TMOM"}},
       {"KZ_Eqn199: opMinus OUT_P.POLSCALAR(ZMOM) IN_F.POLSCALAR(ZMOM)",
        "KZ_Eqn199: opMinus OUT_P.POLSCALAR(SMOM) IN_F.POLSCALAR(SMOM)",
        "KZ_Eqn200: opMinus OUT_P.POLSEG(A, SFLOW) IN_F.POLSEG(A, SFLOW)",
        "KZ_Eqn200: opMinus OUT_P.POLSEG(B, SFLOW) IN_F.POLSEG(B, SFLOW)",
        "KZ_Eqn205: opMinus OUT_P.W(100) IN_F.W(100)"}},
  };
  for (const Case& c : cases) {
    PolymerSession s({{"Polymer", "P"}, {"Segments", "A,B"}, {"POLY-ATT", "ZMOM,SMOM,SFLOW"}});
    ASSERT_TRUE(s.SetUp({{"POLYMER_IN_STREAM", "Yes"}, {"DISTRIBUTION", "On"}, {"RSET", "10,100"}}, c.given)) << c.what;
    EXPECT_EQ(RowsOf(s.Block(82), {"KZ_Eqn199", "KZ_Eqn200", "KZ_Eqn205"}), c.rows) << c.what;
    EXPECT_EQ(s.Disagreement(), "") << c.what;
  }
}

// An inlet given sets that lack an element a row reads of it by the
// stream's sets or by a name (a feed's attributes, the distribution's
// segment flows, the zeroth moment that decides a connected inlet's zero
// rows, the derived attributes, the sensor's moments) is refused, naming
// every element lacking, and the stream stops; one that lacks only elements
// no row reads is taken. Names are found ignoring case.
TEST(PolymerStreamAttributePassThrough, AnInletLackingAnElementARowReadsIsRefused) {
  struct Case {
    const char* what;
    FactorySession::Settings given;
    const char* lacking;  // the elements the refusal names; null where taken
  };
  const Case cases[] = {
      {"a feed lacking a segment", {{"IN_F.SEGMENTS", "A"}}, "B"},
      {"a feed lacking every segment", {{"IN_F.SEGMENTS", ""}}, "A, B"},
      {"a feed lacking the second moment", {{"IN_F.ATTS", "ZMOM"}}, "SMOM"},
      {"a feed holding its moments in other letters, and one more", {{"IN_F.ATTS", "zmom,smom,TMOM"}}, nullptr},
      {"a feed lacking a point", {{"DISTRIBUTION", "On"}, {"RSET", "10,100"}, {"IN_F.RSET", "10"}}, nullptr},
      {"a connected inlet lacking a segment", {{"IN_F.CONNECTED", "true"}, {"IN_F.SEGMENTS", "A"}}, nullptr},
      {"a connected inlet lacking a segment, the distribution on",
       {{"IN_F.CONNECTED", "true"}, {"DISTRIBUTION", "On"}, {"RSET", "10,100"}, {"IN_F.SEGMENTS", "A"}},
       "B"},
      {"a connected inlet lacking a segment, the sensor on",
       {{"IN_F.CONNECTED", "true"}, {"SENSORACTIVE", "Yes"}, {"IN_F.SEGMENTS", "A"}},
       "B"},
      {"a connected inlet lacking the second moment", {{"IN_F.CONNECTED", "true"}, {"IN_F.ATTS", "ZMOM"}}, nullptr},
      {"a connected inlet lacking the zeroth moment", {{"IN_F.CONNECTED", "true"}, {"IN_F.ATTS", "SMOM"}}, "ZMOM"},
      {"a connected inlet deriving its attributes, lacking a segment",
       {{"IN_F.CONNECTED", "true"}, {"DERIVEDATTRIBUTES", "Yes"}, {"IN_F.SEGMENTS", "A"}},
       "B"},
  };
  for (const Case& c : cases) {
    PolymerSession s({{"Polymer", "P"}, {"Segments", "A,B"}, {"POLY-ATT", "ZMOM,SMOM,SFLOW"}});
    std::string reported;
    FactorySession::Settings settings = {{"POLYMER_IN_STREAM", "Yes"}};
    settings.insert(settings.end(), c.given.begin(), c.given.end());
    EXPECT_EQ(s.SetUp(settings, reported), !c.lacking) << c.what << "\n" << reported;
    if (!c.lacking) {
      EXPECT_EQ(reported.find("a value of its own must hold"), std::string::npos) << c.what << "\n" << reported;
      EXPECT_EQ(s.Disagreement(), "") << c.what;
    } else {
      EXPECT_NE(reported.find("a value of its own must hold " + std::string(c.lacking) + ", which"), std::string::npos)
          << c.what << "\n"
          << reported;
      EXPECT_EQ(s.Names(82), Lines{}) << c.what;
    }
  }
}

// Without sites one match of the inlet's zeroth moment decides for all its
// composite and segment attributes and its distribution.
TEST(PolymerStreamInletZeroRows, TheZerothMomentDecidesForTheCompositeFamilies) {
  struct Case {
    const char* what;
    FactorySession::Settings settings;
    Lines rows;
  };
  const Lines all = {
      "KZ_Eqn206: opUnaryPlus IN_F.POLSCALAR(ZMOM)",
      "KZ_Eqn206: opUnaryPlus IN_F.POLSCALAR(SMOM)",
      "KZ_Eqn207: opUnaryPlus IN_F.POLSEG(A, SFLOW)",
      "KZ_Eqn207: opUnaryPlus IN_F.POLSEG(B, SFLOW)",
      "KZ_Eqn208: opUnaryPlus IN_F.W(10)",
      "KZ_Eqn208: opUnaryPlus IN_F.W(100)",
  };
  const Case cases[] = {
      {"unmatched", {}, all},
      {"unmatched, no distribution", {{"DISTRIBUTION", "Off"}, {"RSET", ""}}, Lines(all.begin(), all.end() - 2)},
      {"the zeroth moment matched", {{"IN_F.ATTS", "ZMOM,SMOM"}, {"IN_F.POLSCALAR(ZMOM).ISMATCHED", "true"}}, {}},
      {"another moment matched", {{"IN_F.ATTS", "ZMOM,SMOM"}, {"IN_F.POLSCALAR(SMOM).ISMATCHED", "true"}}, all},
  };
  for (const Case& c : cases) {
    PolymerSession s({{"Polymer", "P"}, {"Segments", "A,B"}, {"POLY-ATT", "ZMOM,SMOM,SFLOW"}, {"CATA-ATT", "CPSFLOW"}});
    ASSERT_TRUE(
        s.SetUp({{"POLYMER_IN_STREAM", "Yes"}, {"IN_F.CONNECTED", "true"}, {"DISTRIBUTION", "On"}, {"RSET", "10,100"}},
                c.settings))
        << c.what;
    EXPECT_EQ(RowsOf(s.Block(82), {"KZ_Eqn206", "KZ_Eqn207", "KZ_Eqn208", "KZ_Eqn211"}), c.rows) << c.what;
    EXPECT_EQ(s.Disagreement(), "") << c.what;
  }
}

// With sites site 1's zeroth moment decides for the site, site-segment and
// catalyst families and the distribution, each row once; the composite
// families get none.
TEST(PolymerStreamInletZeroRows, SiteOnesZerothMomentDecidesForTheSiteFamilies) {
  for (const char* matched : {"", "1", "2"}) {
    PolymerSession s({{"Polymer", "P"},
                      {"Segments", "A"},
                      {"SITES", "2"},
                      {"POLY-ATT", "ZMOM,SFLOW,SZMOM,SSFLOW"},
                      {"CATA-ATT", "CPSFLOW,CVSFLOW"}});
    FactorySession::Settings settings = {{"POLYMER_IN_STREAM", "Yes"}, {"IN_F.CONNECTED", "true"},
                                         {"DISTRIBUTION", "On"},       {"RSET", "10"},
                                         {"IN_F.SITES", "1,2"},        {"IN_F.SITEATTS", "SZMOM"}};
    const std::string site = matched;
    const std::string path = "IN_F.POLSITE(" + site + ", SZMOM).ISMATCHED";
    if (!site.empty()) settings.push_back({path.c_str(), "true"});
    ASSERT_TRUE(s.SetUp(settings)) << matched;
    const Lines rows = {
        "KZ_Eqn209: opUnaryPlus IN_F.POLSITE(1, SZMOM)",        "KZ_Eqn209: opUnaryPlus IN_F.POLSITE(2, SZMOM)",
        "KZ_Eqn210: opUnaryPlus IN_F.POLSITESEG(A, 1, SSFLOW)", "KZ_Eqn210: opUnaryPlus IN_F.POLSITESEG(A, 2, SSFLOW)",
        "KZ_Eqn211: opUnaryPlus IN_F.CATSCALAR(CPSFLOW)",       "KZ_Eqn212: opUnaryPlus IN_F.CATSITE(1, CVSFLOW)",
        "KZ_Eqn212: opUnaryPlus IN_F.CATSITE(2, CVSFLOW)",      "KZ_Eqn213: opUnaryPlus IN_F.W(10)",
    };
    EXPECT_EQ(RowsOf(s.Block(82), {"KZ_Eqn206", "KZ_Eqn207", "KZ_Eqn208", "KZ_Eqn209", "KZ_Eqn210", "KZ_Eqn211",
                                   "KZ_Eqn212", "KZ_Eqn213"}),
              site == "1" ? Lines{} : rows)
        << matched;
    EXPECT_EQ(s.Disagreement(), "") << matched;
  }
}

}  // namespace
