// What a reaction model and a rate law make of a configuration by the rate
// law of its reactions, through the driver as a user runs it: an
// equilibrium reaction whose constant is not correlated reads no
// concentration, so that its concentration type may be none; a class's
// rate law is its name in any case; and a rate law set up over a reaction
// without the record it reads is refused in its words, line for line. With
// the host's services hidden, each builds the same.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/driver_runs.h"
#include "support/two_reactions.h"

namespace {

using ConfigurationValues = std::vector<std::pair<std::string, std::string>>;

// The configuration E1 of two reactions (support/two_reactions.h).
std::string ConfigurationOf(const std::string& law, const ConfigurationValues& changes = {}) {
  return TwoReactionsConfiguration(law, changes);
}

const std::string kOverE1 = "--set ComponentList=A,B --set IRXNCFG=E1 ";
const std::string kRateOverE1 = "ZOVRXNRATE " + kOverE1;
const std::string kPlugFlowOverE1 = "ZOVPLUGRXNRATE " + kOverE1;

// The messages of a run: what it wrote before its transcript.
std::string MessagesOf(const DriverRun& run) { return run.output.substr(0, run.output.size() - run.transcript.size()); }

// Runs `given`: taken without a word where `refusal` is empty, else refused
// with `refusal` one of the lines of its messages; with the host's services
// hidden, it builds the same.
void ExpectTakenOrRefused(const std::string& given, const std::string& refusal) {
  const DriverRun run = Drive(given);
  const std::string messages = MessagesOf(run);
  if (refusal.empty()) {
    EXPECT_EQ(run.exitCode, 0) << given << "\n" << run.output;
    EXPECT_EQ(messages, "") << given;
  } else {
    EXPECT_EQ(run.exitCode, kRefused) << given << "\n" << run.output;
    EXPECT_NE(("\n" + messages).find("\n" + refusal + "\n"), std::string::npos) << given << "\n" << messages;
  }
  ExpectTheSameBuildWithoutServices(given, run);
}

// An equilibrium reaction whose constant is computed rigorously (its method
// "Rigorous", in any case, the property option not "Simple") reads
// activities, not its concentration type's concentrations: a
// concentration type of none is taken without a word, for one reaction or
// two. One whose constant is correlated (its method "Correlation", or the
// property option "Simple") reads them, and is refused naming its
// RXNCONCTYPE: the first such reaction, where the other is rigorous.
TEST(Driver, AnEquilibriumReactionReadsAConcentrationTypeOnlyWhereItsConstantIsCorrelated) {
  const std::string none =
      " of configuration \"E1\" is 2, which is none of its concentration types, whose concentrations its rate law "
      "reads";
  const struct {
    ConfigurationValues changes;
    std::string model;
    std::string refusal;  // the line among the messages; none where taken
  } cases[] = {
      {{{"RXNPARAM(R1).KEQMETHOD", "Rigorous"}, {"RXNCONCTYPE(R1)", "2"}}, kRateOverE1, ""},
      {{{"RXNPARAM(R1).KEQMETHOD", "rigorous"},
        {"RXNPARAM(R2).KEQMETHOD", "Rigorous"},
        {"RXNCONCTYPE(R1)", "2"},
        {"RXNCONCTYPE(R2)", "3"}},
       kPlugFlowOverE1,
       ""},
      {{{"RXNCONCTYPE(R1)", "2"}}, kRateOverE1, "vlnexp: IRXNMODEL: RXNCONCTYPE(R1)" + none},
      {{{"RXNPARAM(R1).KEQMETHOD", "Correlation"}, {"RXNCONCTYPE(R1)", "2"}},
       kPlugFlowOverE1,
       "vlnexp: IRXNMODEL(1): RXNCONCTYPE(R1)" + none},
      {{{"RXNPARAM(R1).KEQMETHOD", "Rigorous"}, {"PROPOPTION", "Simple"}, {"RXNCONCTYPE(R1)", "2"}},
       kRateOverE1,
       "vlnexp: IRXNMODEL: RXNCONCTYPE(R1)" + none},
      {{{"RXNPARAM(R1).KEQMETHOD", "Rigorous"}, {"RXNCONCTYPE(R1)", "3"}, {"RXNCONCTYPE(R2)", "2"}},
       kPlugFlowOverE1,
       "vlnexp: IRXNMODEL(1): RXNCONCTYPE(R2)" + none},
  };
  for (const auto& c : cases) ExpectTakenOrRefused(ConfigurationOf("Equil", c.changes) + c.model, c.refusal);
}

// A class whose ACTIVECLS names the generalised LHHW law in another case is
// of that law: a reaction of it is held to the class's subclasses, and one
// outside them is refused in the words the upper-case name gives (the first
// such reaction, of two), and a class record of another law in words that
// quote the name as given; inside them it is taken.
TEST(Driver, AGeneralisedLhhwClassNamedInAnyCaseHoldsItsReactionsToItsSubclasses) {
  const std::string outside =
      "vlnexp: IRXNMODEL(1): RXNCLS(R1, 2) of configuration \"E1\" is 2, which is no subclass of class 1 (its "
      "NSUBCLS is 1)";
  const struct {
    std::string law;
    ConfigurationValues changes;
    std::string refusal;  // the line among the messages; none where taken
  } cases[] = {
      {"glhhw", {}, ""},
      {"GLHHW", {{"RXNCLS(R1,2)", "2"}}, outside},
      {"glhhw", {{"RXNCLS(R1,2)", "2"}}, outside},
      {"Glhhw", {{"RXNCLS(R1,2)", "2"}, {"RXNCLS(R2,2)", "3"}}, outside},
      {"glhhw",
       {{"CLSPARAM(1).RXNCLASS", "LHHW"}},
       "vlnexp: IRXNMODEL(1): CLSPARAM(1).RXNCLASS of configuration \"E1\" is \"LHHW\", where ACTIVECLS(1) is "
       "\"glhhw\": the class holds no subclass, which reaction R1 of the class takes"},
  };
  for (const auto& c : cases) ExpectTakenOrRefused(ConfigurationOf(c.law, c.changes) + kPlugFlowOverE1, c.refusal);
}

// A rate law standing alone over a reaction whose record lacks what it
// reads, as the configuration's RXNLIST, RXNCLS, NCLS or ACTIVECLS leave it: the LHHW law without its LHHW record, the
// equilibrium constant (in the equilibrium law, or alone) without its
// temperature approach, which its class or its reverse parameters call for;
// and the rigorous constant over a component outside its component list, or
// without its coefficient in the reaction. Each is refused in its words,
// naming what the record is, in one line: the rate law standing alone has
// no holder of whom the host would add its own.
TEST(Driver, ARateLawOverAReactionWithoutWhatItReadsIsRefusedInItsWords) {
  const std::string lhhw = "LHHWRXNRATE " + kOverE1 + "--set PARENT.IRXNCONCTYPE=1 --set PARENT.IRXN=";
  const std::string equilibrium =
      "EQUILRXNRATE " + kOverE1 + "--set PARENT.ICLS=1 --set PARENT.IRXNCONCTYPE=1 --set PARENT.IRXN=";
  const std::string constant = "CALCKEQ --set IRXNCFG=E1 --set PARENT.IRXN=R1 --set ComponentList=";
  const std::string noLhhw = "vlnexp: Model LHHWRXNRATE: reaction R1 of configuration \"E1\" has no LHHW record: ";
  const std::string noApproach = "vlnexp: EQUILCALC: reaction R1 of configuration \"E1\" has no DTEQ(1): ";
  const std::string keqMethod = "RXNPARAM(R1).KEQMETHOD";
  // The equilibrium law's class record, which the reaction's class lacks,
  // told before its constant's want of a temperature approach.
  const std::string noClassRecord =
      "vlnexp: Model EQUILRXNRATE: class 1 of configuration \"E1\" has no equilibrium record\n";
  const struct {
    std::string law;
    ConfigurationValues changes;
    std::string model;
    std::string refusal;      // its one line
    std::string before = "";  // the lines of other faults, told before it
  } cases[] = {
      {"PowerLaw", {}, lhhw + "R1", noLhhw + "its RXNCLASS is \"PowerLaw\""},
      {"LHHW", {{"RXNLIST(1)", ""}}, lhhw + "R1", noLhhw + "its RXNCLASS is \"PowerLaw\""},
      {"LHHW", {{"ACTIVECLS(1)", ""}}, lhhw + "R1", noLhhw + "its RXNCLASS is \"\""},
      {"LHHW",
       {{"NCLS", "2"}, {"RXNCLS(R1,1)", "2"}, {"ACTIVECLS(2)", "GLHHW"}},
       lhhw + "R1",
       noLhhw + "its RXNCLASS is \"GLHHW\""},
      {"PowerLaw",
       {},
       equilibrium + "R1",
       noApproach + "its RXNCLASS is \"PowerLaw\", REVERSIBLE \"No\"",
       noClassRecord},
      {"Equil",
       {{"RXNLIST(1)", ""}},
       equilibrium + "R1",
       noApproach + "its RXNCLASS is \"PowerLaw\", REVERSIBLE \"No\""},
      {"Equil",
       {{"NCLS", "2"}, {"RXNCLS(R1,1)", "2"}, {"ACTIVECLS(2)", "LHHW"}},
       equilibrium + "R1",
       noApproach + "its RXNCLASS is \"LHHW\", REVERSIBLE \"No\""},
      {"PowerLaw",
       {{"RXNPARAM(R1).REVERSIBLE", "Yes"}, {"RXNPARAM(R1).REVPARAMCALC", "User-Specified"}},
       equilibrium + "R1",
       noApproach + "its RXNCLASS is \"PowerLaw\", REVERSIBLE \"Yes\"",
       noClassRecord},
      {"PowerLaw",
       {},
       constant + "A,B",
       "vlnexp: Model CALCKEQ: reaction R1 of configuration \"E1\" has no DTEQ(1): its RXNCLASS is \"PowerLaw\", "
       "REVERSIBLE \"No\""},
      {"Equil",
       {{keqMethod, "Rigorous"}},
       constant + "A",
       "vlnexp: Model CALCKEQ: component B of reaction R1 is not in the component list"},
      {"Equil",
       {{keqMethod, "Rigorous"}, {"CSTOICH(Vapor,B).ACTIVERXN", "R2"}},
       constant + "A,B",
       "vlnexp: Model CALCKEQ: CSTOICH(Vapor, B) of configuration \"E1\" gives no coefficient in reaction R1",
       "vlnexp: no element \"E1.CSTOICH(Vapor,B).COEF(R1)\" to set: its sets, once bound, do not hold that index\n"},
  };
  for (const auto& c : cases) {
    const std::string given = ConfigurationOf(c.law, c.changes) + c.model;
    const DriverRun run = Drive(given);
    EXPECT_EQ(run.exitCode, kRefused) << given << "\n" << run.output;
    EXPECT_EQ(MessagesOf(run), c.before + c.refusal + "\n") << given;
    ExpectTheSameBuildWithoutServices(given, run);
  }
}

// A reaction's rate law is its class's, ACTIVECLS(RXNCLS(r, 1)): a law the
// user gives its record that the class does not hold (a generalised LHHW
// law outside a generalised LHHW class, another in an equilibrium class)
// would leave the reaction without its rate. It is refused naming the
// record's RXNCLASS, one line for each reaction given one, and the reaction
// gets its class's rate law, whole, its rate stated: in a rate model, and
// in a rate law standing alone, over the configuration alone too. The
// class's own law given is taken without a word.
TEST(Driver, AReactionsRateLawGivenOtherThanItsClassesIsRefusedAndItsClassesBuiltWhole) {
  const std::string lhhw = "LHHWRXNRATE " + kOverE1 + "--set PARENT.IRXNCONCTYPE=1 --set PARENT.IRXN=";
  const std::string equilibrium =
      "EQUILRXNRATE " + kOverE1 + "--set PARENT.ICLS=1 --set PARENT.IRXNCONCTYPE=1 --set PARENT.IRXN=";
  const auto refused = [](const std::string& reaction) {
    return "vlnexp: E1: RXNPARAM(" + reaction + ").RXNCLASS is derived from ACTIVECLS(1): it takes no value of its own";
  };
  // Each reaction's rate, as its rate law states it in the rate model.
  const auto rated = [](const std::string& row, const std::string& block) {
    return std::vector<std::string>{"\"" + row + "\", block " + block + ": opMinus IRXNMODEL.RATE(R1) ",
                                    "\"" + row + "\", block " + block + ": opMinus IRXNMODEL.RATE(R2) "};
  };
  const struct {
    std::string law;
    ConfigurationValues changes;
    std::string model;
    std::vector<std::string> refusals;  // the messages' lines, in order; none where taken
    std::vector<std::string> rates;     // the beginnings of lines the equations hold
  } cases[] = {
      {"PowerLaw", {{"RXNPARAM(R1).RXNCLASS", "GLHHW"}}, kRateOverE1, {refused("R1")}, rated("ReactionRate", "6")},
      {"PowerLaw",
       {{"RXNPARAM(R1).RXNCLASS", "GLHHW"}, {"RXNPARAM(R2).RXNCLASS", "LHHW"}},
       kPlugFlowOverE1,
       {refused("R1"), refused("R2")},
       {}},
      {"Equil", {{"RXNPARAM(R2).RXNCLASS", "GLHHW"}}, kRateOverE1, {refused("R2")}, rated("EquilRate", "3")},
      {"LHHW", {{"RXNPARAM(R1).RXNCLASS", "PowerLaw"}}, lhhw + "R1", {refused("R1")}, {}},
      {"LHHW", {{"RXNPARAM(R2).RXNCLASS", "Equil"}}, lhhw + "R2", {refused("R2")}, {}},
      {"Equil", {{"RXNPARAM(R2).RXNCLASS", "LHHW"}}, equilibrium + "R2", {refused("R2")}, {}},
      {"GLHHW", {{"RXNPARAM(R1).RXNCLASS", "PowerLaw"}}, "ZOVRXNCFG ", {refused("R1")}, {}},
      {"PowerLaw", {{"RXNPARAM(R1).RXNCLASS", "PowerLaw"}}, kRateOverE1, {}, rated("ReactionRate", "6")},
  };
  for (const auto& c : cases) {
    const std::string given = ConfigurationOf(c.law, c.changes) + c.model;
    const DriverRun run = Drive(given);
    std::string lines;
    for (const std::string& refusal : c.refusals) lines += refusal + "\n";
    EXPECT_EQ(MessagesOf(run), lines) << given;
    EXPECT_EQ(run.exitCode, c.refusals.empty() ? 0 : kRefused) << given << "\n" << run.output;
    for (const std::string& rate : c.rates)
      EXPECT_NE(run.transcript.find("\n  " + rate), std::string::npos) << given << "\n" << run.transcript;
    ExpectTheSameBuildWithoutServices(given, run);
    ExpectTheSameOutcomeOnAnyHost(given, run);
  }
}

}  // namespace
