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
  // run; empty where the value is refused or no input reaches it.
  std::string equivalent;
  std::string refusal = "";  // the refusal's words
  bool stops = false;        // a refusal stops the instance: arrays would follow the set
  bool sameMembers = true;   // a taken value makes the members its equivalent makes
  // Taken where no input reaches the value (neither an equivalent nor a
  // refusal): the equations of the run without it that it leaves out, as
  // the transcript shows them without their indent.
  std::vector<std::string> leftOut = {};
};

void ExpectDerivedValueRow(const DerivedValueRow& row) {
  const std::string arguments = row.run + " --set " + row.value;
  const DriverRun given = Drive(arguments);
  ExpectTheSameBuildWithoutServices(arguments, given);
  if (!row.equivalent.empty()) {
    const DriverRun equivalent = Drive(row.equivalent);
    ASSERT_EQ(equivalent.exitCode, 0) << row.equivalent << "\n" << equivalent.output;
    EXPECT_EQ(given.exitCode, 0) << arguments << "\n" << given.output;
    EXPECT_EQ(TranscriptSection(given.transcript, "Equations:"),
              TranscriptSection(equivalent.transcript, "Equations:"))
        << arguments << "\nbeside\n" << row.equivalent;
    if (row.sameMembers) {
      EXPECT_EQ(TranscriptSection(given.transcript, "Members:"), TranscriptSection(equivalent.transcript, "Members:"))
          << arguments << "\nbeside\n" << row.equivalent;
    }
    return;
  }
  const DriverRun without = Drive(row.run);
  ASSERT_EQ(without.exitCode, 0) << row.run << "\n" << without.output;
  if (row.refusal.empty()) {
    EXPECT_EQ(given.exitCode, 0) << arguments << "\n" << given.output;
    std::multiset<std::string> kept = TranscriptSection(without.transcript, "Equations:");
    for (const std::string& line : row.leftOut) {
      const auto found = kept.find("  " + line);
      ASSERT_NE(found, kept.end()) << row.run << " builds no " << line;
      kept.erase(found);
    }
    EXPECT_EQ(TranscriptSection(given.transcript, "Equations:"), kept) << arguments;
    return;
  }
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

// A polymer stream of two segments whose polymer attributes the component
// list selects.
const std::string kTwoSegmentPolymer =
    "POLYMERSTREAM --set ComponentList=A,P,S1,S2 --set ComponentList.Polymer=P --set POLYMER_IN_STREAM=Yes "
    "--set ComponentList.Segments=S1,S2 ";

TEST(Driver, APolymerStreamsDerivedSetBuildsWhatItsEquivalentBuildsOrIsRefused) {
  const DerivedValueRow rows[] = {
      // The selection narrowed within the option is the option narrowed.
      {kTwoSegmentPolymer + "--set ComponentList.POLY-ATT=ZMOM,SFLOW,SMOM", "POLYATTSEL=ZMOM,SFLOW",
       kTwoSegmentPolymer + "--set ComponentList.POLY-ATT=ZMOM,SFLOW"},
      {kTwoSegmentPolymer + "--set ComponentList.POLY-ATT=ZMOM,SFLOW", "POLYATTSEL=ZMOM,SFLOW,SMOM", "",
       "Model POLYMERSTREAM: POLYATTSEL names SMOM, which the component list's option \"POLY-ATT\" does not hold\n"},
  };
  for (const DerivedValueRow& row : rows) {
    SCOPED_TRACE(row.value);
    ExpectDerivedValueRow(row);
  }
}

// A stream of both kinds of solid substreams, the flowsheet's lists NC1 and
// CI1 defined; its class follows.
const std::string kSolids =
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
      {kSolids + "MCINCPSD", "NCSOLID=1", kSolids + "MCINCPSD"},
      {kSolids + "MCINCPSD", "NCSOLID=", kSolids + "MIXCIPSD"},
      // Substream 2 would keep its volume and copies, but not its enthalpy.
      {kSolids + "MCINCPSD", "NCSOLID=1,2", "", nc},
      {kSolids + "MCINCPSD", "NCSOLID=99", "", nc},
      {kSolids + "MIXCIPSD", "NCSOLID=1", "", nc},  // no list names its components
      {"MATERIALSTREAM --set ComponentList=A,B", "NCSOLID=1", "", nc},
      {kSolids + "MCINCPSD", "CISOLID=1", kSolids + "MCINCPSD"},
      {kSolids + "MCINCPSD", "CISOLID=", kSolids + "MIXNCPSD"},
      {kSolids + "MCINCPSD", "CISOLID=1,2", "", ci},
      {kSolids + "MCINCPSD", "CISOLID=99", "", ci},
      {kSolids + "MIXNCPSD", "CISOLID=1", "", ci},
      {kSolids + "MIXNC", "PSDNC=1", kSolids + "MIXNCPSD"},
      {kSolids + "MIXNCPSD", "PSDNC=0", kSolids + "MIXNC"},
      {kSolids + "MCINCPSD", "PSDNC=0", kSolids + "MCINCPSD --set NINTERVALSNC=0"},
      {kSolids + "MIXCISLD", "PSDNC=1", kSolids + "MIXCISLD"},  // no NC substream to have it
      {kSolids + "MCINCPSD", "PSDNC=2", "", "Model MATERIALSTREAM: PSDNC is 2, above its upper bound 1\n"},
      {kSolids + "MIXCISLD", "PSDCI=1", kSolids + "MIXCIPSD"},
      {kSolids + "MIXCIPSD", "PSDCI=0", kSolids + "MIXCISLD"},
      {kSolids + "MCINCPSD", "PSDCI=0", kSolids + "MCINCPSD --set NINTERVALSCI=0"},
      {kSolids + "MIXNC", "PSDCI=1", kSolids + "MIXNC"},
      {kSolids + "MCINCPSD", "PSDCI=-1", "", "Model MATERIALSTREAM: PSDCI is -1, below its lower bound 0\n"},
  };
  for (const DerivedValueRow& row : rows) {
    SCOPED_TRACE(row.run + " --set " + row.value);
    ExpectDerivedValueRow(row);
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
  const std::string link = "\"KZ_Eqn415\", block 83: opMinus PFLASH2(1).SFLOWC(%) SFLOWC(%)";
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
       "Model PROPS_FLASH2: SEGMENTS names S3, which the component list's option \"SEGMENTS\" does not hold\n",
       true},
      {flash4("P1,P2", "S1,S2"), "POLYMER=P1", flash4("P1", "S1,S2")},
      {flash4("P1,P2", "S1,S2"), "POLYMER=P2,P1", flash4("P2,P1", "S1,S2")},
      {flash4("P1,P2", "S1,S2"), "POLYMER=", flash4("", "S1,S2")},
      {flash4("P1", "S1,S2"), "POLYMER=P1,P2", "",
       "Model PROPS_FLASH4: POLYMER names P2, which the component list's option \"POLYMER\" does not hold\n"},
      {flash4("P1,P2", "S1,S2"), "SEGMENTS=S2", flash4("P1,P2", "S2")},
      {flash4("P1,P2", "S1,S2"), "SEGMENTS=S1,S9", "",
       "Model PROPS_FLASH4: SEGMENTS names S9, which the component list's option \"SEGMENTS\" does not hold\n"},
      // A phase sub-model of a polymer stream.
      {stream, "'PFLASH2(1).SEGMENTS=S1'", "", "", false, true, {linkOf("S2")}},
      {stream, "'PFLASH2(1).SEGMENTS='", "", "", false, true, {linkOf("S1"), linkOf("S2")}},
      {stream, "'PFLASH2(1).SEGMENTS=S2,S1'", stream},
      // Segments the stream does not hold: the links run over those it does.
      {stream + " --set SEGMENTS=S1", "'PFLASH2(1).SEGMENTS=S1,S2'", stream + " --set SEGMENTS=S1"},
      {stream + " --set VALIDPHASES=Liquid-Only", "'PLIQ(1).SEGMENTS=S2'", "", "", false, true,
       {"\"KZ_Eqn409\", block 83: opMinus PLIQ(1).SFLOWC(S1) SFLOWC(S1)"}},
      {stream, "'PFLASH2(1).SEGMENTS=S1,S2,S3'", "",
       "PFLASH2(1): SEGMENTS names S3, which the component list's option \"SEGMENTS\" does not hold\n", true},
  };
  for (const DerivedValueRow& row : rows) {
    SCOPED_TRACE(row.run + " --set " + row.value);
    ExpectDerivedValueRow(row);
  }
}

}  // namespace
