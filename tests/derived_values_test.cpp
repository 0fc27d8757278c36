// A set or count that a type's statements derive, and that arrays or
// equations follow, given a value of the user's: the value is taken where
// what it builds is what the same value reached through the type's own
// inputs builds (a component-list option, a stream class, a flowsheet-wide
// set), equation for equation; otherwise it is refused in words that name
// what it is derived from, and builds what the run without it builds, or,
// where arrays would follow the set, stops the instance. A value no input
// reaches is taken where the rows over its elements keep each element's
// equations: it builds the run without it, less the rows over the elements
// it leaves out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "support/driver_runs.h"

namespace {

// A member given a value: beside its equivalent run where it is taken, or
// beside the run without it where it is refused or no input reaches it.
struct DerivedValueRow {
  std::string run;    // the driver's arguments without the value
  std::string value;  // the value, as --set gives it
  // Taken: the same value reached through the type's own inputs, a whole
  // run. Where no input reaches the value, or the context reads nothing
  // over it, empty: the run without it is compared, whose equations the
  // rows over the elements the value adds or leaves out change by `added`
  // and `dropped` (an aggregate over the set is one line dropped and one
  // added), each element given its equations, none twice.
  std::string equivalent;
  std::string refusal = "";               // refused: the refusal's words
  bool stops = false;                     // a refusal stops the instance: arrays would follow the set
  bool sameMembers = true;                // a taken value makes the members its equivalent makes
  std::vector<std::string> added = {};    // equation lines, as the transcript writes them
  std::vector<std::string> dropped = {};  // the same
  // A taken set whose names are its equivalent's, in their order, in another
  // case: the host names the elements over it as the set does, so the builds
  // are compared ignoring case.
  bool otherCase = false;
  // Where the refusal stops a global structure the instance reads, not the
  // instance: a name the refused value holds that the run without it does
  // not, which no line of the transcript holds (the instance builds what it
  // can without the structure's arrays over the set); null where the
  // instance itself stops, and builds no equation.
  const char* refusedName = nullptr;
};

// A transcript's section, as TranscriptSection gives it; in lower case
// where `lowered`.
std::multiset<std::string> SectionLines(const std::string& transcript, const std::string& heading, bool lowered) {
  std::multiset<std::string> lines = TranscriptSection(transcript, heading);
  if (!lowered) return lines;
  std::multiset<std::string> lower;
  for (std::string line : lines) {
    std::transform(line.begin(), line.end(), line.begin(), [](unsigned char c) { return std::tolower(c); });
    lower.insert(line);
  }
  return lower;
}

// With `onAnyHost`, a refused row's run ends the same under the stand-in
// host's options.
void ExpectDerivedValueRow(const DerivedValueRow& row, bool onAnyHost = false) {
  const std::string arguments = row.run + " --set " + row.value;
  const DriverRun given = Drive(arguments);
  ExpectTheSameBuildWithoutServices(arguments, given);
  if (row.refusal.empty()) {
    const std::string& base = row.equivalent.empty() ? row.run : row.equivalent;
    const DriverRun equivalent = Drive(base);
    ASSERT_EQ(equivalent.exitCode, 0) << base << "\n" << equivalent.output;
    EXPECT_EQ(given.exitCode, 0) << arguments << "\n" << given.output;
    std::multiset<std::string> expected = SectionLines(equivalent.transcript, "Equations:", row.otherCase);
    for (const std::string& line : row.dropped) {
      const auto at = expected.find(line);
      ASSERT_NE(at, expected.end()) << base << "\nbuilds no line\n" << line;
      expected.erase(at);
    }
    expected.insert(row.added.begin(), row.added.end());
    EXPECT_EQ(SectionLines(given.transcript, "Equations:", row.otherCase), expected) << arguments << "\nbeside\n"
                                                                                     << base;
    if (row.sameMembers) {
      EXPECT_EQ(SectionLines(given.transcript, "Members:", row.otherCase),
                SectionLines(equivalent.transcript, "Members:", row.otherCase))
          << arguments << "\nbeside\n"
          << base;
    }
    return;
  }
  if (onAnyHost) ExpectTheSameOutcomeOnAnyHost(arguments, given);
  const DriverRun without = Drive(row.run);
  ASSERT_EQ(without.exitCode, 0) << row.run << "\n" << without.output;
  EXPECT_EQ(given.exitCode, kRefused) << arguments << "\n" << given.output;
  const size_t refused = given.output.find(row.refusal);
  EXPECT_NE(refused, std::string::npos) << arguments << "\n" << given.output;
  EXPECT_EQ(given.output.find(row.refusal, refused + 1), std::string::npos) << "told twice\n" << given.output;
  const bool incomplete = given.transcript.find("\nIncomplete") != std::string::npos;
  EXPECT_EQ(incomplete, row.stops) << arguments << "\n" << given.transcript;
  if (row.stops && row.refusedName) {
    EXPECT_EQ(given.transcript.find(row.refusedName), std::string::npos) << arguments << "\n" << given.transcript;
  } else if (row.stops) {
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
std::string PolymerOnSites(const char* sites, const char* attributes = "ZMOM,SFLOW,SZMOM,SSFLOW,SSMOM,STMOM") {
  return "POLYMERSTREAM --set ComponentList=A,P,K,S1,S2 --set ComponentList.Polymer=P --set ComponentList.Catalyst=K "
         "--set ComponentList.Segments=S1,S2 --set POLYMER_IN_STREAM=Yes --set CATALYST_IN_STREAM=Yes "
         "--set ComponentList.POLY-ATT=" +
         std::string(attributes) + " --set ComponentList.SITES=" + sites + " ";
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
  const std::string isomers = kTwoSegmentPolymer + "--set ComponentList.POLY-ATT=ZMOM,SFLOW,SMOM,CIS-FLOW ";
  const std::string liveSites = PolymerOnSites("2", "ZMOM,SFLOW,SZMOM,SSFLOW,LSSFLOW");
  const std::string distributed = composite + "--set DISTRIBUTION=On ";
  const std::string catalyst = kPolymerOnSites + "--set ComponentList.CATA-ATT=CPSFLOW,P0FLOW,CIONFLOW ";
  const std::string someCatalyst = kPolymerOnSites + "--set ComponentList.CATA-ATT=CPSFLOW,P0FLOW ";
  auto beyond = [](const char* set, const char* names, const char* selection) {
    return std::string("Model POLYMERSTREAM: ") + set + " names " + names + ", which the selection " + selection +
           " does not hold\n";
  };
  const std::string noPoints =
      "Model POLYMERSTREAM: RSET is derived from RARRAY, which holds no point unless DISTRIBUTION is On and "
      "POLYMER_IN_STREAM Yes: it takes no value of its own\n";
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
      // them; a stream without a distribution, switched off or carrying no
      // polymer, holds none, and no row would give a point its value.
      {distributed + "--set NPTSMWD=3 --set UPPER=1000", "RSET=10,100",
       distributed + "--set NPTSMWD=2 --set UPPER=100"},
      {composite, "RSET=10", "", noPoints, true},
      {"POLYMERSTREAM --set ComponentList=A,B --set DISTRIBUTION=On", "RSET=1,10", "", noPoints, true},
      {"POLYMERSTREAM --set ComponentList=A,B", "RSET=1", "", noPoints, true},
      // Each attribute family narrowed within its selection is the
      // flowsheet's set narrowed; a name beyond the selection has no scale.
      {composite, "ATTS=ZMOM", composite + "--set ATTSET=ZMOM"},
      {composite, "ATTS=ZMOM,SMOM,TMOM", "", beyond("ATTS", "TMOM", "POLYATTSEL"), true},
      {isomers, "SEGATTS=SFLOW", isomers + "--set SEGATTSET=SFLOW"},
      {composite, "SEGATTS=SFLOW,XFLOW", "", beyond("SEGATTS", "XFLOW", "POLYATTSEL"), true},
      {catalyst, "SITEATTS=SZMOM,SSMOM", catalyst + "--set SITEATTSET=SZMOM,SSMOM"},
      {catalyst, "SITEATTS=SZMOM,SSMOM,STMOM,SLCB", "", beyond("SITEATTS", "SLCB", "POLYATTSEL"), true},
      {liveSites, "SITESEGATTS=SSFLOW", liveSites + "--set SITESEGATTSET=SSFLOW"},
      {catalyst, "SITESEGATTS=SSFLOW,LSSFLOW", "", beyond("SITESEGATTS", "LSSFLOW", "POLYATTSEL"), true},
      {catalyst, "CATATTS=", catalyst + "--set CATATTSET=CDSFLOW"},
      {someCatalyst, "CATATTS=CPSFLOW,CDSFLOW", "", beyond("CATATTS", "CDSFLOW", "CATATTSEL"), true},
      {catalyst, "CATSITEATTS=P0FLOW", catalyst + "--set CATSITEATTSET=P0FLOW"},
      {someCatalyst, "CATSITEATTS=P0FLOW,CIONFLOW", "", beyond("CATSITEATTS", "CIONFLOW", "CATATTSEL"), true},
  };
  for (const DerivedValueRow& row : rows) {
    SCOPED_TRACE(row.value);
    ExpectDerivedValueRow(row, true);
  }
}

// A stream carrying polymer reads of its inlet the composite zeroth moment
// and segment flows, with sites the site ones, and a second moment or
// segment flow where another attribute is selected beside it. A family
// narrowed within its selection keeps each of these that the selection
// gives, or is refused, and the stream stops as arrays follow it; where
// nothing reads them (the other kind of polymer, with sites or without, or
// a stream without polymer) the narrowing is taken.
TEST(Driver, APolymerStreamsFamilyKeepsTheAttributesItsRowsRead) {
  const std::string composite = kTwoSegmentPolymer + "--set ComponentList.POLY-ATT=ZMOM,SFLOW,SMOM ";
  const std::string thirdMoment = kTwoSegmentPolymer + "--set ComponentList.POLY-ATT=ZMOM,SFLOW,SMOM,TMOM ";
  const std::string live = kTwoSegmentPolymer + "--set ComponentList.POLY-ATT=ZMOM,SFLOW,LSMOM,LSFLOW,LEFLOW ";
  const std::string withoutPolymer =
      "POLYMERSTREAM --set ComponentList=A,P,S1,S2 --set ComponentList.Polymer=P --set ComponentList.Segments=S1,S2 "
      "--set ComponentList.POLY-ATT=ZMOM,SFLOW,SMOM ";
  const std::string noSites = PolymerOnSites("", "ZMOM,SFLOW,SZMOM,SSFLOW");
  // What the family lacks, each name with the statements that read it.
  auto lacks = [](const char* family, const char* reads) {
    return std::string("Model POLYMERSTREAM: ") + family + " lacks " + reads +
           "; the selection POLYATTSEL holds each\n";
  };
  const std::string derivedAtInlet = "--set IN_F.CONNECTED=true --set DERIVEDATTRIBUTES=Yes";
  const DerivedValueRow rows[] = {
      // Without sites: a feed reads them, a connected inlet its zeroth
      // moment alone, in the test of its match.
      {composite, "ATTS=SMOM", "", lacks("ATTS", "ZMOM, which KZ_Eqn216 and KZ_Eqn218 read"), true},
      {composite, "SEGATTS=", "", lacks("SEGATTS", "SFLOW, which KZ_Eqn217 and KZ_Eqn219 read"), true},
      {composite + "--set IN_F.CONNECTED=true", "ATTS=SMOM", "",
       lacks("ATTS", "ZMOM, which the match test of KZ_Eqn206 to KZ_Eqn208 reads"), true},
      {composite + "--set IN_F.CONNECTED=true", "SEGATTS=", composite + "--set IN_F.CONNECTED=true --set SEGATTSET="},
      // A moment read beside another: kept where the other is.
      {thirdMoment, "ATTS=ZMOM,TMOM", "", lacks("ATTS", "SMOM, which KZ_Eqn223 reads"), true},
      {thirdMoment, "ATTS=TMOM", "",
       lacks("ATTS", "ZMOM, which KZ_Eqn216 and KZ_Eqn218 read; SMOM, which KZ_Eqn223 reads"), true},
      {thirdMoment, "ATTS=ZMOM", thirdMoment + "--set ATTSET=ZMOM"},
      // The live segments: read beside the live second moment where the
      // attributes are derived at a connected inlet, not at a feed; needed
      // with the live end segments by the rows that give the live segment
      // weight and number degree, which the live second moment's rows read.
      {live, "SEGATTS=", "", lacks("SEGATTS", "SFLOW, which KZ_Eqn217 and KZ_Eqn219 read"), true},
      {live, "SEGATTS=SFLOW", live + "--set SEGATTSET=SFLOW"},
      {live + derivedAtInlet, "SEGATTS=SFLOW", "",
       lacks("SEGATTS",
             "LSFLOW, which KZ_Eqn275 reads and KZ_Eqn334 needs to give LMWSEG, which KZ_Eqn332 reads, and "
             "KZ_Eqn271 to give LDPN, which KZ_Eqn333 reads; LEFLOW, which KZ_Eqn334 needs to give LMWSEG, which "
             "KZ_Eqn332 reads, and KZ_Eqn271 to give LDPN, which KZ_Eqn333 reads"),
       true},
      {live + derivedAtInlet, "SEGATTS=SFLOW,LSFLOW", "",
       lacks("SEGATTS",
             "LEFLOW, which KZ_Eqn334 needs to give LMWSEG, which KZ_Eqn332 reads, and KZ_Eqn271 to give LDPN, "
             "which KZ_Eqn333 reads"),
       true},
      {live, "ATTS=ZMOM --set SEGATTS=SFLOW", live + "--set ATTSET=ZMOM --set SEGATTSET=SFLOW"},
      // With two sites.
      {kPolymerOnSites, "SITEATTS=SSMOM,STMOM", "", lacks("SITEATTS", "SZMOM, which KZ_Eqn235 and KZ_Eqn236 read"),
       true},
      {kPolymerOnSites, "SITESEGATTS=", "", lacks("SITESEGATTS", "SSFLOW, which KZ_Eqn237 and KZ_Eqn238 read"), true},
      {kPolymerOnSites, "SITEATTS=STMOM", "",
       lacks("SITEATTS", "SZMOM, which KZ_Eqn235 and KZ_Eqn236 read; SSMOM, which KZ_Eqn243 reads"), true},
      // Families no row reads.
      {kPolymerOnSites, "ATTS= --set SEGATTS=", kPolymerOnSites + "--set ATTSET=SMOM --set SEGATTSET=XFLOW"},
      {noSites, "SITEATTS= --set SITESEGATTS=", noSites + "--set SITEATTSET=SSMOM --set SITESEGATTSET=LSSFLOW"},
      {withoutPolymer, "ATTS=SMOM --set SEGATTS=", withoutPolymer + "--set ATTSET=SMOM --set SEGATTSET=XFLOW"},
  };
  for (const DerivedValueRow& row : rows) {
    SCOPED_TRACE(row.value);
    ExpectDerivedValueRow(row, true);
  }
}

// A site count of the user's that gives a stream carrying polymer sites
// whose attributes the selection lacks (the zeroth moment and segment flows,
// a second moment beside a third, what a flowsheet-wide set leaves out of
// the option) is refused in words that name the count the option gives and
// the statements that read what it lacks: the stream builds what it builds
// without it, on the option's count, and says so in one line. The option's own count, one
// whose sites the selection serves, and a stream without polymer take it.
// (Where the option's own count gives such sites, the option is refused
// too: polymer_stream_routes_test.cpp.)
TEST(Driver, APolymerStreamsSiteCountGivesNoSitesWhoseAttributesTheSelectionLacks) {
  const std::string composite = kTwoSegmentPolymer + "--set ComponentList.POLY-ATT=ZMOM,SFLOW,SMOM ";
  const std::string oneSite = PolymerOnSites("1", "ZMOM,SFLOW,SZMOM,SSFLOW");
  const std::string withoutPolymer =
      "POLYMERSTREAM --set ComponentList=A,P,S1,S2 --set ComponentList.Polymer=P --set ComponentList.Segments=S1,S2 "
      "--set ComponentList.POLY-ATT=ZMOM,SFLOW,SMOM ";
  struct Case {
    std::string run;         // without the count
    const char* count;       // as --set gives it
    const char* lacking;     // what the refusal names, with the statements that read it; null where taken
    std::string equivalent;  // taken: the same count given by the option
  };
  const char* const feedAtSites =
      "SZMOM, which KZ_Eqn235 and KZ_Eqn236 read; SSFLOW, which KZ_Eqn237 and KZ_Eqn238 read";
  const Case cases[] = {
      {composite, "1", feedAtSites},
      {composite, "2", feedAtSites},
      {composite + "--set IN_F.CONNECTED=true --set DERIVEDATTRIBUTES=Yes --set SENSORACTIVE=Yes ", "2",
       "SZMOM, which the match test of KZ_Eqn209 to KZ_Eqn213, KZ_Eqn283, KZ_Eqn341, KZ_Eqn348 and KZ_Eqn430 read; "
       "SSFLOW, which KZ_Eqn283, KZ_Eqn284, KZ_Eqn285, KZ_Eqn343, KZ_Eqn348, KZ_Eqn350 and KZ_Eqn431 read"},
      {PolymerOnSites("", "ZMOM,SFLOW,SZMOM,SSFLOW,STMOM"), "2", "SSMOM, which KZ_Eqn243 reads"},
      // The sites' families as the flowsheet-wide sets narrow the option.
      {kTwoSegmentPolymer + "--set ComponentList.POLY-ATT=ZMOM,SFLOW,SZMOM,SSFLOW --set SITEATTSET=SSMOM ", "1",
       "SZMOM, which KZ_Eqn235 and KZ_Eqn236 read"},
      {oneSite, "1", nullptr, oneSite},
      {oneSite, "3", nullptr, PolymerOnSites("3", "ZMOM,SFLOW,SZMOM,SSFLOW")},
      {PolymerOnSites(""), "2", nullptr, PolymerOnSites("2")},
      {withoutPolymer, "2", nullptr, withoutPolymer + "--set ComponentList.SITES=2"},
  };
  for (const Case& c : cases) {
    const std::string value = std::string("NSITES=") + c.count;
    SCOPED_TRACE(c.run + value);
    if (!c.lacking) {
      ExpectDerivedValueRow({c.run, value, c.equivalent});
      continue;
    }
    const std::string arguments = c.run + " --set " + value;
    const DriverRun without = Drive(c.run);
    const DriverRun given = Drive(arguments);
    ExpectTheSameBuildWithoutServices(arguments, given);
    ExpectTheSameOutcomeOnAnyHost(arguments, given);
    ASSERT_EQ(without.exitCode, 0) << c.run << "\n" << without.output;
    EXPECT_EQ(given.exitCode, kRefused) << arguments << "\n" << given.output;
    EXPECT_EQ(given.output, std::string("vlnexp: Model POLYMERSTREAM: NSITES is ") + c.count +
                                ", which gives the polymer sites, where the component list's option \"SITES\" gives "
                                "0, but the attribute selection lacks " +
                                c.lacking + "\n" + without.output);
    EXPECT_EQ(given.transcript, without.transcript);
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
  const std::string numbered =
      "POLYMERSTREAM --set ComponentList=A,P,1,01 --set ComponentList.Polymer=P --set POLYMER_IN_STREAM=Yes "
      "--set ComponentList.Segments=1,01 --set ComponentList.POLY-ATT=ZMOM,SFLOW ";
  const std::string lacks = " is derived from ";
  const std::string catalystAlone =
      "POLYMERSTREAM --set ComponentList=A,K --set ComponentList.Catalyst=K --set ComponentList.SITES=2 "
      "--set ComponentList.CATA-ATT=CPSFLOW,P0FLOW --set CATALYST_IN_STREAM=Yes ";
  const DerivedValueRow rows[] = {
      // The inlet holding a moment the outlet lacks: one pass-through row,
      // for the moment both hold.
      {.run = zeroth, .value = "IN_F.ATTS=ZMOM,SMOM --set OUT_P.ATTS=ZMOM", .sameMembers = false},
      {.run = composite,
       .value = "OUT_P.ATTS=ZMOM",
       .sameMembers = false,
       .dropped = {"  \"KZ_Eqn199\", block 82: opMinus OUT_P.POLSCALAR(SMOM) IN_F.POLSCALAR(SMOM)"}},
      {.run = composite,
       .value = "OUT_P.SEGMENTS=S1",
       .sameMembers = false,
       .dropped = {"  \"KZ_Eqn200\", block 82: opMinus OUT_P.POLSEG(S2, SFLOW) IN_F.POLSEG(S2, SFLOW)"}},
      {.run = composite + "--set IN_F.CONNECTED=true",
       .value = "IN_F.SEGMENTS=S1",
       .sameMembers = false,
       .dropped = {"  \"KZ_Eqn200\", block 82: opMinus OUT_P.POLSEG(S2, SFLOW) IN_F.POLSEG(S2, SFLOW)",
                   "  \"KZ_Eqn207\", block 82: opUnaryPlus IN_F.POLSEG(S2, SFLOW)"}},
      // A feed's rows read the inlet over the stream's segments and moments.
      {composite, "IN_F.SEGMENTS=S1", "",
       "Model POLYMERSTREAM: IN_F.SEGMENTS" + lacks +
           "SEGMENTS: a value of its own must hold S2, which the equations read the arrays over it by\n",
       true},
      // Segments named as numbers are names: 1 is not 01.
      {numbered, "IN_F.SEGMENTS=1", "",
       "Model POLYMERSTREAM: IN_F.SEGMENTS" + lacks +
           "SEGMENTS: a value of its own must hold 01, which the equations read the arrays over it by\n",
       true},
      {composite, "IN_F.ATTS=ZMOM", "",
       "Model POLYMERSTREAM: IN_F.ATTS" + lacks +
           "ATTS: a value of its own must hold SMOM, which the equations read the arrays over it by\n",
       true},
      {kPolymerOnSites + "--set IN_F.CONNECTED=true", "IN_F.SITES=2", "",
       "Model POLYMERSTREAM: IN_F.SITES" + lacks +
           "SITES: a value of its own must hold 1, which the equations read the arrays over it by\n",
       true},
      // Each element lacking is named, in the order the rows first read it
      // (numbers ascending).
      {composite, "IN_F.ATTS=", "",
       "Model POLYMERSTREAM: IN_F.ATTS" + lacks +
           "ATTS: a value of its own must hold ZMOM, SMOM, which the equations read the arrays over it by\n",
       true},
      {PolymerOnSites("3"), "IN_F.SITES=2", "",
       "Model POLYMERSTREAM: IN_F.SITES" + lacks +
           "SITES: a value of its own must hold 1, 3, which the equations read the arrays over it by\n",
       true},
      // With the sensor on, a connected inlet's moments are read over the
      // stream's segments and sites.
      {composite + "--set IN_F.CONNECTED=true --set SENSORACTIVE=Yes", "IN_F.SEGMENTS=S1", "",
       "Model POLYMERSTREAM: IN_F.SEGMENTS" + lacks +
           "SEGMENTS: a value of its own must hold S2, which the equations read the arrays over it by\n",
       true},
      {kPolymerOnSites + "--set IN_F.CONNECTED=true --set SENSORACTIVE=Yes", "IN_F.SITES=1", "",
       "Model POLYMERSTREAM: IN_F.SITES" + lacks +
           "SITES: a value of its own must hold 2, which the equations read the arrays over it by\n",
       true},
      // A stream of catalyst alone reads the inlet over the stream's
      // catalyst attributes and sites.
      {.run = catalystAlone,
       .value = "OUT_P.CATATTS=",
       .sameMembers = false,
       .dropped = {"  \"KZ_Eqn179\", block 82: opMinus OUT_P.CATSCALAR(CPSFLOW) IN_F.CATSCALAR(CPSFLOW)"}},
      {.run = catalystAlone, .value = "IN_F.CATATTS=CPSFLOW,CDSFLOW", .sameMembers = false},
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
    ExpectDerivedValueRow(row, true);
  }
}

// The components each phase of a stream may hold: the component list where
// VALIDPHASES holds the phase at an open inlet, else none. No input narrows
// them, so the rows decide: the links of the phase sub-model run over the
// set, and a value within what the statements give leaves out the links of
// the components it leaves out, each fraction it keeps linked; one naming
// another component would keep that fraction without a link, and is
// refused, the stream stopping as the fractions follow the set. No row reads
// a material stream's solid components.
TEST(Driver, AStreamsPhaseComponentsAreTakenWithinWhatItsPhasesGive) {
  const std::string material = "MATERIALSTREAM --set ComponentList=A,B ";
  const std::string polymer = "POLYMERSTREAM --set ComponentList=A,B ";
  const std::string outside = " names A, which the set VALIDPHASES and an open inlet give the phase does not hold\n";
  const DerivedValueRow rows[] = {
      {.run = material,
       .value = "VCOMPS=A",
       .sameMembers = false,
       .dropped = {"  \"KZ_Eqn44\", block 44: opMinus PFLASH2(1).Y(B) Y(B)"}},
      {.run = material,
       .value = "LCOMPS=",
       .sameMembers = false,
       .dropped = {"  \"KZ_Eqn43\", block 43: opMinus PFLASH2(1).X(A) X(A)",
                   "  \"KZ_Eqn43\", block 43: opMinus PFLASH2(1).X(B) X(B)"}},
      {.run = material + "--set VALIDPHASES=Vapor-Liquid-Liquid",
       .value = "L2COMPS=B",
       .sameMembers = false,
       .dropped = {"  \"KZ_Eqn89\", block 89: opMinus PFLASH3(1).X2(A) X2(A)"}},
      {.run = material + "--set VALIDPHASES=Liquid-Only",
       .value = "VCOMPS=A",
       .refusal = "Model MATERIALSTREAM: VCOMPS" + outside,
       .stops = true},
      {.run = material, .value = "L1COMPS=A", .refusal = "Model MATERIALSTREAM: L1COMPS" + outside, .stops = true},
      {.run = material + "--set IN_F.CONNECTED=true",
       .value = "LCOMPS=A",
       .refusal = "Model MATERIALSTREAM: LCOMPS" + outside,
       .stops = true},
      {.run = material, .value = "SCOMPS=A", .sameMembers = false},
      {.run = polymer,
       .value = "VCOMPS=A",
       .sameMembers = false,
       .dropped = {"  \"KZ_Eqn27\", block 27: opMinus PFLASH2(1).Y(B) Y(B)"}},
      {.run = polymer + "--set IN_F.CONNECTED=true",
       .value = "VCOMPS=A",
       .refusal = "Model POLYMERSTREAM: VCOMPS" + outside,
       .stops = true},
      {.run = polymer + "--set VALIDPHASES=Vapor-Only",
       .value = "L2COMPS=A",
       .refusal = "Model POLYMERSTREAM: L2COMPS" + outside,
       .stops = true},
  };
  for (const DerivedValueRow& row : rows) {
    SCOPED_TRACE(row.run + "--set " + row.value);
    ExpectDerivedValueRow(row);
  }
}

// A stream of both kinds of solid substreams, the flowsheet's lists NC1 and
// CI1 defined; its class follows.
const std::string kSolidsOfClass =
    "--list NC1=COAL --list CI1=SAND MATERIALSTREAM --set ComponentList=A,B --set SOLIDSPRESENT=Yes "
    "--set STREAMCLASS=";

// A kind's substreams are {1} where the class holds the kind, and none
// otherwise: the calls give substream 1 alone its enthalpy. Leaving a kind
// out is the class without it; another substream, or one without a list,
// is refused. A kind's size-distribution switch is the class with or
// without the distribution, or the flowsheet's interval count of 0.
TEST(Driver, ASolidsStreamsDerivedSetBuildsWhatItsEquivalentBuildsOrIsRefused) {
  const std::string nc =
      "Model MATERIALSTREAM: NCSOLID is derived from SOLIDSPRESENT, STREAMCLASS and NCSOLIDS: it takes no value of "
      "its own\n";
  const std::string ci =
      "Model MATERIALSTREAM: CISOLID is derived from SOLIDSPRESENT, STREAMCLASS and CISOLIDS: it takes no value of "
      "its own\n";
  const DerivedValueRow rows[] = {
      {kSolidsOfClass + "MCINCPSD", "NCSOLID=1", kSolidsOfClass + "MCINCPSD"},
      {kSolidsOfClass + "MCINCPSD", "NCSOLID=", kSolidsOfClass + "MIXCIPSD"},
      // Substream 2 would keep its volume and copies, but not its enthalpy.
      {kSolidsOfClass + "MCINCPSD", "NCSOLID=1,2", "", nc},
      {kSolidsOfClass + "MCINCPSD", "NCSOLID=99", "", nc},
      {kSolidsOfClass + "MIXCIPSD", "NCSOLID=1", "", nc},  // no list names its components
      {"MATERIALSTREAM --set ComponentList=A,B", "NCSOLID=1", "", nc},
      {kSolidsOfClass + "MCINCPSD", "CISOLID=1", kSolidsOfClass + "MCINCPSD"},
      {kSolidsOfClass + "MCINCPSD", "CISOLID=", kSolidsOfClass + "MIXNCPSD"},
      {kSolidsOfClass + "MCINCPSD", "CISOLID=1,2", "", ci},
      {kSolidsOfClass + "MCINCPSD", "CISOLID=99", "", ci},
      {kSolidsOfClass + "MIXNCPSD", "CISOLID=1", "", ci},
      {kSolidsOfClass + "MIXNC", "PSDNC=1", kSolidsOfClass + "MIXNCPSD"},
      {kSolidsOfClass + "MIXNCPSD", "PSDNC=0", kSolidsOfClass + "MIXNC"},
      {kSolidsOfClass + "MCINCPSD", "PSDNC=0", kSolidsOfClass + "MCINCPSD --set NINTERVALSNC=0"},
      {kSolidsOfClass + "MIXCISLD", "PSDNC=1", kSolidsOfClass + "MIXCISLD"},  // no NC substream to have it
      {kSolidsOfClass + "MCINCPSD", "PSDNC=2", "", "Model MATERIALSTREAM: PSDNC is 2, above its upper bound 1\n"},
      {kSolidsOfClass + "MIXCISLD", "PSDCI=1", kSolidsOfClass + "MIXCIPSD"},
      {kSolidsOfClass + "MIXCIPSD", "PSDCI=0", kSolidsOfClass + "MIXCISLD"},
      {kSolidsOfClass + "MCINCPSD", "PSDCI=0", kSolidsOfClass + "MCINCPSD --set NINTERVALSCI=0"},
      {kSolidsOfClass + "MIXNC", "PSDCI=1", kSolidsOfClass + "MIXNC"},
      {kSolidsOfClass + "MCINCPSD", "PSDCI=-1", "", "Model MATERIALSTREAM: PSDCI is -1, below its lower bound 0\n"},
  };
  for (const DerivedValueRow& row : rows) {
    SCOPED_TRACE(row.run + " --set " + row.value);
    ExpectDerivedValueRow(row);
  }
}

// A configuration E1 of one power-law reaction R1 of class 1, A -> B in the
// vapour (its product given apart, `kProductOfR1`), whose driving force is A's
// mole fraction, over `components`; its base part alone, as the base
// configuration takes it, in `BaseOfR1`.
std::string BaseOfR1(const std::string& type, const std::string& components) {
  return "--structure E1=" + type + " --set E1.ComponentList=" + components +
         " --set E1.RXNSET=R1 --set E1.NCLS=1 --set 'E1.ACTIVECLS(1)=PowerLaw' --set 'E1.RXNCLS(R1,1)=1' "
         "--set 'E1.RXNLIST(1)=R1' --set E1.NCONCTYPE=1 --set 'E1.ACTIVECONCTYPE(1,1)=Vapor' "
         "--set 'E1.ACTIVECONCTYPE(1,2)=Mole fraction' --set 'E1.CLSCONCTYPE(1)=1' --set 'E1.RXNCONCTYPE(R1)=1' "
         "--set 'E1.CSTOICH(Vapor,A).ACTIVERXN=R1' --set 'E1.CSTOICH(Vapor,A).COEF(R1)=-1' "
         "--set 'E1.CSTOICH(Vapor,B).ACTIVERXN=R1' --set 'E1.CSTOICH(Vapor,B).COEF(R1)=1' ";
}
std::string ConfigurationOfR1(const std::string& components = "A,B") {
  return BaseOfR1("ZOVRXNCFG", components) +
         "--set 'E1.RXNPARAM(R1).PHASE=Vapor' --set 'E1.RXNPARAM(R1).ACTIVECOMPS=A' "
         "--set 'E1.RXNPARAM(R1).REACTANTS=A' ";
}
const std::string kProductOfR1 = "--set 'E1.RXNPARAM(R1).PRODUCTS=B' ";
const std::string kR1Reversible = "--set 'E1.RXNPARAM(R1).REVERSIBLE=Yes' ";
const std::string kE1WithoutHeats = "--set E1.CALCHEATOFREACTION=No ";
// C in the stoichiometry of R1, of coefficient 0.
const std::string kCInR1 = "--set 'E1.CSTOICH(Vapor,C).ACTIVERXN=R1' --set 'E1.CSTOICH(Vapor,C).COEF(R1)=0' ";
// The contexts that read the configuration, over `components`: the
// heat-of-reaction model, R1's power-law rate law, the single-point rate
// model (its configuration model with the heat-of-reaction model, its
// reaction model with R1's dispatch and rate law), and the rate model
// whose sub-models read the base configuration alone.
std::string HeatOfReactionOverE1(const std::string& components = "A,B") {
  return "CALCDHRXN --set ComponentList=" + components + " --set IRXNCFG=E1 ";
}
std::string RateLawOfR1(const std::string& components = "A,B") {
  return "POWERLAWRXNRATE --set ComponentList=" + components + " --set IRXNCFG=E1 --set PARENT.IRXN=R1 ";
}
std::string RateModelOverE1(const std::string& components = "A,B") {
  return "ZOVRXNRATE --set ComponentList=" + components + " --set IRXNCFG=E1 ";
}
const std::string kRateModelOverTheBaseOfE1 = "ZOVRXNRATECUSTOM --set ComponentList=A,B --set IRXNCFG=E1 ";
// A configuration E1 of two power-law reactions of class 1 in two phases:
// R1, A -> B in the vapour, and R2, B -> A in the liquid, each driven by
// its reactant's mole fraction in its phase.
const std::string kR1AndR2InTwoPhases =
    "--structure E1=ZOVRXNCFG --set E1.ComponentList=A,B --set E1.RXNSET=R1,R2 --set E1.NCLS=1 "
    "--set 'E1.ACTIVECLS(1)=PowerLaw' --set 'E1.RXNCLS(R1,1)=1' --set 'E1.RXNCLS(R2,1)=1' --set 'E1.RXNLIST(1)=R1' "
    "--set 'E1.RXNLIST(2)=R2' --set E1.NCONCTYPE=2 --set 'E1.ACTIVECONCTYPE(1,1)=Vapor' "
    "--set 'E1.ACTIVECONCTYPE(1,2)=Mole fraction' --set 'E1.ACTIVECONCTYPE(2,1)=Liquid' "
    "--set 'E1.ACTIVECONCTYPE(2,2)=Mole fraction' --set 'E1.CLSCONCTYPE(1)=1' --set 'E1.RXNCONCTYPE(R1)=1' "
    "--set 'E1.RXNCONCTYPE(R2)=2' --set 'E1.CSTOICH(Vapor,A).ACTIVERXN=R1' --set 'E1.CSTOICH(Vapor,A).COEF(R1)=-1' "
    "--set 'E1.CSTOICH(Vapor,B).ACTIVERXN=R1' --set 'E1.CSTOICH(Vapor,B).COEF(R1)=1' "
    "--set 'E1.CSTOICH(Liquid,B).ACTIVERXN=R2' --set 'E1.CSTOICH(Liquid,B).COEF(R2)=-1' "
    "--set 'E1.CSTOICH(Liquid,A).ACTIVERXN=R2' --set 'E1.CSTOICH(Liquid,A).COEF(R2)=1' "
    "--set 'E1.RXNPARAM(R1).PHASE=Vapor' --set 'E1.RXNPARAM(R1).ACTIVECOMPS=A' --set 'E1.RXNPARAM(R1).REACTANTS=A' "
    "--set 'E1.RXNPARAM(R1).PRODUCTS=B' --set 'E1.RXNPARAM(R2).PHASE=Liquid' --set 'E1.RXNPARAM(R2).ACTIVECOMPS=B' "
    "--set 'E1.RXNPARAM(R2).REACTANTS=B' --set 'E1.RXNPARAM(R2).PRODUCTS=A' ";

// A reaction configuration's sets that its statements derive, and that the
// models over it read, given a value of the user's.
// - ACTIVEPHASE (ordinal 8: the phases of the reactions) indexes
//   the stoichiometry, where every reader finds a reaction's coefficients
//   under the reaction's phase. A value holding each reaction's phase, in
//   any case (the elements over it are named in its case), is taken, and so
//   is one holding another phase too: the base configuration takes the same
//   value as its own input, and a rate model whose sub-models read the base
//   alone builds the same over either; no input of a ZOVRXNCFG reaches it
//   without another reaction, and there the rows over the active phases give
//   the other phase, which no reaction takes place in, its correction of 0,
//   its holdup of 1, its molar weight, its generation rates and its
//   correction to the duty, each once, and the duty's sum over the phases
//   takes it in. A value leaving out a reaction's phase, the first's, a
//   later one's or several, is refused; CSTOICH follows ACTIVEPHASE as the
//   host keeps it, so the configuration stops.
// - RXNCOMPS (ordinals 5 to 7: REACTANTS, PRODUCTS, ACTIVECOMPS and
//   ACTIVECOMPSREV) only decides, in the reaction's dispatch, whether every
//   component of the reaction is in the model's list (the dispatch's
//   ordinals 7 and 8): a value of the user's builds what the same set reached
//   through those inputs builds, the reaction switched off where a component
//   of it is missing and on where every one is.
// - ACTIVECOMPSREV of a reversible reaction (the record's ordinal 25:
//   REACTANTS, PRODUCTS and ACTIVECOMPS; a reaction not reversible takes it as
//   its input) is what the reverse driving force runs over: a value of the
//   user's builds what the same set reached through the reaction's reactants
//   and products builds, in the rate law and in the rate model.
// The heat-of-reaction model reads neither RXNCOMPS nor ACTIVECOMPSREV.
TEST(Driver, AReactionConfigurationsDerivedSetBuildsWhatItsEquivalentBuildsOrIsRefused) {
  const std::string leavesOut =
      "E1: ACTIVEPHASE is derived from the PHASE of each reaction: a value of its own must hold every one of them, "
      "and leaves out Vapor\n";
  const std::string twoPhasesAlone =
      "ZOVRXNCFG --set ComponentList=A,B --set RXNSET=R1,R2 --set 'RXNPARAM(R1).PHASE=Vapor' "
      "--set 'RXNPARAM(R2).PHASE=Liquid'";
  const DerivedValueRow rows[] = {
      {ConfigurationOfR1() + kProductOfR1 + kRateModelOverTheBaseOfE1, "E1.ACTIVEPHASE=Liquid,Vapor",
       BaseOfR1("ZOVRXNBASECFG", "A,B") + "--set E1.ACTIVEPHASE=Liquid,Vapor " + kRateModelOverTheBaseOfE1},
      {.run = ConfigurationOfR1() + kProductOfR1 + HeatOfReactionOverE1(),
       .value = "E1.ACTIVEPHASE=Liquid,Vapor",
       .added = {"  \"KZ_Eqn24\", block 2: opUnaryPlus PARENT.DHRXNCORRPHASE(Liquid, R1)"}},
      // The rate law reads no phase but its reaction's.
      {.run = ConfigurationOfR1() + kProductOfR1 + RateLawOfR1(), .value = "E1.ACTIVEPHASE=Liquid,Vapor"},
      {.run = ConfigurationOfR1() + kProductOfR1 + RateModelOverE1(),
       .value = "E1.ACTIVEPHASE=Liquid,Vapor",
       .added = {"  \"KZ_Eqn7\", block 6: opPlus -1.0 IRXNMODEL.HOLDUP(Liquid)",
                 "  \"KZ_Eqn24\", block 2: opUnaryPlus IRXNCFGMODEL(1).DHRXNCORRPHASE(Liquid, R1)",
                 "  \"KZ_Eqn1\", block 1: opMinus opTimes MW(Liquid) opSigma Z(Liquid, A) Z(Liquid, B) opEnd opSigma "
                 "opTimes IRXNCFGMODEL(1).MWS(A) Z(Liquid, A) opTimes IRXNCFGMODEL(1).MWS(B) Z(Liquid, B) opEnd",
                 "  \"KZ_Eqn2\", block 2: opMinus COMPRATE(Liquid, A) opTimes opTimes IRXNCFGMODEL(1).HOMFRACREAC "
                 "HOLDUP(Liquid) opSigma opEnd",
                 "  \"KZ_Eqn2\", block 2: opMinus COMPRATE(Liquid, B) opTimes opTimes IRXNCFGMODEL(1).HOMFRACREAC "
                 "HOLDUP(Liquid) opSigma opEnd",
                 "  \"KZ_Eqn3\", block 3: opMinus QRXNCORRPHASE(Liquid) opSigma opTimes opTimes "
                 "IRXNCFGMODEL(1).DHRXNCORRPHASE(Liquid, R1) RATE(R1) HOLDUP(Liquid) opEnd",
                 "  \"KZ_Eqn4\", block 3: opMinus QRXNCORR opSigma QRXNCORRPHASE(Liquid) QRXNCORRPHASE(Vapor) opEnd"},
       .dropped = {"  \"KZ_Eqn4\", block 3: opMinus QRXNCORR opSigma QRXNCORRPHASE(Vapor) opEnd"}},
      // Refused: the configuration stops, holding its stoichiometry back,
      // and neither it nor a model over it builds an element over the names
      // refused; a model that reads its coefficients says the configuration
      // gives none.
      {.run = "ZOVRXNCFG --set ComponentList=A,B --set RXNSET=R1 --set 'RXNPARAM(R1).PHASE=Vapor'",
       .value = "ACTIVEPHASE=Liquid",
       .refusal = "Structure ZOVRXNCFG: ACTIVEPHASE is derived from the PHASE of each reaction: a value of its own "
                  "must hold every one of them, and leaves out Vapor\n",
       .stops = true,
       .refusedName = "Liquid"},
      {.run = ConfigurationOfR1() + kProductOfR1 + HeatOfReactionOverE1(),
       .value = "E1.ACTIVEPHASE=Liquid",
       .refusal = "Model CALCDHRXN: configuration \"E1\" stopped over a refused set: it gives no coefficient in "
                  "reaction R1\n",
       .stops = true,
       .refusedName = "Liquid"},
      {.run = ConfigurationOfR1() + kProductOfR1 + RateLawOfR1(),
       .value = "E1.ACTIVEPHASE=Liquid",
       .refusal = leavesOut,
       .stops = true,
       .refusedName = "Liquid"},
      {.run = ConfigurationOfR1() + kProductOfR1 + RateModelOverE1(),
       .value = "E1.ACTIVEPHASE=Liquid1,Liquid2",
       .refusal = leavesOut,
       .stops = true,
       .refusedName = "Liquid"},
      // Two reactions in two phases: each reaction's phase is held, in any
      // case; one left out, the second's, the first's or both, is refused.
      {.run = kR1AndR2InTwoPhases + RateModelOverE1(), .value = "E1.ACTIVEPHASE=VAPOR,liquid", .otherCase = true},
      {.run = kR1AndR2InTwoPhases + HeatOfReactionOverE1(), .value = "E1.ACTIVEPHASE=VAPOR,liquid", .otherCase = true},
      {.run = twoPhasesAlone,
       .value = "ACTIVEPHASE=Vapor",
       .refusal = "Structure ZOVRXNCFG: ACTIVEPHASE is derived from the PHASE of each reaction: a value of its own "
                  "must hold every one of them, and leaves out Liquid\n",
       .stops = true},
      {.run = twoPhasesAlone,
       .value = "ACTIVEPHASE=Liquid",
       .refusal = "Structure ZOVRXNCFG: ACTIVEPHASE is derived from the PHASE of each reaction: a value of its own "
                  "must hold every one of them, and leaves out Vapor\n",
       .stops = true},
      {.run = kR1AndR2InTwoPhases + RateModelOverE1(),
       .value = "E1.ACTIVEPHASE=Liquid1,Liquid2",
       .refusal = "E1: ACTIVEPHASE is derived from the PHASE of each reaction: a value of its own must hold every one "
                  "of them, and leaves out Vapor, Liquid\n",
       .stops = true,
       .refusedName = "Liquid1"},
      // Switched off, as where C drives the reverse reaction of R1, which is
      // not reversible: the model lacks C.
      {ConfigurationOfR1("A,B,C") + kProductOfR1 + RateModelOverE1(), "'E1.RXNPARAM(R1).RXNCOMPS=A,B,C'",
       ConfigurationOfR1("A,B,C") + kProductOfR1 + "--set 'E1.RXNPARAM(R1).ACTIVECOMPSREV=C' " + RateModelOverE1()},
      // Switched on, as R1 without a product: the model lacks B, and the
      // heat of reaction, which would read it.
      {ConfigurationOfR1() + kProductOfR1 + kE1WithoutHeats + RateModelOverE1("A"), "'E1.RXNPARAM(R1).RXNCOMPS=A'",
       ConfigurationOfR1() + kE1WithoutHeats + RateModelOverE1("A")},
      // The model holds every component, either way.
      {.run = ConfigurationOfR1() + kProductOfR1 + RateModelOverE1(), .value = "'E1.RXNPARAM(R1).RXNCOMPS=A'"},
      // Fewer: as R1 without a product.
      {ConfigurationOfR1() + kProductOfR1 + kR1Reversible + RateLawOfR1(), "'E1.RXNPARAM(R1).ACTIVECOMPSREV=A'",
       ConfigurationOfR1() + kR1Reversible + RateLawOfR1()},
      {ConfigurationOfR1() + kProductOfR1 + kR1Reversible + kE1WithoutHeats + RateModelOverE1(),
       "'E1.RXNPARAM(R1).ACTIVECOMPSREV=A'", ConfigurationOfR1() + kR1Reversible + kE1WithoutHeats + RateModelOverE1()},
      // More: as a product C of coefficient 0.
      {ConfigurationOfR1("A,B,C") + kProductOfR1 + kR1Reversible + kCInR1 + RateLawOfR1("A,B,C"),
       "'E1.RXNPARAM(R1).ACTIVECOMPSREV=A,B,C'",
       ConfigurationOfR1("A,B,C") + "--set 'E1.RXNPARAM(R1).PRODUCTS=B,C' " + kR1Reversible + kCInR1 +
           RateLawOfR1("A,B,C")},
      {ConfigurationOfR1("A,B,C") + kProductOfR1 + kR1Reversible + kCInR1 + kE1WithoutHeats + RateModelOverE1("A,B,C"),
       "'E1.RXNPARAM(R1).ACTIVECOMPSREV=A,B,C'",
       ConfigurationOfR1("A,B,C") + "--set 'E1.RXNPARAM(R1).PRODUCTS=B,C' " + kR1Reversible + kCInR1 + kE1WithoutHeats +
           RateModelOverE1("A,B,C")},
  };
  for (const DerivedValueRow& row : rows) {
    SCOPED_TRACE(row.run + "--set " + row.value);
    ExpectDerivedValueRow(row, true);
  }
}

// Standalone, a property sub-model's segments are the component list's
// option "SEGMENTS", and the four-phase flash's polymers its option
// "POLYMER": a value within the option is the option narrowed or reordered;
// one outside it is refused, and stops a sub-model whose segment flows
// follow it. In a polymer stream the phase sub-model's segments are the
// stream's; the links of its segment flows run over the segments both hold,
// so that one left out loses its link alone.
TEST(Driver, APropertySubModelsDerivedSetBuildsWhatItsEquivalentBuildsOrIsRefused) {
  const auto polymer = [](const std::string& type, const std::string& segments) {
    return type + " --set ComponentList=A,P --set POLYMERPROP=Yes --set ComponentList.Segments=" + segments;
  };
  const auto flash4 = [](const std::string& polymers, const std::string& segments) {
    return "PROPS_FLASH4 --set ComponentList=A,P1,P2 --set ComponentList.Polymer=" + polymers +
           " --set ComponentList.Segments=" + segments;
  };
  const std::string stream = kTwoSegmentPolymer + "--set ComponentList.POLY-ATT=ZMOM,SFLOW,SMOM";
  const std::string link = "  \"KZ_Eqn415\", block 83: opMinus PFLASH2(1).SFLOWC(%) SFLOWC(%)";
  const auto linkOf = [&](const std::string& segment) {
    std::string line = link;
    for (size_t at; (at = line.find('%')) != std::string::npos;) line.replace(at, 1, segment);
    return line;
  };
  const DerivedValueRow rows[] = {
      {polymer("PROPS_VAPOR", "S1,S2"), "SEGMENTS=S1", polymer("PROPS_VAPOR", "S1")},
      {polymer("PROPS_VAP_ENTR", "S1,S2"), "SEGMENTS=S2", polymer("PROPS_VAP_ENTR", "S2")},
      {polymer("PROPS_LIQUID", "S1,S2"), "SEGMENTS=S2,S1", polymer("PROPS_LIQUID", "S2,S1")},
      {polymer("PROPS_LIQ_ENTR", "S1,S2"), "SEGMENTS=S1", polymer("PROPS_LIQ_ENTR", "S1")},
      {polymer("PROPS_FLASH2", "S1,S2"), "SEGMENTS=", polymer("PROPS_FLASH2", "")},
      {polymer("PROPS_FLASH2_ENTR", "S1,S2"), "SEGMENTS=S2", polymer("PROPS_FLASH2_ENTR", "S2")},
      {polymer("PROPS_FLASH2", "S1,S2"), "SEGMENTS=S1,S3", "",
       "Model PROPS_FLASH2: SEGMENTS names S3, which the component list's option \"SEGMENTS\" does not hold\n", true},
      {flash4("P1,P2", "S1,S2"), "POLYMER=P1", flash4("P1", "S1,S2")},
      {flash4("P1,P2", "S1,S2"), "POLYMER=P2,P1", flash4("P2,P1", "S1,S2")},
      {flash4("P1,P2", "S1,S2"), "POLYMER=", flash4("", "S1,S2")},
      {flash4("P1", "S1,S2"), "POLYMER=P1,P2", "",
       "Model PROPS_FLASH4: POLYMER names P2, which the component list's option \"POLYMER\" does not hold\n"},
      {flash4("P1,P2", "S1,S2"), "SEGMENTS=S2", flash4("P1,P2", "S2")},
      {flash4("P1,P2", "S1,S2"), "SEGMENTS=S1,S9", "",
       "Model PROPS_FLASH4: SEGMENTS names S9, which the component list's option \"SEGMENTS\" does not hold\n"},
      // A phase sub-model of a polymer stream.
      {.run = stream, .value = "'PFLASH2(1).SEGMENTS=S1'", .sameMembers = false, .dropped = {linkOf("S2")}},
      {.run = stream, .value = "'PFLASH2(1).SEGMENTS='", .sameMembers = false, .dropped = {linkOf("S1"), linkOf("S2")}},
      {stream, "'PFLASH2(1).SEGMENTS=S2,S1'", stream},
      // Segments the stream does not hold: the links run over those it does.
      {stream + " --set SEGMENTS=S1", "'PFLASH2(1).SEGMENTS=S1,S2'", stream + " --set SEGMENTS=S1"},
      {.run = stream + " --set VALIDPHASES=Liquid-Only",
       .value = "'PLIQ(1).SEGMENTS=S2'",
       .sameMembers = false,
       .dropped = {"  \"KZ_Eqn409\", block 83: opMinus PLIQ(1).SFLOWC(S1) SFLOWC(S1)"}},
      {stream, "'PFLASH2(1).SEGMENTS=S1,S2,S3'", "",
       "PFLASH2(1): SEGMENTS names S3, which the component list's option \"SEGMENTS\" does not hold\n", true},
  };
  for (const DerivedValueRow& row : rows) {
    SCOPED_TRACE(row.run + " --set " + row.value);
    ExpectDerivedValueRow(row);
  }
}

// The kinetic class of a reaction's dispatch (ordinals 5 and 6 of the dispatch)
// is its record's, and decides which rate law the reaction has: a class of
// the user's other than it, of none of the four rate laws, of another or
// none, would leave the reaction without its rate law, or give it another's,
// and nothing would fix its rate. It is refused, and the rate model builds
// what it builds without it; the record's class, in any case, is taken.
TEST(Driver, AReactionDispatchsClassIsDerivedFromItsReactionsRecord) {
  const std::string refused =
      "IRXNMODEL.RXNDIST(R1): RXNCLASS is derived from its reaction's record: it takes no value of its own\n";
  const std::string run = ConfigurationOfR1() + kProductOfR1 + RateModelOverE1();
  const DerivedValueRow rows[] = {
      {run, "'IRXNMODEL.RXNDIST(R1).RXNCLASS=powerlaw'", run},
      {run, "'IRXNMODEL.RXNDIST(R1).RXNCLASS=Bogus'", "", refused},
      {run, "'IRXNMODEL.RXNDIST(R1).RXNCLASS=Equil'", "", refused},
      {run, "'IRXNMODEL.RXNDIST(R1).RXNCLASS='", "", refused},
      // Standing alone, over a configuration without R1: no class.
      {BaseOfR1("ZOVRXNCFG", "A,B") + "ZOVRXNDISTUNION --set ComponentList=A,B --set IRXNCFG=E1 --set IRXN=R2 ",
       "RXNCLASS=PowerLaw", "",
       "Model ZOVRXNDISTUNION: RXNCLASS is derived from its reaction's record: it takes no value of its own\n"},
  };
  for (const DerivedValueRow& row : rows) {
    SCOPED_TRACE(row.run + "--set " + row.value);
    ExpectDerivedValueRow(row);
  }
}

// A reversible "Automatic" reaction's reverse exponents read its
// coefficients in its phase (the configuration's ordinals 9 to 12). The first run
// of a configuration gives ACTIVEPHASE its value, and the stoichiometry's
// records made then have their coefficients made, with the user's values,
// once the run is over: a set of reverse components of the user's, which
// that run reads, finds them in the next, without a note. A record that
// does not name the reaction is an inconsistency, and is noted.
TEST(Driver, AReverseExponentReadsItsCoefficientOnceMadeWithoutANote) {
  const std::string given = "--set 'E1.RXNPARAM(R1).ACTIVECOMPSREV=A' ";
  for (const std::string& reversible : {std::string(), kR1Reversible}) {
    for (const std::string& context : {RateLawOfR1(), RateModelOverE1()}) {
      const std::string arguments = ConfigurationOfR1() + kProductOfR1 + reversible + given + context;
      const DriverRun run = Drive(arguments);
      EXPECT_EQ(run.exitCode, 0) << arguments << "\n" << run.output;
      EXPECT_EQ(run.output.find("inconsistent"), std::string::npos) << arguments << "\n" << run.output;
    }
  }
  // C a product of R1 whose record names no reaction: every run notes it.
  const std::string arguments =
      ConfigurationOfR1("A,B,C") + "--set 'E1.RXNPARAM(R1).PRODUCTS=B,C' " + kR1Reversible + RateLawOfR1("A,B,C");
  const DriverRun run = Drive(arguments);
  EXPECT_EQ(run.exitCode, 0) << arguments << "\n" << run.output;
  EXPECT_NE(run.output.find("vlnexp: E1: 1 inconsistent entry in the reaction data skipped, the first: "
                            "CSTOICH(Vapor,C) has no COEF(R1)\n"),
            std::string::npos)
      << arguments << "\n"
      << run.output;
}

}  // namespace
