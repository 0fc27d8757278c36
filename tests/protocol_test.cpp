// Conventions of the type protocol: an equation section spread over files,
// a named predicate read by the index sets and the equations alike, and
// named scripts held as lines of text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kz_agreement.h"
#include "support/host_session.h"
#include "support/scripted_type.h"
#include "support/spread_type.h"

namespace {

TEST(SpreadSection, PartsFromTwoFilesAreOneDescriptionInStatementOrder) {
  struct Case {
    const char* mode;
    int heaters;
    std::vector<std::string> equations;  // name and block from the first
  };
  const Case cases[] = {
      {"Heated", 1, {"KZ_Eqn1 1", "KZ_Eqn1 1", "KZ_Eqn2 2"}},
      {"heated", 1, {"KZ_Eqn1 1", "KZ_Eqn1 1", "KZ_Eqn2 2"}},
      {"Cold", 0, {"KZ_Eqn1 1", "KZ_Eqn1 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Journal::Clear();
    Flowsheet sheet;
    auto* spread = AddInstance<KZ_TESTSPREAD>(sheet);
    ASSERT_TRUE(sheet.SetValue(spread, "MODE", c.mode));
    ASSERT_TRUE(sheet.SetUp(spread));
    EXPECT_EQ(spread->HEATER.ElementCount(), c.heaters) << "the index set follows the predicate";
    std::vector<std::string> equations;
    for (const auto& e : spread->Equations())
      equations.push_back(e.name + " " + std::to_string(e.block - spread->m_firstBlock));
    EXPECT_EQ(equations, c.equations);
    if (c.heaters) {
      EXPECT_EQ(spread->Equations().back().tokens.at(1).term, &spread->HEATER(1).X);
    }
    auto agreement = host::CheckPassAgreement(*spread);
    EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
  }
}

TEST(Scripts, ATypeAnswersItsScriptByNameIgnoringCase) {
  Flowsheet sheet;
  auto* scripted = AddInstance<KZ_TESTSCRIPTED>(sheet);
  const std::u16string lines = u"Sub Initialize\n  X.Value = 1\nEnd Sub\n";
  for (const char16_t* name : {u"Initialize", u"INITIALIZE", u"initialize"})
    EXPECT_EQ(std::u16string(scripted->Script(name, 0)), lines);
  EXPECT_EQ(std::u16string(scripted->Script(u"Reconcile", 0)), u"");
  // Built once: the same text object on every call, through the instance or not.
  EXPECT_EQ(scripted->Script(u"Initialize", 0), KZ_TESTSCRIPTED::StaticScript(u"initialize", 0));
}

TEST(Scripts, TheScriptObjectsCountTheLinesCharactersWithoutTheName) {
  const char* const table[] = {"Reconcile", "ab\n", "\n", "cde\n", nullptr};
  EXPECT_EQ(ScriptLength(table), 3 + 1 + 4);
  const char* const empty[] = {"Initialize", nullptr};
  EXPECT_EQ(ScriptLength(empty), 0);
}

TEST(Scripts, ATypeWithoutScriptsHasNone) {
  Flowsheet sheet;
  auto* spread = AddInstance<KZ_TESTSPREAD>(sheet);
  EXPECT_EQ(std::u16string(spread->Script(u"Initialize", 0)), u"");
}

}  // namespace
