// A reaction configuration's concentration types, given by the user: the
// phase and the basis of each, which the reaction model hands the
// driving-force model of that type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/driver_runs.h"

namespace {

// A configuration E1 of one power-law reaction R1, A -> B in the vapour,
// whose one concentration type is the vapour's on `basis` (none given where
// empty), and the single-point rate model over it.
std::string RateModelOnBasis(const std::string& basis) {
  return "--structure E1=ZOVRXNCFG --set E1.ComponentList=A,B --set E1.RXNSET=R1 --set E1.NCLS=1 "
         "--set 'E1.ACTIVECLS(1)=PowerLaw' --set 'E1.RXNCLS(R1,1)=1' --set 'E1.RXNLIST(1)=R1' --set E1.NCONCTYPE=1 "
         "--set 'E1.ACTIVECONCTYPE(1,1)=Vapor' " +
         (basis.empty() ? "" : "--set 'E1.ACTIVECONCTYPE(1,2)=" + basis + "' ") +
         "--set 'E1.CLSCONCTYPE(1)=1' --set 'E1.RXNCONCTYPE(R1)=1' --set 'E1.CSTOICH(Vapor,A).ACTIVERXN=R1' "
         "--set 'E1.CSTOICH(Vapor,A).COEF(R1)=-1' --set 'E1.CSTOICH(Vapor,B).ACTIVERXN=R1' "
         "--set 'E1.CSTOICH(Vapor,B).COEF(R1)=1' --set 'E1.RXNPARAM(R1).PHASE=Vapor' "
         "--set 'E1.RXNPARAM(R1).ACTIVECOMPS=A' --set 'E1.RXNPARAM(R1).REACTANTS=A' "
         "--set 'E1.RXNPARAM(R1).PRODUCTS=B' ZOVRXNRATE --set ComponentList=A,B --set IRXNCFG=E1 ";
}

const char* const kNoneOfTheBases =
    ", which is none of the concentration bases (Activity, Fugacity, Mass concentration, Mass fraction, Molal gamma, "
    "Molality, Molarity, Mole fraction, Mole gamma, Partial pressure)\n";

}  // namespace

// A concentration type's basis names the basis its driving-force model
// states the concentrations on: one of the ten, in any case, or none yet.
// Any other would leave the concentrations the rate laws read without an
// equation: it is refused, naming the element and the bases, and the
// configuration and the models over it build what they build without it
// (the driving-force model noting its basis of none). The phase beside it
// takes any text, as the driving-force model states a phase other than the
// vapour's as a liquid's.
TEST(Driver, AConcentrationTypesBasisIsOneOfTheBasesOrRefused) {
  struct Case {
    std::string run;                   // without the values, and without --lib
    std::string values;                // as --set options
    std::vector<std::string> refused;  // the start of each refusal's line: the instance, the element and its value
    std::string equivalent = "";       // taken: a run that builds the same; empty: the run without the values
  };
  const std::string configuration = "ZOVRXNCFG --set ComponentList=A,B --set NCONCTYPE=2 ";
  const std::string base = "ZOVRXNBASECFG --set ComponentList=A,B --set NCONCTYPE=2 ";
  const Case cases[] = {
      {configuration + "--set 'ACTIVECONCTYPE(1,2)=Molarity'",
       "--set 'ACTIVECONCTYPE(2,2)=Bogus'",
       {"Structure ZOVRXNCFG: ACTIVECONCTYPE(2, 2) is \"Bogus\""}},
      {base,
       "--set 'ACTIVECONCTYPE(1,2)=Moles' --set 'ACTIVECONCTYPE(2,2)=Vapor'",
       {"Structure ZOVRXNBASECFG: ACTIVECONCTYPE(1, 2) is \"Moles\"",
        "Structure ZOVRXNBASECFG: ACTIVECONCTYPE(2, 2) is \"Vapor\""}},
      {configuration,
       "--set 'ACTIVECONCTYPE(1,1)=Liquid' --set 'ACTIVECONCTYPE(2,1)=Plasma' --set 'ACTIVECONCTYPE(1,2)=' "
       "--set 'ACTIVECONCTYPE(2,2)=pARTIAL PRESSURE'",
       {}},
      {RateModelOnBasis(""), "--set 'E1.ACTIVECONCTYPE(1,2)=Bogus'", {"E1: ACTIVECONCTYPE(1, 2) is \"Bogus\""}},
      {RateModelOnBasis(""), "--set 'E1.ACTIVECONCTYPE(1,2)=mOLARITY'", {}, RateModelOnBasis("Molarity")},
  };
  for (const Case& c : cases) {
    const std::string arguments = c.run + " " + c.values;
    SCOPED_TRACE(arguments);
    const DriverRun given = Drive(arguments);
    ExpectTheSameBuildWithoutServices(arguments, given);
    EXPECT_EQ(given.exitCode, c.refused.empty() ? 0 : kRefused) << given.output;
    size_t told = 0;
    for (size_t at = given.output.find(kNoneOfTheBases); at != std::string::npos;
         at = given.output.find(kNoneOfTheBases, at + 1))
      ++told;
    EXPECT_EQ(told, c.refused.size()) << given.output;
    for (const std::string& refusal : c.refused)
      EXPECT_NE(given.output.find(refusal + kNoneOfTheBases), std::string::npos) << given.output;
    const std::string& alike = c.equivalent.empty() ? c.run : c.equivalent;
    const DriverRun without = Drive(alike);
    ASSERT_EQ(without.exitCode, 0) << alike << "\n" << without.output;
    if (!c.refused.empty()) {
      ExpectTheSameOutcomeOnAnyHost(arguments, given);
      EXPECT_EQ(given.transcript, without.transcript);
      continue;
    }
    for (const char* section : {"Members:", "Equations:"})
      EXPECT_EQ(TranscriptSection(given.transcript, section), TranscriptSection(without.transcript, section))
          << section << " beside " << alike;
  }
}
