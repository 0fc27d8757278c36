// A value a holder refuses is told to the host once, however many runs of
// its statements meet it: a held model's configuration name refused before
// the holder names it (the single-point rate model's reaction model, which
// binds its arrays before the holder's first run; a dispatch's rate law,
// made in the second pass and named in the next round) is refused no more
// when the holder names it. The host prints a message once a set-up, so only
// what the library gives the host's message service shows one told again.
// Two different faults about one instance are each told.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "kz_diagnostic.h"
#include "kz_flowsheet.h"
#include "kz_journal.h"
#include "support/driver_runs.h"
#include "support/host_session.h"
#include "support/two_reactions.h"

namespace {

TEST(RefusalsTold, AConfigurationNameRefusedBeforeItsHolderNamesItOnce) {
  struct Case {
    const char* path;  // the held model's reference, given E2
    const char* line;  // the refusal
  };
  const Case cases[] = {
      {"IRXNMODEL.IRXNCFG",
       "Model ZOVRXNRATE: IRXNMODEL.IRXNCFG is derived from IRXNCFG: it takes no value of its own"},
      {"IRXNMODEL.RXNDIST(R1).POWERLAW(1).IRXNCFG",
       "IRXNMODEL.RXNDIST(R1): POWERLAW(1).IRXNCFG is derived from IRXNCFG: it takes no value of its own"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Flowsheet sheet;
    // E1 of one power-law reaction R1 on the vapour's mole fractions, E2 of
    // another reaction.
    KZ_ModelType* e1 = sheet.AddStructure("E1", CreateByFactory("ZOVRXNCFG"));
    ASSERT_TRUE(sheet.SetComponents(e1, {"A", "B"}));
    for (const auto& [path, value] : {std::pair{"RXNSET", "R1"},
                                      {"NCLS", "1"},
                                      {"NCONCTYPE", "1"},
                                      {"RXNLIST(1)", "R1"},
                                      {"ACTIVECLS(1)", "PowerLaw"},
                                      {"ACTIVECONCTYPE(1,1)", "Vapor"},
                                      {"ACTIVECONCTYPE(1,2)", "Mole fraction"},
                                      {"RXNCLS(R1,1)", "1"},
                                      {"RXNCONCTYPE(R1)", "1"},
                                      {"RXNPARAM(R1).PHASE", "Vapor"}})
      ASSERT_TRUE(sheet.SetValue(e1, path, value)) << path;
    KZ_ModelType* e2 = sheet.AddStructure("E2", CreateByFactory("ZOVRXNCFG"));
    ASSERT_TRUE(sheet.SetValue(e2, "RXNSET", "R3"));
    KZ_ModelType* instance = sheet.Add("B1", CreateByFactory("ZOVRXNRATE"));
    ASSERT_TRUE(sheet.SetComponents(instance, {"A", "B"}));
    ASSERT_TRUE(sheet.SetValue(instance, "IRXNCFG", "E1"));
    ASSERT_TRUE(sheet.SetValue(instance, c.path, "E2"));
    const int told = host::LibraryMessagesGiven(LibraryMessage::kRefusedValue);
    ::testing::internal::CaptureStderr();
    sheet.SetUp(instance);
    const std::string reported = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(host::LibraryMessagesGiven(LibraryMessage::kRefusedValue) - told, 1) << reported;
    EXPECT_NE(reported.find(std::string("vlnexp: ") + c.line + "\n"), std::string::npos) << reported;
  }
  Journal::Clear();
}

// A host may set an instance's equations up again within one set-up: each
// instance of the tree, the counting pass run again, tells nothing it told,
// whatever the host folds. The next set-up, its assignments run again, tells
// each fault again, once. A configuration of two reactions whose class,
// and whose concentration types, are none of its own: the rate model's
// reaction model refuses its equations, and its driving force its state.
TEST(RefusalsTold, EquationsSetUpAgainTellNoFaultTwice) {
  const struct {
    const char* what;
    std::vector<std::pair<const char*, const char*>> faults;
  } cases[] = {
      {"a class outside CLSSET", {{"RXNCLS(R1,1)", "2"}}},
      {"two concentration types of no phase", {{"NCONCTYPE", "2"}, {"RXNCONCTYPE(R2)", "2"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Flowsheet sheet;
    KZ_ModelType* e1 = sheet.AddStructure("E1", CreateByFactory("ZOVRXNCFG"));
    ASSERT_TRUE(sheet.SetComponents(e1, {"A", "B"}));
    std::vector<std::pair<const char*, const char*>> values = {{"RXNSET", "R1,R2"},
                                                               {"NCLS", "1"},
                                                               {"NCONCTYPE", "1"},
                                                               {"RXNLIST(1)", "R1"},
                                                               {"RXNLIST(2)", "R2"},
                                                               {"ACTIVECLS(1)", "PowerLaw"},
                                                               {"ACTIVECONCTYPE(1,1)", "Vapor"},
                                                               {"ACTIVECONCTYPE(1,2)", "Mole fraction"},
                                                               {"RXNCLS(R1,1)", "1"},
                                                               {"RXNCLS(R2,1)", "1"},
                                                               {"RXNCONCTYPE(R1)", "1"},
                                                               {"RXNCONCTYPE(R2)", "1"},
                                                               {"RXNPARAM(R1).PHASE", "Vapor"},
                                                               {"RXNPARAM(R2).PHASE", "Vapor"}};
    for (const auto& fault : c.faults) values.push_back(fault);
    for (const auto& [path, value] : values) ASSERT_TRUE(sheet.SetValue(e1, path, value)) << path;
    KZ_ModelType* instance = sheet.Add("B1", CreateByFactory("ZOVRXNRATE"));
    ASSERT_TRUE(sheet.SetComponents(instance, {"A", "B"}));
    ASSERT_TRUE(sheet.SetValue(instance, "IRXNCFG", "E1"));
    int told = 0;
    for (const LibraryMessage kind : {LibraryMessage::kNote, LibraryMessage::kRefusedValue,
                                      LibraryMessage::kRefusedInput, LibraryMessage::kFailure})
      told += host::LibraryMessagesGiven(kind);
    const auto toldSince = [&] {
      int now = -told;
      for (const LibraryMessage kind : {LibraryMessage::kNote, LibraryMessage::kRefusedValue,
                                        LibraryMessage::kRefusedInput, LibraryMessage::kFailure})
        now += host::LibraryMessagesGiven(kind);
      return now;
    };
    ::testing::internal::CaptureStderr();
    sheet.SetUp(instance);
    const int once = toldSince();
    EXPECT_GE(once, 1);
    for (KZ_ModelType* model : Flowsheet::Tree(instance)) model->SetUpEquations();
    EXPECT_EQ(toldSince(), once) << "told again within the set-up";
    sheet.SetUp(instance);
    EXPECT_EQ(toldSince(), 2 * once) << "the next set-up";
    ::testing::internal::GetCapturedStderr();
  }
  Journal::Clear();
}

// Two different faults about the same instance, of one kind, are each told
// once, as the driver runs them: two counts of a configuration above the
// limit of 10,000 elements for any range, each refused by its row as the
// assignments run; and, in the set-up of the equations, the two sums a
// reaction model standing alone skips, its configuration model holding none
// of what they read: the generation rate of each component in each phase
// (A and B in the vapour), and the heat-of-reaction correction of each
// phase, each over the configuration's reactions, R1 the first.
TEST(RefusalsTold, TwoFaultsAboutOneInstanceAreEachToldOnce) {
  const struct {
    std::string run;
    int exitCode;
    std::multiset<std::string> told;  // the message lines, in any order
  } cases[] = {
      {"ZOVRXNBASECFG --set NCLS=10001 --set NCONCTYPE=10001",
       kRefused,
       {"vlnexp: Structure ZOVRXNBASECFG: NCLS is 10001, above the limit of 10000 elements for any range",
        "vlnexp: Structure ZOVRXNBASECFG: NCONCTYPE is 10001, above the limit of 10000 elements for any range"}},
      {TwoReactionsConfiguration("PowerLaw") + "ZOVRXNMODEL --set ComponentList=A,B --set IRXNCFG=E1",
       0,
       {"vlnexp: Model ZOVRXNMODEL: 2 generation rates skipped, the first: CSTOICH(Vapor,A).ACTIVERXN names R1, "
        "which has no rate, activity or coefficient",
        "vlnexp: Model ZOVRXNMODEL: 1 heat-of-reaction corrections skipped, the first: the configuration model "
        "has no DHRXNCORRPHASE(Vapor,R1)"}},
  };
  for (const auto& c : cases) {
    const DriverRun run = Drive(c.run);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.run << "\n" << run.output;
    std::multiset<std::string> told;
    std::istringstream messages(run.output.substr(0, run.output.size() - run.transcript.size()));
    for (std::string line; std::getline(messages, line);) told.insert(line);
    EXPECT_EQ(told, c.told) << c.run;
  }
}

}  // namespace
