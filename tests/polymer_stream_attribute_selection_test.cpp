// What the polymer stream's attribute equations do with a selection that
// lacks attributes its rows read: a row that would read an inlet attribute
// the stream has not selected with a scale is left out, in both passes
// alike, and the counting pass names the attributes once; a polymer or
// catalyst outside the component list gets no mass-flow row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/polymer_session.h"
#include "support/test_helpers.h"

namespace {

using Lines = std::vector<std::string>;
using Setting = FactorySession::Settings::value_type;
using Option = PolymerOptions::value_type;

// Lines of `text` that hold `part`.
Lines LinesWith(const std::string& text, const std::string& part) {
  Lines lines;
  for (size_t start = 0; start < text.size();) {
    size_t end = std::min(text.find('\n', start), text.size());
    std::string line = text.substr(start, end - start);
    if (line.find(part) != std::string::npos) lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

const char* const kReport = "Model POLYMERSTREAM: the polymer attributes ";
const char* const kLeftOut = " are not selected; the equations that read them are left out";

// Only the third moment selected: no zeroth moment, segment flows or second
// moment for the rows that read them, neither at a feed nor at a connected
// inlet with the sensor on.
TEST(PolymerStreamAttributeSelection, AThirdMomentAloneLeavesOutWhatReadsTheMissingMoments) {
  struct Case {
    const char* what;
    FactorySession::Settings settings;
    Lines runs82, runs83;
  };
  const Case cases[] = {
      {"a feed", {}, {"KZ_Eqn199", "KZ_Eqn214", "KZ_Eqn215", "KZ_Eqn222"}, {"KZ_Eqn414", "KZ_Eqn415", "KZ_Eqn416"}},
      {"connected, deriving, the sensor on",
       {{"IN_F.CONNECTED", "true"}, {"DERIVEDATTRIBUTES", "Yes"}, {"SENSORACTIVE", "Yes"}},
       {"KZ_Eqn199", "KZ_Eqn263", "KZ_Eqn265", "KZ_Eqn319", "KZ_Eqn322", "KZ_Eqn323", "KZ_Eqn327", "KZ_Eqn328"},
       {"KZ_Eqn423", "KZ_Eqn424", "KZ_Eqn425", "KZ_Eqn429"}},
  };
  for (const Case& c : cases) {
    PolymerSession s({{"Polymer", "P"}, {"Segments", "A,B"}, {"POLY-ATT", "TMOM"}});
    std::string diagnostics;
    ASSERT_TRUE(s.SetUp(JoinParts<Setting>({{{"POLYMER_IN_STREAM", "Yes"}}, c.settings}), diagnostics))
        << c.what << diagnostics;
    EXPECT_EQ(LinesWith(diagnostics, "polymer attributes"),
              Lines{"vlnexp: " + std::string(kReport) + "\"ZMOM\" in ATTS, \"SFLOW\" in SEGATTS, \"SMOM\" in ATTS" +
                    kLeftOut})
        << c.what;
    EXPECT_EQ(s.Runs(82), c.runs82) << c.what;
    EXPECT_EQ(s.Runs(83), c.runs83) << c.what;
    EXPECT_EQ(s.Disagreement(), "") << c.what;
  }
}

// Each attribute that a row reads under a test on another one: the row is
// left out without it and the report names it; the rows of the same test
// that do not read it stay.
TEST(PolymerStreamAttributeSelection, ARowThatReadsAnUnselectedAttributeIsLeftOut) {
  struct Case {
    const char* what;
    PolymerOptions options;
    FactorySession::Settings settings;
    Lines absent, present;
    std::string named;  // what the report names, empty for no report
  };
  const FactorySession::Settings connected = {{"IN_F.CONNECTED", "true"}, {"DERIVEDATTRIBUTES", "Yes"}};
  const Case cases[] = {
      {"a third moment without the second, a feed",
       {{"POLY-ATT", "ZMOM,SFLOW,TMOM"}},
       {},
       {"KZ_Eqn220", "KZ_Eqn221", "KZ_Eqn223"},
       {"KZ_Eqn216", "KZ_Eqn222"},
       "\"SMOM\" in ATTS"},
      {"a third moment without the second and a live moment without its flows, connected",
       {{"POLY-ATT", "ZMOM,SFLOW,TMOM,LSMOM"}},
       connected,
       {"KZ_Eqn268", "KZ_Eqn275"},
       {"KZ_Eqn266", "KZ_Eqn327", "KZ_Eqn328", "KZ_Eqn331"},
       "\"SMOM\" in ATTS, \"LSFLOW\" in SEGATTS"},
      {"a site third moment without the second, a feed",
       {{"SITES", "1"}, {"POLY-ATT", "SZMOM,SSFLOW,STMOM"}},
       {},
       {"KZ_Eqn243"},
       {"KZ_Eqn235", "KZ_Eqn242"},
       "\"SSMOM\" in SITEATTS"},
      {"site moments without their flows, connected",
       {{"SITES", "1"}, {"POLY-ATT", "SZMOM,SSFLOW,STMOM,LSSMOM,ASSMOM,DSSMOM"}},
       connected,
       {"KZ_Eqn287", "KZ_Eqn295", "KZ_Eqn300", "KZ_Eqn305", "KZ_Eqn362"},
       {"KZ_Eqn283", "KZ_Eqn359", "KZ_Eqn361"},
       "\"SSMOM\" in SITEATTS, \"LSSFLOW\" in SITESEGATTS, \"ASSFLOW\" in SITESEGATTS, \"DSSFLOW\" in SITESEGATTS"},
      {"the zeroth moment selected but outside the flowsheet's attribute names",
       {{"POLY-ATT", "ZMOM,SFLOW"}},
       {{"ATTSET", "SMOM"}, {"DERIVEDATTRIBUTES", "Yes"}},
       {"KZ_Eqn216", "KZ_Eqn218", "KZ_Eqn320"},
       {"KZ_Eqn217", "KZ_Eqn219", "KZ_Eqn321", "KZ_Eqn323"},
       "\"ZMOM\" in ATTS"},
      {"site flows selected but outside the flowsheet's site segment attribute names, connected",
       {{"SITES", "2"}, {"POLY-ATT", "SZMOM,SSFLOW"}},
       {{"SITESEGATTSET", "LSSFLOW"},
        {"IN_F.CONNECTED", "true"},
        {"DERIVEDATTRIBUTES", "Yes"},
        {"SENSORACTIVE", "Yes"}},
       {"KZ_Eqn283", "KZ_Eqn284", "KZ_Eqn285", "KZ_Eqn343", "KZ_Eqn348", "KZ_Eqn350", "KZ_Eqn431"},
       {"KZ_Eqn306", "KZ_Eqn341", "KZ_Eqn344", "KZ_Eqn430"},
       "\"SSFLOW\" in SITESEGATTS"},
      {"every attribute", {{"POLY-ATT", kCompositeAttributes}}, connected, {}, {"KZ_Eqn268", "KZ_Eqn275"}, ""},
  };
  for (const Case& c : cases) {
    PolymerSession s(JoinParts<Option>({{{"Polymer", "P"}, {"Segments", "A"}}, c.options}));
    std::string diagnostics;
    ASSERT_TRUE(s.SetUp(JoinParts<Setting>({{{"POLYMER_IN_STREAM", "Yes"}}, c.settings}), diagnostics))
        << c.what << diagnostics;
    const Lines runs = s.Runs(82);
    const Lines links = s.Runs(83);
    auto sent = [&](const std::string& name) {
      return std::count(runs.begin(), runs.end(), name) + std::count(links.begin(), links.end(), name);
    };
    for (const std::string& name : c.absent) EXPECT_EQ(sent(name), 0) << c.what << ": " << name;
    for (const std::string& name : c.present) EXPECT_EQ(sent(name), 1) << c.what << ": " << name;
    EXPECT_EQ(LinesWith(diagnostics, "polymer attributes"),
              c.named.empty() ? Lines{} : Lines{"vlnexp: " + std::string(kReport) + c.named + kLeftOut})
        << c.what;
    EXPECT_EQ(s.Disagreement(), "") << c.what;
  }
}

// Every attribute alone, none and all, with and without sites, at a feed and
// at a connected inlet, deriving, with the sensor on: the stream sets up (no
// row reads an element that does not exist) and the passes agree.
TEST(PolymerStreamAttributeSelection, AnySelectionStatesItsEquationsWithAgreeingPasses) {
  for (const char* attributes : {kCompositeAttributes, kSiteAttributes}) {
    const bool sites = attributes == kSiteAttributes;
    Lines selections = {"", attributes};
    std::string all = attributes;
    for (size_t start = 0; start < all.size();) {
      size_t end = std::min(all.find(',', start), all.size());
      selections.push_back(all.substr(start, end - start));
      start = end + 1;
    }
    for (const std::string& selection : selections)
      for (const char* connected : {"false", "true"}) {
        PolymerOptions options = {{"Polymer", "P"},
                                  {"Catalyst", "K"},
                                  {"Segments", "A,B"},
                                  {"POLY-ATT", selection},
                                  {"CATA-ATT", kCatalystAttributes}};
        if (sites) options.push_back({"SITES", "2"});
        PolymerSession s(options, {"W", "P", "K"});
        std::string diagnostics;
        ASSERT_TRUE(s.SetUp({{"POLYMER_IN_STREAM", "Yes"},
                             {"IN_F.CONNECTED", connected},
                             {"DERIVEDATTRIBUTES", "Yes"},
                             {"SENSORACTIVE", "Yes"},
                             {"DISTRIBUTION", "On"}},
                            diagnostics))
            << selection << " connected " << connected << diagnostics;
        EXPECT_EQ(s.Disagreement(), "") << selection << " connected " << connected;
      }
  }
}

// A polymer or catalyst that the component list does not hold has no molar
// weight or inlet fraction: the option that names it is refused as input,
// once, and the stream takes none of its names, as if it named none, the
// other option's names each with its mass-flow row.
TEST(PolymerStreamAttributeSelection, AComponentOutsideTheListIsRefusedAndGetsNoMassFlowRow) {
  struct Case {
    const char* what;
    PolymerOptions options;
    FactorySession::Settings settings;
    Lines rows;
    const char* refused;
  };
  const Case cases[] = {
      {"a polymer",
       {{"Polymer", "P,Q"}, {"POLY-ATT", "ZMOM,SFLOW"}},
       {{"POLYMER_IN_STREAM", "Yes"}},
       {},
       "option \"Polymer\" names Q, which the component list does not hold"},
      {"a catalyst of a polymer with sites",
       {{"Polymer", "P"}, {"Catalyst", "Q,K"}, {"SITES", "1"}, {"POLY-ATT", "SZMOM,SSFLOW"}},
       {{"POLYMER_IN_STREAM", "Yes"}},
       {"KZ_Eqn319: opMinus RATE_POL opTimes opTimes IN_F.Z(P) IN_F.F MWC(P)"},
       "option \"Catalyst\" names Q, which the component list does not hold"},
      {"a catalyst alone",
       {{"Catalyst", "Q"}, {"SITES", "1"}, {"CATA-ATT", "CPSFLOW"}},
       {{"CATALYST_IN_STREAM", "Yes"}},
       {},
       "option \"Catalyst\" names Q, which the component list does not hold"},
  };
  for (const Case& c : cases) {
    PolymerSession s(c.options, {"W", "P", "K"});
    std::string diagnostics;
    ASSERT_TRUE(s.SetUp(JoinParts<Setting>({{{"DERIVEDATTRIBUTES", "Yes"}}, c.settings}), diagnostics))
        << c.what << diagnostics;
    Lines rows = s.Block(82, 319, 319);
    const Lines more = s.Block(82, 340, 340);
    rows.insert(rows.end(), more.begin(), more.end());
    EXPECT_EQ(rows, c.rows) << c.what;
    EXPECT_EQ(LinesWith(diagnostics, "vlnexp:").size(), 1u) << c.what << diagnostics;
    EXPECT_NE(diagnostics.find(c.refused), std::string::npos) << c.what << diagnostics;
    EXPECT_EQ(s.Disagreement(), "") << c.what;
  }
}

}  // namespace
