// A stop is told to the host once, however many runs of assignments meet
// it, and whoever runs them: the instance whose set arrays follow runs its
// own again in every round, and a holder that hands it the set runs its
// own. The host prints a message once a set-up, so only what the library
// gives the host's message service shows a stop told again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kz_diagnostic.h"
#include "kz_flowsheet.h"
#include "kz_journal.h"
#include "support/handed_set_types.h"
#include "support/host_session.h"

namespace {

TEST(StopsTold, EachOnceThroughTheServiceHoweverManyRunsMeetIt) {
  struct Case {
    std::function<KZ_ModelType*(Flowsheet&)> make;
    std::vector<std::pair<std::string, std::string>> values;
    std::string stop;  // the line that tells it
  };
  const auto type = [](const char* name) {
    return [name](Flowsheet& sheet) {
      KZ_ModelType* instance = sheet.Add("B1", CreateByFactory(name));
      EXPECT_TRUE(sheet.SetComponents(instance, {"A", "B"}));
      return instance;
    };
  };
  const std::string kStopped = "which arrays follow: the instance makes no further assignment";
  const Case cases[] = {
      // A port's set, and one a holder hands its port.
      {type("MATERIALSTREAM"),
       {{"IN_F.SEGMENTS", "A"}},
       "IN_F: SEGMENTS: the host keeps it as given (A), " + kStopped + " and gives its index sets no element"},
      {[](Flowsheet& sheet) {
         KZ_ModelType* instance = sheet.Add("B1", CreateByFactory("POLYMERSTREAM"));
         EXPECT_TRUE(sheet.SetComponents(instance, {"A", "B"}));
         EXPECT_TRUE(sheet.SetComponentOption(instance, "POLY-ATT", KZ_StrSetValue("ZMOM\"SFLOW\"")));
         return instance;
       },
       {{"POLYMER_IN_STREAM", "Yes"}, {"IN_F.SEGMENTS", "A"}},
       "Model POLYMERSTREAM: IN_F.SEGMENTS: the host keeps it as given (A), " + kStopped +
           ", builds none of its equations and gives its index sets no element"},
      // An element of a configuration, and a record its holder checks.
      {type("ZOVRXNCFG"),
       {{"RXNSET", "R1"}, {"RXNPARAM(R1).PHASE", "Vapor"}, {"RXNPARAM(R1).ACTIVECOMPS", "Bogus"}},
       "RXNPARAM(R1): ACTIVECOMPS: the host keeps it as given (Bogus), " + kStopped +
           " and gives its index sets no element"},
      {type("ZOVRXNCFG"),
       {{"RXNSET", "R1"}, {"RXNPARAM(R1).PHASE", "Vapor"}, {"CSTOICH(Vapor,A).ACTIVERXN", "R1,Bogus"}},
       "CSTOICH(Vapor, A): ACTIVERXN: the host keeps it as given (R1, Bogus), " + kStopped},
      // A part that told its stop, handed the set in a later round.
      {[](Flowsheet& sheet) { return AddInstance<KZ_TESTHANDING>(sheet); },
       {{"WANTED", "1"}, {"PART(1).S", "1,99"}},
       "PART(1): S: the host keeps it as given (1, 99), which arrays follow: the instance builds nothing more"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stop);
    Flowsheet sheet;
    KZ_ModelType* instance = c.make(sheet);
    for (const auto& [path, value] : c.values) ASSERT_TRUE(sheet.SetValue(instance, path, value)) << path;
    const int told = host::LibraryMessagesGiven(LibraryMessage::kRefusedInput);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(sheet.SetUp(instance));
    const std::string reported = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(host::LibraryMessagesGiven(LibraryMessage::kRefusedInput) - told, 1) << reported;
    EXPECT_NE(reported.find("vlnexp: " + c.stop + "\n"), std::string::npos) << reported;
  }
  Journal::Clear();
}

}  // namespace
