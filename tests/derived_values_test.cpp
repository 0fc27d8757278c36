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
  // run; empty where the value is refused.
  std::string equivalent;
  std::string refusal = "";  // the refusal's words
  bool stops = false;        // a refusal stops the instance: arrays would follow the set
  bool sameMembers = true;   // a taken value makes the members its equivalent makes
  // Taken where no input of the Parts reaches the value, or where the
  // context reads nothing over it: beside the run without it, the Part's
  // rows over the elements it adds give each its equations, none twice.
  // `added`: the lines they take; `replaced`: those of the run without it
  // that an aggregate over the set writes again with them. Both empty where
  // what is built is the run without it's.
  bool byTheRows = false;
  std::vector<std::string> added = {};
  std::vector<std::string> replaced = {};
  // Where the refusal stops a global structure the instance reads, not the
  // instance: a name the refused value holds that the run without it does
  // not, which no line of the transcript holds (the instance builds what it
  // can without the structure's arrays over the set); null where the
  // instance itself stops, and builds no equation.
  const char* refusedName = nullptr;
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
  if (row.byTheRows) {
    EXPECT_EQ(given.exitCode, 0) << arguments << "\n" << given.output;
    std::multiset<std::string> expected = TranscriptSection(without.transcript, "Equations:");
    for (const std::string& line : row.replaced) {
      const auto at = expected.find(line);
      EXPECT_NE(at, expected.end()) << row.run << "\nbuilds no line\n" << line;
      if (at != expected.end()) expected.erase(at);
    }
    expected.insert(row.added.begin(), row.added.end());
    EXPECT_EQ(TranscriptSection(given.transcript, "Equations:"), expected) << arguments << "\nbeside\n" << row.run;
    return;
  }
  EXPECT_EQ(given.exitCode, kRefused) << arguments << "\n" << given.output;
  EXPECT_NE(given.output.find(row.refusal), std::string::npos) << arguments << "\n" << given.output;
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

// A reaction configuration's sets that its statements derive, and that the
// models over it read, given a value of the user's.
// - ACTIVEPHASE (Part 19.105, ordinal 8: the phases of the reactions) indexes
//   the stoichiometry, where every reader finds a reaction's coefficients
//   under the reaction's phase. A value holding each reaction's phase and
//   another is taken: the base configuration takes the same value as its
//   own input, and a rate model whose sub-models read the base alone builds
//   the same over either; no input of a ZOVRXNCFG reaches it without another
//   reaction, and there the rows over the active phases give the other
//   phase, which no reaction takes place in, its correction of 0, its holdup
//   of 1, its molar weight, its generation rates and its correction to the
//   duty, each once, and the duty's sum over the phases takes it in. A value
//   leaving out a reaction's phase is refused; CSTOICH follows ACTIVEPHASE as
//   the host keeps it, so the configuration stops.
// - RXNCOMPS (ordinals 5 to 7: REACTANTS, PRODUCTS, ACTIVECOMPS and
//   ACTIVECOMPSREV) only decides, in the reaction's dispatch, whether every
//   component of the reaction is in the model's list (ordinals 7 and 8 of
//   Part 20.201): a value of the user's builds what the same set reached
//   through those inputs builds, the reaction switched off where a component
//   of it is missing and on where every one is.
// - ACTIVECOMPSREV of a reversible reaction (Part 19.103, ordinal 25:
//   REACTANTS, PRODUCTS and ACTIVECOMPS; a reaction not reversible takes it as
//   its input) is what the reverse driving force runs over: a value of the
//   user's builds what the same set reached through the reaction's reactants
//   and products builds, in the rate law and in the rate model.
// The heat-of-reaction model reads neither RXNCOMPS nor ACTIVECOMPSREV.
TEST(Driver, AReactionConfigurationsDerivedSetBuildsWhatItsEquivalentBuildsOrIsRefused) {
  const std::string leavesOut =
      "E1: ACTIVEPHASE is derived from the PHASE of each reaction: a value of its own must hold every one of them, "
      "and leaves out Vapor\n";
  const DerivedValueRow rows[] = {
      {ConfigurationOfR1() + kProductOfR1 + kRateModelOverTheBaseOfE1, "E1.ACTIVEPHASE=Liquid,Vapor",
       BaseOfR1("ZOVRXNBASECFG", "A,B") + "--set E1.ACTIVEPHASE=Liquid,Vapor " + kRateModelOverTheBaseOfE1},
      {.run = ConfigurationOfR1() + kProductOfR1 + HeatOfReactionOverE1(),
       .value = "E1.ACTIVEPHASE=Liquid,Vapor",
       .byTheRows = true,
       .added = {"  \"KZ_Eqn24\", block 2: opUnaryPlus PARENT.DHRXNCORRPHASE(Liquid, R1)"}},
      // The rate law reads no phase but its reaction's.
      {.run = ConfigurationOfR1() + kProductOfR1 + RateLawOfR1(),
       .value = "E1.ACTIVEPHASE=Liquid,Vapor",
       .byTheRows = true},
      {.run = ConfigurationOfR1() + kProductOfR1 + RateModelOverE1(),
       .value = "E1.ACTIVEPHASE=Liquid,Vapor",
       .byTheRows = true,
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
       .replaced = {"  \"KZ_Eqn4\", block 3: opMinus QRXNCORR opSigma QRXNCORRPHASE(Vapor) opEnd"}},
      // Refused: the configuration stops, and no model over it builds an
      // element over the names refused.
      {.run = ConfigurationOfR1() + kProductOfR1 + HeatOfReactionOverE1(),
       .value = "E1.ACTIVEPHASE=Liquid",
       .refusal = leavesOut,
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
      // Switched off, as where C drives the reverse reaction of R1, which is
      // not reversible: the model lacks C.
      {ConfigurationOfR1("A,B,C") + kProductOfR1 + RateModelOverE1(), "'E1.RXNPARAM(R1).RXNCOMPS=A,B,C'",
       ConfigurationOfR1("A,B,C") + kProductOfR1 + "--set 'E1.RXNPARAM(R1).ACTIVECOMPSREV=C' " + RateModelOverE1()},
      // Switched on, as R1 without a product: the model lacks B, and the
      // heat of reaction, which would read it.
      {ConfigurationOfR1() + kProductOfR1 + kE1WithoutHeats + RateModelOverE1("A"), "'E1.RXNPARAM(R1).RXNCOMPS=A'",
       ConfigurationOfR1() + kE1WithoutHeats + RateModelOverE1("A")},
      // The model holds every component, either way.
      {.run = ConfigurationOfR1() + kProductOfR1 + RateModelOverE1(),
       .value = "'E1.RXNPARAM(R1).RXNCOMPS=A'",
       .byTheRows = true},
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
    ExpectDerivedValueRow(row);
  }
}

// The kinetic class of a reaction's dispatch (Part 20.201, ordinals 5 and 6)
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
// coefficients in its phase (Part 19.105, ordinals 9 to 12). The first run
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
