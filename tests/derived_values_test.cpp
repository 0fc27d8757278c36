// A set or count that a type's statements derive, and that arrays or
// equations follow, given a value of the user's: the value is taken where
// what it builds is what the same value reached through the type's own
// inputs builds (a component-list option, a stream class, a flowsheet-wide
// set), equation for equation; otherwise it is refused in words that name
// what it is derived from, and builds what the run without it builds, or,
// where arrays would follow the set, stops the instance.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/driver_runs.h"

namespace {

// A member given a value: beside its equivalent run where it is taken, or
// beside the run without it where it is refused.
struct DerivedValueRow {
  std::string run;    // the driver's arguments without the value
  std::string value;  // the value, as --set gives it
  // Taken: the same value reached through the type's own inputs, a whole
  // run; where no input of the type's reaches the value, empty: the run
  // without it, less the rows `dropped` over elements no longer there.
  std::string equivalent;
  std::string refusal = "";               // refused: the refusal's words
  bool stops = false;                     // a refusal stops the instance: arrays would follow the set
  bool sameMembers = true;                // a taken value makes the members its equivalent makes
  std::vector<std::string> dropped = {};  // equation lines, as the transcript writes them
};

void ExpectDerivedValueRow(const DerivedValueRow& row) {
  const std::string arguments = row.run + " --set " + row.value;
  const DriverRun given = Drive(arguments);
  ExpectTheSameBuildWithoutServices(arguments, given);
  if (row.refusal.empty()) {
    const std::string& base = row.equivalent.empty() ? row.run : row.equivalent;
    const DriverRun equivalent = Drive(base);
    ASSERT_EQ(equivalent.exitCode, 0) << base << "\n" << equivalent.output;
    EXPECT_EQ(given.exitCode, 0) << arguments << "\n" << given.output;
    std::multiset<std::string> expected = TranscriptSection(equivalent.transcript, "Equations:");
    for (const std::string& line : row.dropped) {
      const auto at = expected.find("  " + line);
      ASSERT_NE(at, expected.end()) << base << " sends no " << line;
      expected.erase(at);
    }
    EXPECT_EQ(TranscriptSection(given.transcript, "Equations:"), expected) << arguments << "\nbeside\n" << base;
    if (row.sameMembers) {
      EXPECT_EQ(TranscriptSection(given.transcript, "Members:"), TranscriptSection(equivalent.transcript, "Members:"))
          << arguments << "\nbeside\n"
          << base;
    }
    return;
  }
  const DriverRun without = Drive(row.run);
  ASSERT_EQ(without.exitCode, 0) << row.run << "\n" << without.output;
  EXPECT_EQ(given.exitCode, kRefused) << arguments << "\n" << given.output;
  EXPECT_NE(given.output.find(row.refusal), std::string::npos) << arguments << "\n" << given.output;
  const bool incomplete = given.transcript.find("\nIncomplete") != std::string::npos;
  EXPECT_EQ(incomplete, row.stops) << arguments << "\n" << given.transcript;
  if (row.stops) {
    EXPECT_TRUE(TranscriptSection(given.transcript, "Equations:").empty()) << arguments << "\n" << given.transcript;
  } else {
    EXPECT_EQ(TranscriptSection(given.transcript, "Equations:"), TranscriptSection(without.transcript, "Equations:"))
        << arguments;
  }
}

// Polymer streams: of two segments whose polymer attributes the component
// list selects, one with two sites and a catalyst too, and one of two
// polymers and a catalyst among its components.
std::string PolymerOfSegments(const char* segments) {
  return "POLYMERSTREAM --set ComponentList=A,P,S1,S2 --set ComponentList.Polymer=P --set POLYMER_IN_STREAM=Yes "
         "--set ComponentList.Segments=" +
         std::string(segments) + " ";
}
const std::string kTwoSegmentPolymer = PolymerOfSegments("S1,S2");
std::string PolymerOnSites(const char* sites) {
  return "POLYMERSTREAM --set ComponentList=A,P,K,S1,S2 --set ComponentList.Polymer=P --set ComponentList.Catalyst=K "
         "--set ComponentList.Segments=S1,S2 --set POLYMER_IN_STREAM=Yes --set CATALYST_IN_STREAM=Yes "
         "--set ComponentList.POLY-ATT=ZMOM,SFLOW,SZMOM,SSFLOW,SSMOM,STMOM --set ComponentList.SITES=" +
         std::string(sites) + " ";
}
const std::string kPolymerOnSites = PolymerOnSites("2");
const std::string kTwoPolymers =
    "POLYMERSTREAM --set ComponentList=A,P,Q,K,S1,S2 --set POLYMER_IN_STREAM=Yes --set DERIVEDATTRIBUTES=Yes "
    "--set ComponentList.Segments=S1,S2 --set ComponentList.SITES=1 --set ComponentList.POLY-ATT=SZMOM,SSFLOW "
    "--set ComponentList.CATA-ATT=CPSFLOW ";

// The stream's own sets: each taken value beside the option, count or
// flowsheet-wide set that gives the same; each attribute family within its
// selection (ATTSET and the like narrow it), any name beyond it refused, as
// nothing gives that name a scale.
TEST(Driver, APolymerStreamsDerivedSetBuildsWhatItsEquivalentBuildsOrIsRefused) {
  const std::string composite = kTwoSegmentPolymer + "--set ComponentList.POLY-ATT=ZMOM,SFLOW,SMOM ";
  const std::string distributed = composite + "--set DISTRIBUTION=On ";
  const std::string catalyst = kPolymerOnSites + "--set ComponentList.CATA-ATT=CPSFLOW,P0FLOW,CIONFLOW ";
  const std::string someCatalyst = kPolymerOnSites + "--set ComponentList.CATA-ATT=CPSFLOW,P0FLOW ";
  auto beyond = [](const char* set, const char* names, const char* selection) {
    return std::string("Model POLYMERSTREAM: ") + set + " names " + names + ", which the selection " + selection +
           " does not hold\n";
  };
  const DerivedValueRow rows[] = {
      // The selections, within the component list's options.
      {composite, "POLYATTSEL=ZMOM,SFLOW", kTwoSegmentPolymer + "--set ComponentList.POLY-ATT=ZMOM,SFLOW"},
      {kTwoSegmentPolymer + "--set ComponentList.POLY-ATT=ZMOM,SFLOW", "POLYATTSEL=ZMOM,SFLOW,SMOM", "",
       "Model POLYMERSTREAM: POLYATTSEL names SMOM, which the component list's option \"POLY-ATT\" does not hold\n"},
      {catalyst, "CATATTSEL=CPSFLOW,P0FLOW", someCatalyst},
      {someCatalyst, "CATATTSEL=CPSFLOW,P0FLOW,CIONFLOW", "",
       "Model POLYMERSTREAM: CATATTSEL names CIONFLOW, which the component list's option \"CATA-ATT\" does not "
       "hold\n"},
      // The segments, the sites, the polymers and the catalysts, as their
      // options give them.
      {composite, "SEGMENTS=S1", PolymerOfSegments("S1") + "--set ComponentList.POLY-ATT=ZMOM,SFLOW,SMOM"},
      {kPolymerOnSites, "NSITES=1", PolymerOnSites("1")},
      {kPolymerOnSites, "NSITES=3", PolymerOnSites("3")},
      {kTwoPolymers + "--set ComponentList.Polymer=P,Q --set ComponentList.Catalyst=K", "POLYMER=P",
       kTwoPolymers + "--set ComponentList.Polymer=P --set ComponentList.Catalyst=K"},
      {kTwoPolymers + "--set ComponentList.Polymer=P --set ComponentList.Catalyst=Q,K", "CATALYST=K",
       kTwoPolymers + "--set ComponentList.Polymer=P --set ComponentList.Catalyst=K"},
      // The distribution's points, as the count and the upper limit give
      // them.
      {distributed + "--set NPTSMWD=3 --set UPPER=1000", "RSET=10,100",
       distributed + "--set NPTSMWD=2 --set UPPER=100"},
      // Each attribute family narrowed within its selection is the
      // flowsheet's set narrowed; a name beyond the selection has no scale.
      {composite, "ATTS=ZMOM", composite + "--set ATTSET=ZMOM"},
      {composite, "ATTS=ZMOM,SMOM,TMOM", "", beyond("ATTS", "TMOM", "POLYATTSEL"), true},
      {composite, "SEGATTS=", composite + "--set SEGATTSET=CIS-FLOW"},
      {composite, "SEGATTS=SFLOW,XFLOW", "", beyond("SEGATTS", "XFLOW", "POLYATTSEL"), true},
      {catalyst, "SITEATTS=SZMOM,SSMOM", catalyst + "--set SITEATTSET=SZMOM,SSMOM"},
      {catalyst, "SITEATTS=SZMOM,SSMOM,STMOM,SLCB", "", beyond("SITEATTS", "SLCB", "POLYATTSEL"), true},
      {catalyst, "SITESEGATTS=", catalyst + "--set SITESEGATTSET=LSSFLOW"},
      {catalyst, "SITESEGATTS=SSFLOW,LSSFLOW", "", beyond("SITESEGATTS", "LSSFLOW", "POLYATTSEL"), true},
      {catalyst, "CATATTS=", catalyst + "--set CATATTSET=CDSFLOW"},
      {someCatalyst, "CATATTS=CPSFLOW,CDSFLOW", "", beyond("CATATTS", "CDSFLOW", "CATATTSEL"), true},
      {catalyst, "CATSITEATTS=P0FLOW", catalyst + "--set CATSITEATTSET=P0FLOW"},
      {someCatalyst, "CATSITEATTS=P0FLOW,CIONFLOW", "", beyond("CATSITEATTS", "CIONFLOW", "CATATTSEL"), true},
  };
  for (const DerivedValueRow& row : rows) {
    SCOPED_TRACE(row.value);
    ExpectDerivedValueRow(row);
  }
}

// The sets a polymer stream hands its ports, given others: no input of the
// stream's gives a port a set of its own, so its rows decide. Each family
// passes over what both ports hold, and the inlet's rows over the stream's
// sets must find what they read: a value lacking it is refused, and the
// stream stops.
TEST(Driver, APolymerStreamsPortTakesTheSetsItsRowsFindTheirElementsIn) {
  const std::string composite = kTwoSegmentPolymer + "--set ComponentList.POLY-ATT=ZMOM,SFLOW,SMOM ";
  const std::string zeroth = kTwoSegmentPolymer + "--set ComponentList.POLY-ATT=ZMOM,SFLOW ";
  const std::string lacks = " is derived from ";
  const std::string catalystAlone =
      "POLYMERSTREAM --set ComponentList=A,K --set ComponentList.Catalyst=K --set ComponentList.SITES=2 "
      "--set ComponentList.CATA-ATT=CPSFLOW,P0FLOW --set CATALYST_IN_STREAM=Yes ";
  const DerivedValueRow rows[] = {
      // The inlet holding a moment the outlet lacks: one pass-through row,
      // for the moment both hold.
      {zeroth, "IN_F.ATTS=ZMOM,SMOM --set OUT_P.ATTS=ZMOM", "", "", false, false},
      {composite,
       "OUT_P.ATTS=ZMOM",
       "",
       "",
       false,
       false,
       {"\"KZ_Eqn199\", block 82: opMinus OUT_P.POLSCALAR(SMOM) IN_F.POLSCALAR(SMOM)"}},
      {composite,
       "OUT_P.SEGMENTS=S1",
       "",
       "",
       false,
       false,
       {"\"KZ_Eqn200\", block 82: opMinus OUT_P.POLSEG(S2, SFLOW) IN_F.POLSEG(S2, SFLOW)"}},
      {composite + "--set IN_F.CONNECTED=true",
       "IN_F.SEGMENTS=S1",
       "",
       "",
       false,
       false,
       {"\"KZ_Eqn200\", block 82: opMinus OUT_P.POLSEG(S2, SFLOW) IN_F.POLSEG(S2, SFLOW)",
        "\"KZ_Eqn207\", block 82: opUnaryPlus IN_F.POLSEG(S2, SFLOW)"}},
      // A feed's rows read the inlet over the stream's segments and moments.
      {composite, "IN_F.SEGMENTS=S1", "",
       "Model POLYMERSTREAM: IN_F.SEGMENTS" + lacks +
           "SEGMENTS: a value of its own must hold S2, which the equations read the arrays over it by\n",
       true},
      {composite, "IN_F.ATTS=ZMOM", "",
       "Model POLYMERSTREAM: IN_F.ATTS" + lacks +
           "ATTS: a value of its own must hold SMOM, which the equations read the arrays over it by\n",
       true},
      {kPolymerOnSites + "--set IN_F.CONNECTED=true", "IN_F.SITES=2", "",
       "Model POLYMERSTREAM: IN_F.SITES" + lacks +
           "SITES: a value of its own must hold 1, which the equations read the arrays over it by\n",
       true},
      // A stream of catalyst alone reads the inlet over the stream's
      // catalyst attributes and sites.
      {catalystAlone,
       "OUT_P.CATATTS=",
       "",
       "",
       false,
       false,
       {"\"KZ_Eqn179\", block 82: opMinus OUT_P.CATSCALAR(CPSFLOW) IN_F.CATSCALAR(CPSFLOW)"}},
      {catalystAlone, "IN_F.CATATTS=CPSFLOW,CDSFLOW", "", "", false, false},
      {catalystAlone + "--set IN_F.CONNECTED=true", "IN_F.CATATTS=", "",
       "Model POLYMERSTREAM: IN_F.CATATTS" + lacks +
           "CATATTS: a value of its own must hold CPSFLOW, which the equations read the arrays over it by\n",
       true},
      {catalystAlone, "IN_F.SITES=1", "",
       "Model POLYMERSTREAM: IN_F.SITES" + lacks +
           "SITES: a value of its own must hold 2, which the equations read the arrays over it by\n",
       true},
  };
  for (const DerivedValueRow& row : rows) {
    SCOPED_TRACE(row.value);
    ExpectDerivedValueRow(row);
  }
}

}  // namespace
