// A set or count that a type's statements derive, and that arrays or
// equations follow, given a value of the user's: the value is taken where
// what it builds is what the same value reached through the type's own
// inputs builds (a component-list option, a stream class, a flowsheet-wide
// set), equation for equation; otherwise it is refused in words that name
// what it is derived from, and builds what the run without it builds, or,
// where arrays would follow the set, stops the instance.
#include <gtest/gtest.h>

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
  // run; empty where the value is refused.
  std::string equivalent;
  std::string refusal = "";  // the refusal's words
  bool stops = false;        // a refusal stops the instance: arrays would follow the set
  bool sameMembers = true;   // a taken value makes the members its equivalent makes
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

}  // namespace
