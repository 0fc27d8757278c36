// The polymer stream's attribute equations over the selections that hold
// what their rows read (a selection that lacks any is refused: the driver's
// tests, polymer_stream_routes_test.cpp): every selection states its
// equations with agreeing passes; a polymer or catalyst outside the
// component list gets no mass-flow row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/polymer_session.h"
#include "support/test_helpers.h"

namespace {

using Lines = std::vector<std::string>;
using Setting = FactorySession::Settings::value_type;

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

// Each attribute beside those the rows read whatever is selected (the
// composite zeroth moment and segment flows, with sites the site ones) and
// those a row reads or needs beside it (a second moment beside a third,
// segment flows beside a moment, and the live segment and end-segment flows
// that give the live averages beside the live second moment; with sites the
// same), none beyond those and all,
// at a feed and at a connected inlet, deriving, with the sensor on: the
// stream sets up (no row reads an element that does not exist) and the
// passes agree.
TEST(PolymerStreamAttributeSelection, AnySelectionOfWhatTheRowsReadStatesItsEquationsWithAgreeingPasses) {
  struct Family {
    const char* read;        // what the rows read whatever is selected
    const char* attributes;  // every attribute
    const char* sites;       // the option "SITES", empty for none
  };
  // An attribute and those a row reads or needs beside it.
  const std::pair<std::string, std::string> beside[] = {{"TMOM", "SMOM"},      {"LSMOM", "LSFLOW,LEFLOW"},
                                                        {"STMOM", "SSMOM"},    {"LSSMOM", "LSSFLOW"},
                                                        {"ASSMOM", "ASSFLOW"}, {"DSSMOM", "DSSFLOW"}};
  for (const Family& family :
       {Family{"ZMOM,SFLOW", kCompositeAttributes, ""}, Family{"SZMOM,SSFLOW", kSiteAttributes, "2"}}) {
    Lines selections = {family.read, family.attributes};
    const std::string all = family.attributes;
    for (size_t start = 0; start < all.size();) {
      const size_t end = std::min(all.find(',', start), all.size());
      const std::string attribute = all.substr(start, end - start);
      std::string selection = std::string(family.read) + "," + attribute;
      for (const auto& [one, other] : beside)
        if (attribute == one) selection += "," + other;
      selections.push_back(selection);
      start = end + 1;
    }
    for (const std::string& selection : selections)
      for (const char* connected : {"false", "true"}) {
        PolymerOptions options = {{"Polymer", "P"},
                                  {"Catalyst", "K"},
                                  {"Segments", "A,B"},
                                  {"POLY-ATT", selection},
                                  {"CATA-ATT", kCatalystAttributes}};
        if (*family.sites) options.push_back({"SITES", family.sites});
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
