// A host may set an instance up before the global structure it names (the
// stand-in's instance-first, alone and with each union of its other
// options): the instance refuses its equations in one line naming the
// structure, and nothing is built under it. No part of it states an
// equation, none is made over the structure's sets or over the index sets
// the refusal gave empty, and none reads an element of its holder's arrays
// that the assignments did not give (a replaceable member's array, of a
// class of the host's, whose Find makes any element under find-any-index).
// Each row is a reaction type over a configuration of two reactions, which
// builds its equations where the structure is set up first.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/driver_runs.h"
#include "support/two_reactions.h"

namespace {

const std::string kOverE1 = "--set ComponentList=A,B --set IRXNCFG=E1 ";
const std::string kFilled = "--fill IRXNMODEL=ZOVRXNMODEL --fill IRXNCFGMODEL=ZOVRXNCFGMODEL ";

// The first Members line that names a member of an array's element, a part
// such as "RXNDIST(R1).IRXN" or "IRXNCFGMODEL(1).MWS"; empty where none does.
std::string FirstElementsMember(const std::string& transcript) {
  std::istringstream lines(transcript.substr(0, transcript.find("\nAssignments:")));
  for (std::string line; std::getline(lines, line);) {
    const std::string path = line.substr(0, line.find("  ", 2));
    if (path.find(").") != std::string::npos) return line;
  }
  return "";
}

TEST(Driver, AnInstanceRefusedForAStructureNotSetUpBuildsNothingUnderItOnAnyHost) {
  const struct {
    const char* law;
    std::string model;  // the type and its options
  } cases[] = {
      // The reaction model in a slot reads its holder's configuration model
      // through its external reference, from an array in a slot.
      {"PowerLaw", "ZOVRXNRATECUSTOM " + kFilled + kOverE1},
      {"GLHHW", "ZOVPLUGRXNRATECUSTOM " + kFilled + kOverE1 + "--set NPOINTS=2"},
      // The reaction model held, and the configuration models in an array.
      {"LHHW", "ZOVRXNRATE " + kOverE1},
      {"Equil", "ZOVPLUGRXNRATE " + kOverE1 + "--set NPOINTS=2"},
      // Parts over the configuration's sets: the dispatch models, the
      // concentration models, the heat-of-reaction models, the rate laws.
      {"LHHW", "ZOVRXNMODEL " + kOverE1},
      {"GLHHW", "ZOVRXNCFGMODEL " + kOverE1},
      {"PowerLaw", "ZOVRXNDISTUNION " + kOverE1 + "--set IRXN=R1"},
  };
  for (const auto& c : cases) {
    const std::string given = TwoReactionsConfiguration(c.law) + c.model;
    SCOPED_TRACE(given);
    const DriverRun own = DriveOnTheStandInAlone(given);
    ASSERT_EQ(own.exitCode, 0) << own.output;
    ASSERT_FALSE(TranscriptSection(own.transcript, "Equations:").empty()) << "the row builds nothing to refuse";
    const std::string type = c.model.substr(0, c.model.find(' '));
    for (const char* words : {"instance-first", "instance-first,find-any-index", "instance-first,trees-first",
                              "instance-first,trees-first,find-any-index"}) {
      SCOPED_TRACE(words);
      const DriverRun first = Drive(given, std::string("VLNEXP_STANDIN_HOST=") + words + " ");
      EXPECT_EQ(first.exitCode, kRefused) << first.output;
      EXPECT_TRUE(first.output.starts_with("vlnexp: Model " + type +
                                           ": IRXNCFG names the global structure \"E1\", which was not set up before "
                                           "this instance: nothing is built over it\n"))
          << first.output;
      EXPECT_EQ(TranscriptSection(first.transcript, "Equations:"), std::multiset<std::string>()) << first.output;
      EXPECT_EQ(FirstElementsMember(first.transcript), "");
    }
  }
}

}  // namespace
