// A stream's option whose value would leave some of its model with
// nothing to rest on is refused in words that say what is missing, and the
// stream builds what it builds without the value; where the same value
// rests on something, it is taken. The assays and blends of a feed rest on
// the names FEEDCOMPS gives; free-water phases on the water component
// WATERID names; an electrolyte flash's valid phases on the stream's, whose
// links read the phases those choose.
#include <gtest/gtest.h>

#include <string>

#include "support/driver_runs.h"

namespace {

struct OptionRow {
  std::string run;      // the driver's arguments without the value
  std::string value;    // as --set gives it
  std::string refusal;  // the refusal's words; empty where the value is taken
  const char* built;    // taken: a line of what the value builds
};

void ExpectOptionRow(const OptionRow& row) {
  const std::string arguments = row.run + " --set " + row.value;
  const DriverRun given = Drive(arguments);
  if (row.refusal.empty()) {
    EXPECT_EQ(given.exitCode, 0) << arguments << "\n" << given.output;
    EXPECT_EQ(given.output, given.transcript) << arguments << ": taken without a word";
    EXPECT_NE(given.transcript.find(row.built), std::string::npos) << arguments << "\n" << given.transcript;
    return;
  }
  ExpectTheSameBuildWithoutServices(arguments, given);
  ExpectTheSameOutcomeOnAnyHost(arguments, given);
  const DriverRun without = Drive(row.run);
  ASSERT_EQ(without.exitCode, 0) << row.run << "\n" << without.output;
  EXPECT_EQ(given.exitCode, kRefused) << arguments << "\n" << given.output;
  EXPECT_EQ(given.output, "vlnexp: " + row.refusal + "\n" + given.transcript) << arguments << ": refused once";
  EXPECT_EQ(given.transcript.find("\nIncomplete"), std::string::npos) << arguments << "\n" << given.transcript;
  for (const char* section : {"Members:", "Equations:", "Passes:"})
    EXPECT_EQ(TranscriptSection(given.transcript, section), TranscriptSection(without.transcript, section))
        << arguments << ": " << section;
}

const std::string kMaterial = "MATERIALSTREAM --set ComponentList=A,B";
const std::string kPolymer = "POLYMERSTREAM --set ComponentList=A,B";

// With the assays and blends on and FEEDCOMPS naming nothing, every blended
// flow would be a sum over nothing and the feed's composition 0 = 0: where
// the stream states a feed (its inlet open, or reverse flow entering at its
// outlet), the value is refused; where it states none, or FEEDCOMPS names a
// component, it is taken.
TEST(Driver, AssaysAndBlendsOnAFeedRestOnTheNamesFeedcompsGives) {
  const std::string refusal = ": ASSAYBLEND is true, but FEEDCOMPS names no component, assay or blend: nothing would "
                              "specify the feed's composition";
  const OptionRow rows[] = {
      {kMaterial, "ASSAYBLEND=true", "Model MATERIALSTREAM" + refusal, nullptr},
      {kMaterial + " --set IN_F.CONNECTED=true --set GLOBALRFLOW=true --set PDRIVEN=true", "ASSAYBLEND=true",
       "Model MATERIALSTREAM" + refusal, nullptr},
      {kPolymer, "ASSAYBLEND=true", "Model POLYMERSTREAM" + refusal, nullptr},
      {kMaterial + " --set IN_F.CONNECTED=true", "ASSAYBLEND=true", "", "ASSAYBLEND  logical  FALSE  (overruled)"},
      {kMaterial + " --set FEEDCOMPS=A", "ASSAYBLEND=true", "", "\"KZ_Eqn270\""},
      {kPolymer + " --set FEEDCOMPS=B", "ASSAYBLEND=true", "", "\"KZ_Eqn135\""},
  };
  for (const OptionRow& row : rows) ExpectOptionRow(row);
}

// The free-water sub-model splits off a liquid of the water component
// alone: over a list without it, phases that would choose one are refused;
// over a list with it, in any case, or over no component, taken; and so
// over a list whose water the flowsheet's WATERID names, given through the
// sub-model that reads it (the liquid it holds to zero is the other one).
TEST(Driver, FreeWaterPhasesRestOnTheWaterComponent) {
  const auto refusal = [](const char* type, const char* phases) {
    return std::string("Model ") + type + ": VALIDPHASES is \"" + phases +
           "\", but WATERID \"Water\" names no component of the component list {A, B}: its free water would hold "
           "none";
  };
  const OptionRow rows[] = {
      {kMaterial, "VALIDPHASES=Vapor-Liquid-FreeWater", refusal("MATERIALSTREAM", "Vapor-Liquid-FreeWater"), nullptr},
      {kMaterial, "VALIDPHASES=Liquid-FreeWater", refusal("MATERIALSTREAM", "Liquid-FreeWater"), nullptr},
      {kMaterial + " --set IN_F.CONNECTED=true --set GLOBALRFLOW=true --set PDRIVEN=true",
       "VALIDPHASES=Liquid-FreeWater", refusal("MATERIALSTREAM", "Liquid-FreeWater"), nullptr},
      {kPolymer, "VALIDPHASES=Vapor-Liquid-FreeWater", refusal("POLYMERSTREAM", "Vapor-Liquid-FreeWater"), nullptr},
      {kPolymer, "VALIDPHASES=Liquid-FreeWater", refusal("POLYMERSTREAM", "Liquid-FreeWater"), nullptr},
      {"MATERIALSTREAM --set ComponentList=A,Water,B", "VALIDPHASES=Vapor-Liquid-FreeWater", "", "\"KZ_Eqn68\""},
      {"MATERIALSTREAM --set ComponentList=A,water", "VALIDPHASES=Liquid-FreeWater", "", "\"KZ_Eqn28\""},
      {"MATERIALSTREAM --set ComponentList=", "VALIDPHASES=Vapor-Liquid-FreeWater", "", "PFLASH2W(1)"},
      {"POLYMERSTREAM --set ComponentList=Water,B", "VALIDPHASES=Vapor-Liquid-FreeWater", "", "PFLASH2W(1)"},
      {kMaterial + " --set 'PFLASH2W(1).WATERID=B'", "VALIDPHASES=Vapor-Liquid-FreeWater", "",
       "\"FW_Constraint\", block 4: opUnaryPlus X2(A)\n"},
      {kPolymer + " --set 'PLIQW(1).WATERID=B'", "VALIDPHASES=Liquid-FreeWater", "", " of PLIQW(1):"},
  };
  for (const OptionRow& row : rows) ExpectOptionRow(row);
}

// An electrolyte flash states the phases of its valid phases: the stream
// hands it its own, and one of the user's other than those is refused,
// whatever the case of its letters.
TEST(Driver, AnElectrolyteFlashsValidPhasesAreTheStreams) {
  const std::string chemistry =
      "--structure Chemistry.E1=CHEMISTRY --set Chemistry.E1.ComponentList=A,B " + kMaterial +
      " --set ComponentList.TRUE-COMP=Yes --set ComponentList.CHEMISTRY=E1";
  const auto refusal = [](const char* flash) {
    return std::string("Model MATERIALSTREAM: ") + flash +
           "(1).VALIDPHASES is derived from VALIDPHASES: it takes no value of its own";
  };
  const OptionRow rows[] = {
      {chemistry, "'PEFLASH2(1).VALIDPHASES=Vapor-Liquid-Liquid'", refusal("PEFLASH2"), nullptr},
      {chemistry + " --set VALIDPHASES=Liquid-Only", "'PELIQ(1).VALIDPHASES=Vapor-Liquid'", refusal("PELIQ"), nullptr},
      {chemistry, "'PEFLASH2(1).VALIDPHASES=vapor-liquid'", "", "PEFLASH2(1).VALIDPHASES  text  \"Vapor-Liquid\""},
  };
  for (const OptionRow& row : rows) ExpectOptionRow(row);
}

// An electrolyte flash splits its true mixture into Vapor-Liquid,
// Liquid-Only or Vapor-Only; given its type's other phases it builds what
// its type defines for them, no split, and says that no equation reads its
// feed.
TEST(Driver, AnElectrolyteFlashOverPhasesItSplitsItsMixtureIntoNoneOfSaysSo) {
  struct Row {
    const char* type;
    const char* phases;
    bool noted;
  };
  const Row rows[] = {{"PROPS_EFLASH", "Vapor-Liquid-Liquid", true},
                      {"PROPS_EFLASH", "Solid-Only", true},
                      {"PROPS_EFLASH_EXT", "vapor-liquid-liquid", true},
                      {"PROPS_EFLASH", "Vapor-Only", false},
                      {"PROPS_EFLASH_EXT", "Liquid-Only", false}};
  for (const Row& row : rows) {
    const std::string arguments = std::string(row.type) + " --set ComponentList=A,B --set VALIDPHASES=" + row.phases;
    const DriverRun run = Drive(arguments);
    ExpectTheSameOutcomeOnAnyHost(arguments, run);
    EXPECT_EQ(run.exitCode, 0) << arguments << "\n" << run.output;
    const std::string note = row.noted ? std::string("vlnexp: Model ") + row.type + ": VALIDPHASES is \"" +
                                             row.phases +
                                             "\": the flash splits its true mixture into none of these phases, and "
                                             "no equation reads its feed\n"
                                       : "";
    EXPECT_EQ(run.output, note + run.transcript) << arguments;
  }
}

}  // namespace
