// What a model builds over a configuration that leaves a reaction without
// its rate law, through the driver as a user runs it: the models refuse
// their equations in words naming the configuration's member; a
// heat-of-reaction model takes no property option but its configuration's;
// a concentration type of no basis the driving-force model states
// concentrations on is taken with its note; with the host's services
// hidden, each builds the same.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/driver_runs.h"
#include "support/two_reactions.h"

namespace {

using Values = std::vector<std::pair<std::string, std::string>>;

// The configuration E1 of two reactions (support/two_reactions.h).
std::string Configuration(const std::string& law, const Values& changes = {}) {
  return TwoReactionsConfiguration(law, changes);
}

const std::string kNamed = "--set ComponentList=A,B --set IRXNCFG=E1 ";
const std::string kRate = "ZOVRXNRATE " + kNamed;
const std::string kPlugFlow = "ZOVPLUGRXNRATE " + kNamed;
// A container holding the standard models: the reaction model two levels
// down.
const std::string kContainer =
    "ZOVRXNCONTAINER --fill IRXNMODEL=ZOVRXNMODEL --fill IRXNCFGMODEL=ZOVRXNCFGMODEL --set ComponentList=A,B "
    "--set IMAXCFGS=1 --set IRXNMODEL.IRXNCFG=E1 --set 'IRXNCFGMODEL(1).IRXNCFG=E1' ";

// The messages of a run: what it wrote before its transcript.
std::string Messages(const DriverRun& run) { return run.output.substr(0, run.output.size() - run.transcript.size()); }

// Each model over each rate law's configuration, unchanged, sets up without
// a word: the rows below change one thing each.
TEST(Driver, AConfigurationGivingEachReactionItsRateLawSetsUpTheModelsOverIt) {
  for (const auto& [law, model] :
       {std::pair{"PowerLaw", kRate}, std::pair{"GLHHW", kPlugFlow}, std::pair{"PowerLaw", kContainer}}) {
    const DriverRun run = Drive(Configuration(law) + model);
    EXPECT_EQ(run.exitCode, 0) << model << "\n" << run.output;
    EXPECT_EQ(Messages(run), "") << model;
  }
}

// The messages of a run other than `refusal`, the configuration's own notes
// and the host's words on values given to elements the configuration does
// not make: those of the instances under the refusing model, and the
// host's line on the refusing model.
std::string OtherMessages(const DriverRun& run, const std::string& refusal) {
  std::string others;
  std::istringstream lines(Messages(run));
  for (std::string line; std::getline(lines, line);)
    if (line + "\n" != refusal && !line.starts_with("vlnexp: E1: ") && !line.starts_with("vlnexp: no element \"E1."))
      others += line + "\n";
  return others;
}

// The host's line on a model whose refusal is about a value no one gave,
// as its rules add it.
std::string HostsLine(const std::string& refusal) {
  return refusal.substr(0, refusal.find(": ", 8)) + ": setting up the equations failed (-1)\n";
}

// A reaction the configuration leaves without its rate law, by its position,
// its class or its concentration type: the reaction model refuses its
// equations naming the member, in one line, and the set-up ends part-way;
// nothing under it says more of the same cause, beside the configuration's
// own note; with the host's services hidden it builds the same.
TEST(Driver, AConfigurationThatLeavesAReactionWithoutItsRateLawIsRefusedByTheModelsOverIt) {
  const std::string noPosition = " of configuration \"E1\" is at no position of RXNLIST, where its rate law is found\n";
  const std::string noLaw = " of configuration \"E1\" names no rate law, which reaction R1 of the class takes\n";
  const std::string noClass = " of configuration \"E1\" is 2, which is no class of its CLSSET\n";
  const struct {
    std::string law;
    Values changes;
    std::string model;
    std::string refusal;          // the line among the messages
    bool defaultAtFault = false;  // the member it is about holds no one's value
    // The reactions whose class, subclass or concentration type is refused:
    // nothing builds their rate laws.
    std::vector<std::string> lawless = {};
  } cases[] = {
      {"PowerLaw", {{"RXNLIST(2)", "R1"}}, kRate, "vlnexp: IRXNMODEL: reaction R2" + noPosition},
      {"PowerLaw", {{"RXNLIST(1)", ""}}, kRate, "vlnexp: IRXNMODEL: reaction R1" + noPosition},
      {"GLHHW", {{"RXNLIST(1)", ""}}, kPlugFlow, "vlnexp: IRXNMODEL(1): reaction R1" + noPosition},
      {"PowerLaw", {{"RXNLIST(2)", "R1"}}, kContainer, "vlnexp: IRXNMODEL: reaction R2" + noPosition},
      {"PowerLaw", {{"RXNSET", "R1,R2,R3"}}, kRate, "vlnexp: IRXNMODEL: reaction R3" + noPosition, true},
      // Two entries free, RXNLIST(2) repeating R1 and RXNLIST(3) naming
      // none: the refusal is about the first, the user's.
      {"PowerLaw",
       {{"RXNSET", "R1,R2,R3"}, {"RXNLIST(2)", "R1"}},
       kRate,
       "vlnexp: IRXNMODEL: reaction R2" + noPosition},
      {"PowerLaw", {{"ACTIVECLS(1)", ""}}, kRate, "vlnexp: IRXNMODEL: ACTIVECLS(1)" + noLaw, false, {"R1", "R2"}},
      {"PowerLaw",
       {{"NCLS", "2"}, {"RXNCLS(R1,1)", "2"}},
       kRate,
       "vlnexp: IRXNMODEL: ACTIVECLS(2)" + noLaw,
       true,
       {"R1"}},
      {"PowerLaw", {{"RXNCLS(R1,1)", "2"}}, kRate, "vlnexp: IRXNMODEL: RXNCLS(R1, 1)" + noClass, false, {"R1"}},
      {"GLHHW", {{"RXNCLS(R1,1)", "2"}}, kPlugFlow, "vlnexp: IRXNMODEL(1): RXNCLS(R1, 1)" + noClass, false, {"R1"}},
      {"Equil", {{"RXNCLS(R2,1)", "2"}}, kRate, "vlnexp: IRXNMODEL: RXNCLS(R2, 1)" + noClass, false, {"R2"}},
      // The reaction's record of a law that reads a class term, which no
      // class gives it: no rate law says it lacks one.
      {"PowerLaw",
       {{"RXNCLS(R1,1)", "2"}, {"RXNPARAM(R1).RXNCLASS", "GLHHW"}},
       kRate,
       "vlnexp: IRXNMODEL: RXNCLS(R1, 1)" + noClass,
       false,
       {"R1"}},
      {"PowerLaw", {{"RXNCLS(R2,1)", "2"}}, kContainer, "vlnexp: IRXNMODEL: RXNCLS(R2, 1)" + noClass, false, {"R2"}},
      {"PowerLaw",
       {{"RXNCLS(R1,1)", "0"}},
       kRate,
       "vlnexp: IRXNMODEL: RXNCLS(R1, 1) of configuration \"E1\" is 0, which is no class of its CLSSET\n",
       false,
       {"R1"}},
      {"PowerLaw",
       {{"RXNCLS(R1,1)", "0"}, {"RXNCLS(R2,1)", "2"}},
       kRate,
       "vlnexp: IRXNMODEL: RXNCLS(R1, 1) of configuration \"E1\" is 0, which is no class of its CLSSET\n",
       false,
       {"R1", "R2"}},
      {"PowerLaw",
       {{"RXNCONCTYPE(R1)", "2"}},
       kRate,
       "vlnexp: IRXNMODEL: RXNCONCTYPE(R1) of configuration \"E1\" is 2, which is none of its concentration types, "
       "whose concentrations its rate law reads\n",
       false,
       {"R1"}},
      {"GLHHW",
       {{"RXNCLS(R1,2)", "2"}},
       kPlugFlow,
       "vlnexp: IRXNMODEL(1): RXNCLS(R1, 2) of configuration \"E1\" is 2, which is no subclass of class 1 (its "
       "NSUBCLS is 1)\n",
       false,
       {"R1"}},
      {"GLHHW",
       {{"RXNCLS(R1,2)", "2"}, {"RXNCLS(R2,2)", "2"}},
       kPlugFlow,
       "vlnexp: IRXNMODEL(1): RXNCLS(R1, 2) of configuration \"E1\" is 2, which is no subclass of class 1 (its "
       "NSUBCLS is 1)\n",
       false,
       {"R1", "R2"}},
      {"GLHHW",
       {{"CLSPARAM(1).NSUBCLS", "0"}},
       kPlugFlow,
       "vlnexp: IRXNMODEL(1): RXNCLS(R1, 2) of configuration \"E1\" is 1, which is no subclass of class 1 (its "
       "NSUBCLS is 0)\n",
       false,
       {"R1", "R2"}},
      {"GLHHW",
       {{"RXNCONCTYPE(R1)", "2"}, {"RXNCONCTYPE(R2)", "2"}},
       kPlugFlow,
       "vlnexp: IRXNMODEL(1): RXNCONCTYPE(R1) of configuration \"E1\" is 2, which is none of its concentration "
       "types, whose concentrations its rate law reads\n",
       false,
       {"R1", "R2"}},
      {"GLHHW",
       {{"CLSPARAM(1).RXNCLASS", "LHHW"}},
       kPlugFlow,
       "vlnexp: IRXNMODEL(1): CLSPARAM(1).RXNCLASS of configuration \"E1\" is \"LHHW\", where ACTIVECLS(1) is "
       "\"GLHHW\": the class holds no subclass, which reaction R1 of the class takes\n",
       false,
       {"R1", "R2"}},
      {"GLHHW",
       {{"CLSPARAM(1).GLHHW(1).PHASE", "Liquid"}},
       kPlugFlow,
       "vlnexp: IRXNMODEL(1).CLSDIST(1).GLHHW(1): no concentration type of configuration \"E1\" is in phase "
       "\"Liquid\" on basis \"Mole fraction\", the PHASE and CBASIS of E1.CLSPARAM(1).GLHHW(1), so the "
       "concentrations in the class's units would have no equations\n"},
  };
  for (const auto& c : cases) {
    const std::string given = Configuration(c.law, c.changes) + c.model;
    const DriverRun run = Drive(given);
    EXPECT_EQ(run.exitCode, 2) << given << "\n" << run.output;
    EXPECT_NE(Messages(run).find(c.refusal), std::string::npos) << given << "\n" << Messages(run);
    EXPECT_EQ(OtherMessages(run, c.refusal), c.defaultAtFault ? HostsLine(c.refusal) : "") << given;
    EXPECT_TRUE(run.transcript.ends_with("(the messages say why).\n")) << given << ": not Incomplete";
    for (const std::string& reaction : c.lawless)
      for (const char* law : {"POWERLAW", "LHHW", "GLHHW", "EQUIL"})
        EXPECT_EQ(run.transcript.find(".RXNDIST(" + reaction + ")." + law + "(1)"), std::string::npos)
            << given << ": a rate law of " << reaction << "\n"
            << run.transcript;
    ExpectTheSameBuildWithoutServices(given, run);
    ExpectTheSameOutcomeOnAnyHost(given, run);
  }
}

// The configuration standing alone takes a reaction's class outside its
// CLSSET, which the models over it refuse, with its note, and goes on.
TEST(Driver, AConfigurationStandingAloneNotesAReactionsClassOutsideItsClasses) {
  for (const char* c : {"0", "2"}) {
    std::string run = "ZOVRXNCFG --set ComponentList=A,B ";
    for (const auto& [path, value] : TwoReactions("GLHHW"))
      run += "--set '" + path + "=" + (path == "RXNCLS(R2,1)" ? c : value) + "' ";
    const DriverRun alone = Drive(run);
    EXPECT_EQ(alone.exitCode, 0) << run << "\n" << alone.output;
    EXPECT_EQ(Messages(alone), std::string("vlnexp: Structure ZOVRXNCFG: 1 inconsistent entry in the reaction data "
                                           "skipped, the first: RXNCLS(R2,1) is ") +
                                   c + ", which is no class of CLSSET\n")
        << run;
  }
}

// A generalised LHHW rate law standing alone over a reaction whose class or
// subclass its configuration does not hold, the configuration's own fault,
// which the models over it refuse: beside the configuration's note, the law
// says nothing of the class term it lacks.
TEST(Driver, ARateLawStandingAloneSaysNothingOfTheClassItsConfigurationLacks) {
  const std::string law = "GLHHWRXNRATE " + kNamed + "--set PARENT.IRXN=R1 --set PARENT.IRXNCONCTYPE=1 ";
  const struct {
    std::string law;
    Values changes;
    std::string parent;  // the class and subclass the holder hands
  } cases[] = {
      {"PowerLaw", {{"RXNCLS(R1,1)", "2"}, {"RXNPARAM(R1).RXNCLASS", "GLHHW"}}, "--set PARENT.ICLS=2 "},
      {"GLHHW", {{"RXNCLS(R1,2)", "2"}}, "--set PARENT.ICLS=1 --set PARENT.ISUBCLS=2 "},
      {"GLHHW", {{"RXNCLS(R1,2)", "3"}, {"RXNCLS(R2,2)", "2"}}, "--set PARENT.ICLS=1 --set PARENT.ISUBCLS=3 "},
  };
  for (const auto& c : cases) {
    const std::string given = Configuration(c.law, c.changes) + law + c.parent;
    const DriverRun run = Drive(given);
    EXPECT_EQ(run.exitCode, 0) << given << "\n" << run.output;
    EXPECT_NE(Messages(run), "") << given;
    EXPECT_EQ(OtherMessages(run, ""), "") << given;
    ExpectTheSameBuildWithoutServices(given, run);
    ExpectTheSameOutcomeOnAnyHost(given, run);
  }
}

// A heat-of-reaction model's property option, which its configuration model
// derives from the configuration's: one of the user's other than it is
// refused, in words naming what it is derived from, and the run builds what
// the run without it builds; one equal to it, in another case, is taken.
TEST(Driver, AHeatOfReactionModelsPropertyOptionIsTheConfigurations) {
  const struct {
    std::string run, value, refusal;
  } cases[] = {
      {Configuration("PowerLaw") + "ZOVRXNCFGMODEL " + kNamed, "CALCDHRXN(1).PROPOPTION=Simple",
       "vlnexp: Model ZOVRXNCFGMODEL: CALCDHRXN(1).PROPOPTION is derived from E1.PROPOPTION: it takes no value of "
       "its own\n"},
      {Configuration("PowerLaw") + kRate, "IRXNCFGMODEL(1).CALCDHRXN(1).PROPOPTION=Simple",
       "vlnexp: IRXNCFGMODEL(1): CALCDHRXN(1).PROPOPTION is derived from E1.PROPOPTION: it takes no value of its "
       "own\n"},
      {Configuration("PowerLaw", {{"PROPOPTION", "Simple"}}) + "ZOVRXNCFGMODEL " + kNamed,
       "CALCDHRXN(1).PROPOPTION=Rigorous",
       "vlnexp: Model ZOVRXNCFGMODEL: CALCDHRXN(1).PROPOPTION is derived from E1.PROPOPTION: it takes no value of "
       "its own\n"},
  };
  for (const auto& c : cases) {
    const DriverRun without = Drive(c.run);
    ASSERT_EQ(without.exitCode, 0) << c.run << "\n" << without.output;
    const std::string given = c.run + "--set '" + c.value + "' ";
    const DriverRun refused = Drive(given);
    EXPECT_EQ(refused.exitCode, 2) << given << "\n" << refused.output;
    EXPECT_EQ(Messages(refused), c.refusal + Messages(without)) << given;
    EXPECT_EQ(TranscriptSection(refused.transcript, "Equations:"), TranscriptSection(without.transcript, "Equations:"))
        << given;
    EXPECT_EQ(TranscriptSection(refused.transcript, "Members:"), TranscriptSection(without.transcript, "Members:"))
        << given;
    ExpectTheSameBuildWithoutServices(given, refused);
    ExpectTheSameOutcomeOnAnyHost(given, refused);
  }
  const std::string equal =
      Configuration("PowerLaw") + "ZOVRXNCFGMODEL " + kNamed + "--set 'CALCDHRXN(1).PROPOPTION=rigorous' ";
  const DriverRun taken = Drive(equal);
  EXPECT_EQ(taken.exitCode, 0) << equal << "\n" << taken.output;
  EXPECT_EQ(Messages(taken), "") << equal;
}

// A concentration type on a basis its driving-force model states no
// concentration on (none given, or molalities without the water component)
// is the model's to note: the rate model is set up, that model without
// equations (on mole fractions it has them), as it defines.
TEST(Driver, AConcentrationTypeOfNoBasisTheDrivingForceStatesIsTakenWithItsNote) {
  const std::string concentrations = "\n of IRXNMODEL.DRVFORCE(1):\n";
  const DriverRun molar = Drive(Configuration("PowerLaw") + kRate);
  ASSERT_NE(molar.transcript.find(concentrations), std::string::npos) << molar.transcript;
  const struct {
    std::string basis, note;
  } cases[] = {
      {"", "vlnexp: IRXNMODEL.DRVFORCE(1): CBASIS \"\" is no concentration basis: CONC gets no equation\n"},
      {"Molality",
       "vlnexp: IRXNMODEL.DRVFORCE(1): CBASIS \"Molality\" needs the water component \"Water\" in the component "
       "list: CONC gets no equation\n"},
  };
  for (const auto& c : cases) {
    const std::string given = Configuration("PowerLaw", {{"ACTIVECONCTYPE(1,2)", c.basis}}) + kRate;
    const DriverRun run = Drive(given);
    EXPECT_EQ(run.exitCode, 0) << given << "\n" << run.output;
    EXPECT_EQ(Messages(run), c.note) << given;
    EXPECT_EQ(run.transcript.find(concentrations), std::string::npos) << given;
    ExpectTheSameBuildWithoutServices(given, run);
    ExpectTheSameOutcomeOnAnyHost(given, run);
  }
}

}  // namespace
