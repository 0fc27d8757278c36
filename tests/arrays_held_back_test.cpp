// Arrays held back over several sets, the set refused or awaited in any
// place: an array is bound once the last of its sets that keeps it off is
// taken, never earlier, and an instance stops where one is refused. Many
// instances hold theirs back at once, so that what the record of refusals
// forgot as the first took their sets outnumbers what it keeps while the
// last still hold theirs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kz_flowsheet.h"
#include "kz_journal.h"
#include "support/deadline.h"
#include "support/decided_sets_types.h"
#include "support/host_session.h"

namespace {

// The arrays of TESTDECIDED bound after its statements took N1, T1, N2 and
// T2 (each derived as 1, X, 2 and Y), where the user gave the sets `given`
// (null for none): an array over a set the user gave none is bound before
// them; one over sets the user gave is bound once the last of those is
// taken; an instance that refuses a set its arrays follow stops there.
TEST(ArraysHeldBack, AreBoundOnceTheLastSetThatKeepsThemOffIsTakenWhereverItLies) {
  struct Case {
    const char* given[4];            // N1, T1, N2, T2
    std::vector<std::string> steps;  // the arrays bound after each set taken
    const char* stop;                // the set the instance stops over, or null
    std::string boundAtEnd;
  };
  const Case cases[] = {
      {{"1", "X", "2", "Y"}, {"", "", "ABG", "ABCDEFG"}, nullptr, "ABCDEFG"},
      {{nullptr, nullptr, nullptr, "Y"}, {"ABG", "ABG", "ABG", "ABCDEFG"}, nullptr, "ABCDEFG"},
      {{nullptr, nullptr, "2", nullptr}, {"DF", "DF", "ABCDEFG", "ABCDEFG"}, nullptr, "ABCDEFG"},
      {{"1", "X", nullptr, nullptr}, {"ACFG", "ABCDEFG", "ABCDEFG", "ABCDEFG"}, nullptr, "ABCDEFG"},
      // Refused by the statements, after the sets before it were taken.
      {{"1", "X", "2", "Z"}, {"", "", "ABG"}, "T2", "ABG"},
      {{"1", "W", "2", "Y"}, {""}, "T1", ""},
      {{nullptr, nullptr, "3", "Y"}, {"", ""}, "N2", ""},
      // Refused by its bounds, before any array is bound.
      {{"1", nullptr, "1,99", nullptr}, {}, "N2", "F"},
  };
  constexpr int kFirst = 200;  // as many before them, each given every set as derived
  const int count = kFirst + static_cast<int>(std::size(cases));
  const auto caseOf = [&](int k) -> const Case& { return k > kFirst ? cases[k - kFirst - 1] : cases[0]; };
  const char* const sets[] = {"N1", "T1", "N2", "T2"};
  Flowsheet sheet;
  auto* holder = AddInstance<KZ_TESTDECIDERS>(sheet);
  ASSERT_TRUE(sheet.SetValue(holder, "NDECIDED", std::to_string(count)));
  for (int k = 1; k <= count; ++k) {
    for (int s = 0; s < 4; ++s) {
      if (const char* given = caseOf(k).given[s]) {
        ASSERT_TRUE(sheet.SetValue(holder, "DECIDED(" + std::to_string(k) + ")." + sets[s], given));
      }
    }
  }
  std::string reported;
  bool setUp;
  {
    const Deadline deadline(30, "the set-up did not end within its deadline: a walk over held arrays loops");
    ::testing::internal::CaptureStderr();
    setUp = sheet.SetUp(holder);
    reported = ::testing::internal::GetCapturedStderr();
  }
  EXPECT_FALSE(setUp) << "an instance that stops fails the set-up";
  ASSERT_EQ(holder->DECIDED.ElementCount(), count);
  int stops = 0;
  for (int k = 1; k <= count; ++k) {
    const Case& c = caseOf(k);
    const std::string name = "DECIDED(" + std::to_string(k) + ")";
    SCOPED_TRACE(name);
    const auto& decided = static_cast<const KZ_TESTDECIDED&>(*holder->DECIDED.ElementAt(k - 1));
    EXPECT_EQ(decided.boundAfter, c.steps);
    EXPECT_EQ(decided.BoundArrays(), c.boundAtEnd);
    if (c.stop) {
      EXPECT_NE(reported.find(name + ": " + c.stop + ": the host keeps it as given"), std::string::npos) << reported;
      ++stops;
    }
  }
  size_t told = 0;
  for (size_t at = reported.find("which arrays follow"); at != std::string::npos;
       at = reported.find("which arrays follow", at + 1))
    ++told;
  EXPECT_EQ(told, static_cast<size_t>(stops)) << reported;
  Journal::Clear();
}

}  // namespace
