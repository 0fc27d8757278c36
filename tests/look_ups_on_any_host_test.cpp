// A check or a row that asks whether an element is there decides by the sets
// the array follows, whatever a host's Find does outside them: each input
// below ends the same under trees-first, find-any-index and both as on the
// stand-in's own, where it is refused, noted or taken as these rows say.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/driver_runs.h"
#include "support/two_reactions.h"

namespace {

using LookUpValues = std::vector<std::pair<std::string, std::string>>;

const std::string kOverE1Named = "--set ComponentList=A,B --set IRXNCFG=E1 ";
const std::string kRateModelOverE1 = "ZOVRXNRATE " + kOverE1Named;

std::string MessagesBeforeTranscript(const DriverRun& run) {
  return run.output.substr(0, run.output.size() - run.transcript.size());
}

TEST(Driver, AnElementThatMayBeMissingIsFoundByTheSetsItsArrayFollowsOnAnyHost) {
  const std::string noState = "IRXNMODEL.IDRVFORCE: ACTIVECONCTYPE(1, 1) of configuration \"E1\" names phase ";
  const std::string noCoefficient = "IRXNCFGMODEL(1).CALCDHRXN(1): CSTOICH(";
  const struct {
    std::string law;
    LookUpValues changes;
    std::string model;
    int exitCode;
    std::string line;  // a line among the messages
  } cases[] = {
      // The driving force's phase, which the holder holds no state in.
      {"PowerLaw",
       {{"ACTIVECONCTYPE(1,1)", "Liquid"}},
       kRateModelOverE1,
       kRefused,
       noState + "\"Liquid\", in which the holder has no state"},
      {"PowerLaw",
       {{"ACTIVECONCTYPE(1,1)", ""}},
       kRateModelOverE1,
       kRefused,
       noState + "\"\", in which the holder has no state"},
      {"PowerLaw",
       {{"NCONCTYPE", "2"}},
       kRateModelOverE1,
       kRefused,
       "ACTIVECONCTYPE(2, 1) of configuration \"E1\" names phase"},
      // The heat model's coefficients, which a record's reactions lack.
      {"PowerLaw",
       {{"CSTOICH(Vapor,A).ACTIVERXN", "R1"}},
       kRateModelOverE1,
       kRefused,
       noCoefficient + "Vapor, A) of configuration \"E1\" gives no coefficient in reaction R2"},
      {"PowerLaw",
       {{"RXNPARAM(R1).PHASE", "Liquid"}},
       kRateModelOverE1,
       kRefused,
       noCoefficient + "Liquid, A) of configuration \"E1\" gives no coefficient in reaction R1"},
      {"PowerLaw",
       {{"RXNSET", "R1"}},
       kRateModelOverE1,
       kRefused,
       "E1: CSTOICH(Vapor, A).ACTIVERXN names R2, which RXNSET does not hold"},
      // A rate law standing alone over a record of another law.
      {"LHHW",
       {{"RXNCLS(R1,1)", "2"}},
       "LHHWRXNRATE " + kOverE1Named + "--set PARENT.IRXN=R1 --set PARENT.IRXNCONCTYPE=1 ",
       kRefused,
       "Model LHHWRXNRATE: reaction R1 of configuration \"E1\" has no LHHW record: its RXNCLASS is \"PowerLaw\""},
      {"Equil",
       {{"RXNCLS(R1,1)", "2"}},
       "EQUILRXNRATE " + kOverE1Named + "--set PARENT.IRXN=R1 --set PARENT.ICLS=2 --set PARENT.IRXNCONCTYPE=1 ",
       kRefused,
       "Model EQUILRXNRATE: class 2 of configuration \"E1\" has no equilibrium record"},
      // A dispatch standing alone over a reaction outside RXNSET.
      {"PowerLaw",
       {{"RXNSET", "R1"}},
       "ZOVRXNDISTUNION " + kOverE1Named + "--set IRXN=R2 ",
       kRefused,
       "Model ZOVRXNDISTUNION: the configuration \"E1\" has no reaction R2"},
      {"PowerLaw",
       {{"RXNSET", "R1"}},
       "ZOVRXNDISTUNION " + kOverE1Named + "--set IRXN=R2 --set RXNCLASS=PowerLaw ",
       kRefused,
       "Model ZOVRXNDISTUNION: RXNCLASS is derived from its reaction's record: it takes no value of its own"},
      // A reaction model over a generalised LHHW configuration, whose
      // configuration model holds no generalised terms.
      {"GLHHW",
       {},
       "ZOVRXNMODEL " + kOverE1Named,
       0,
       "Model ZOVRXNMODEL: 1 heat-of-reaction corrections skipped, the first: the configuration model has no "
       "DHRXNCORRPHASE(Vapor,R1)"},
      // A record's adsorption terms held back over a set refused.
      {"LHHW",
       {{"RXNPARAM(R1).LHHW(1).ADSTERMSET", "1,3"}},
       "LHHWRXNRATE " + kOverE1Named + "--set PARENT.IRXN=R1 --set PARENT.IRXNCONCTYPE=1 ",
       kRefused,
       "Model LHHWRXNRATE: 1 inconsistent entry in the reaction data skipped, the first: the LHHW record has no "
       "adsorption term 1"},
  };
  for (const auto& c : cases) {
    const std::string given = TwoReactionsConfiguration(c.law, c.changes) + c.model;
    const DriverRun run = Drive(given);
    EXPECT_EQ(run.exitCode, c.exitCode) << given << "\n" << run.output;
    EXPECT_NE(MessagesBeforeTranscript(run).find(c.line), std::string::npos) << given << "\n"
                                                                             << MessagesBeforeTranscript(run);
    ExpectTheSameOutcomeOnAnyHost(given, run);
  }
}

// A material stream stopped over a refused set of its port builds no
// sub-model over the index sets it gave empty, on any host.
TEST(Driver, AStreamStoppedOverARefusedSetSetsUpNoSubModelOnAnyHost) {
  const std::string given =
      "--list NC1=COAL --list CI1=SAND MATERIALSTREAM --set ComponentList=A,B --set SOLIDSPRESENT=Yes "
      "--set STREAMCLASS=MCINCPSD --set IN_F.NCSOLID=";
  const DriverRun run = Drive(given);
  EXPECT_EQ(run.exitCode, kRefused) << run.output;
  EXPECT_EQ(run.transcript.find("\n of PFLASH2(1):"), std::string::npos) << run.transcript;
  ExpectTheSameOutcomeOnAnyHost(given, run);
}

}  // namespace
