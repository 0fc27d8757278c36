// The host's script lookup: a type's script array, found by name.
#include <gtest/gtest.h>

#include <string>

#include "kz_model.h"

namespace {

// The first string is the script's name, the following ones its lines, each with its own line
// break; the null ends the list.
const char* const kInitialize[] = {"Initialize", "Line one\n", "Line two\n", nullptr};

// Widens each char on its own, which is right for ASCII names only.
std::u16string Wide(const char* text) { return std::u16string(text, text + std::char_traits<char>::length(text)); }

TEST(Scripts, AScriptIsFoundByNameIgnoringCaseAndReadsAsItsLines) {
  // The total of 18 is the length of the two lines, 9 characters each with the line break. The
  // entry with index -1 ends the array.
  static const KZ_Script scripts[] = {KZ_Script(kInitialize, 0, 18), KZ_Script(kInitialize, -1, 0)};
  for (const char* name : {"Initialize", "INITIALIZE", "initialize"}) {
    const char16_t* text = KZ_Script::Script(scripts, Wide(name).c_str(), 0);
    EXPECT_EQ(std::u16string(text), u"Line one\nLine two\n") << name;
  }
  EXPECT_EQ(std::u16string(KZ_Script::Script(scripts, u"Reconcile", 0)), u"");
  // The beginning of a name is no match. A failed lookup gives an empty text, not null, so the
  // result can be read without a check.
  EXPECT_EQ(std::u16string(KZ_Script::Script(scripts, u"Init", 0)), u"");
  EXPECT_EQ(std::u16string(KZ_Script::Script(nullptr, u"Initialize", 0)), u"");
}

TEST(Scripts, EveryScriptObjectBuiltIsRecordedInOrder) {
  // The record runs on across tests, so the two new entries are found from this size on. They
  // remain after the array itself has gone out of scope.
  const size_t before = host_test::ScriptObjectsBuilt().size();
  { const KZ_Script scripts[] = {KZ_Script(kInitialize, 0, 18), KZ_Script(kInitialize, -1, 0)}; }
  const auto& built = host_test::ScriptObjectsBuilt();
  ASSERT_EQ(built.size(), before + 2);
  EXPECT_EQ(built[before].table, kInitialize);
  EXPECT_EQ(built[before].index, 0);
  EXPECT_EQ(built[before].total, 18);
  EXPECT_EQ(built[before + 1].table, kInitialize);
  EXPECT_EQ(built[before + 1].index, -1);
  EXPECT_EQ(built[before + 1].total, 0);
}

}  // namespace
