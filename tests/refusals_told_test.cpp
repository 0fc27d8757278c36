// A value a holder refuses is told to the host once, however many runs of
// its statements meet it: a held model's configuration name refused before
// the holder names it (the single-point rate model's reaction model, which
// binds its arrays before the holder's first run; a dispatch's rate law,
// made in the second pass and named in the next round) is refused no more
// when the holder names it. The host prints a message once a set-up, so only
// what the library gives the host's message service shows one told again.
#include <gtest/gtest.h>

#include <string>

#include "kz_diagnostic.h"
#include "kz_flowsheet.h"
#include "kz_journal.h"
#include "support/host_session.h"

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

}  // namespace
