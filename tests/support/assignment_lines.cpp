/*
 * Turns assignments from two sources, the driver's printed section and the journal of an
 * in-process set-up, into the same single-blank line form, so that one expected list can check
 * either. The ordinal leads each line, which lets a caller narrow the lines to a range before
 * comparing them.
 */
#include "support/assignment_lines.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "kz_journal.h"
#include "support/journal_views.h"

void ExpectAssignments(const std::vector<std::string>& actual, const std::vector<Assigned>& expected) {
  ASSERT_EQ(actual.size(), expected.size()) << ::testing::PrintToString(actual);
  for (size_t i = 0; i < expected.size(); ++i) {
    const Assigned& e = expected[i];
    // The head ends in a blank, so an expected ordinal 1 cannot match a line that starts with 12.
    const std::string head = std::to_string(e.ordinal) + " " + e.target + " " + e.kind + " ";
    ASSERT_EQ(actual[i].substr(0, head.size()), head) << "line " << i << ": " << actual[i];
    const std::string value = actual[i].substr(head.size());
    if (e.kind == "real")
      EXPECT_EQ(std::stod(value), std::stod(e.value)) << actual[i];
    else
      EXPECT_EQ(value, e.value) << actual[i];
  }
}

std::vector<std::string> Ordinals(const std::vector<std::string>& lines, int first, int last) {
  std::vector<std::string> kept;
  for (const std::string& line : lines) {
    // The conversion stops at the blank after the ordinal; a line that does not begin with a
    // number throws.
    const int ordinal = std::stoi(line);
    if (ordinal >= first && ordinal <= last) kept.push_back(line);
  }
  return kept;
}

std::vector<std::string> AssignmentLines(const std::vector<std::string>& section) {
  std::vector<std::string> lines;
  for (const std::string& line : section) {
    // Ordinal, target and kind end at a double blank; the value is the rest.
    std::string joined;
    size_t at = line.find_first_not_of(' ');
    for (int field = 0; field < 3 && at < line.size(); ++field) {
      // The last field may have no double blank after it; the gap is then the line's end, and the
      // step past it ends the loop.
      const size_t gap = std::min(line.find("  ", at), line.size());
      joined += line.substr(at, gap - at) + " ";
      at = gap + 2;
    }
    lines.push_back(joined + (at < line.size() ? line.substr(at) : ""));
  }
  return lines;
}

std::vector<std::string> OwnAssignmentLines(const Flowsheet& sheet, const KZ_ModelType* instance) {
  const int depth = Depth(instance);
  std::vector<std::string> lines;
  const auto& entries = Journal::Entries();
  for (size_t i = sheet.AssignmentsStart(); i < entries.size(); ++i) {
    const JournalEntry& e = entries[i];
    const bool set = e.kind == JournalEntry::kInitIndexSet;
    // Both tests are needed: the context must equal the instance's depth, and level 0 leaves out
    // statements made at other levels.
    if ((e.kind != JournalEntry::kAssign && !set) || e.context != depth || e.level != 0) continue;
    std::string value = e.value.Text();
    if (e.value.ValueType() == YWValue::kText) value = "\"" + value + "\"";
    // The entry's field a is the pass number for an index set, but for an assignment zero there
    // means overruled.
    const std::string note = set ? "  (index set, pass " + std::to_string(e.a) + ")" : e.a ? "" : "  (overruled)";
    lines.push_back(std::to_string(e.ordinal) + " " + e.PathFrom(instance) + " " +
                    KZ_Value::KindName(KZ_Value::Kind(e.valueKind)) + " " + value + note);
  }
  return lines;
}
