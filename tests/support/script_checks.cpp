/*
 * Checks scripts through the host's record of the script objects built. InitializeScriptLines
 * finds a table by its total, checks its use with ScriptObjectsFrom and splits the text; the other
 * functions search the same record by table or name.
 */
#include "support/script_checks.h"

#include <gtest/gtest.h>

#include <cstring>

std::vector<std::u16string> InitializeScriptLines(KZ_ModelType& first, KZ_ModelType& second, int total) {
  const char16_t* text = first.Script(u"Initialize", 0);
  // Compares addresses, not characters, so equal text in two buffers fails.
  EXPECT_EQ(second.Script(u"Initialize", 0), text) << "one text, from the same script objects";

  const char* const* table = nullptr;
  // There is no break, so the last matching record decides the table.
  for (const auto& record : host_test::ScriptObjectsBuilt())
    if (record.index == 0 && record.total == total) table = record.table;
  EXPECT_NE(table, nullptr) << "no script object built with " << total << " characters";
  if (!table) return {};
  EXPECT_STREQ(table[0], "Initialize");
  EXPECT_EQ(ScriptObjectsFrom(table), (std::vector<std::pair<int, int>>{{0, total}, {-1, 0}})) << "built once";

  const std::u16string script(text);
  EXPECT_EQ(script.size(), static_cast<size_t>(total));
  std::vector<std::u16string> lines;
  // Each pass resumes just after a line feed, so "a\nb\n" gives a and b without an empty last
  // line.
  for (size_t at = 0, end; at < script.size(); at = end + 1) {
    end = script.find(u'\n', at);
    if (end == std::u16string::npos) {
      ADD_FAILURE() << "the last line has no line feed";
      break;
    }
    lines.push_back(script.substr(at, end - at));
  }
  return lines;
}

std::vector<std::pair<int, int>> ScriptObjectsFrom(const char* const* table) {
  std::vector<std::pair<int, int>> objects;
  for (const auto& record : host_test::ScriptObjectsBuilt())
    if (record.table == table) objects.push_back({record.index, record.total});
  return objects;
}

std::vector<std::pair<int, int>> ScriptObjectsNamed(const char* name) {
  std::vector<std::pair<int, int>> objects;
  // Null tables and null names are skipped first, since strcmp must not be given null.
  for (const auto& record : host_test::ScriptObjectsBuilt())
    if (record.table && record.table[0] && std::strcmp(record.table[0], name) == 0)
      objects.push_back({record.index, record.total});
  return objects;
}

const char* const* ScriptTableNamed(const char* name) {
  for (const auto& record : host_test::ScriptObjectsBuilt())
    if (record.table && record.table[0] && std::strcmp(record.table[0], name) == 0) return record.table;
  return nullptr;
}
