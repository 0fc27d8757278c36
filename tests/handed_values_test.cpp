// A number a holder hands a member of its part, which the part's own
// statements assign too: the host ranks the holder's assignment above the
// part's, and so does the part where it refuses the user's value. The value
// it puts back is the holder's, and its own assignment, later in the run,
// gives the member nothing over it. The types lie outside the library, as a
// type of another module would: what the library takes of the host's memory
// for their checks it gives back.
#include <gtest/gtest.h>

#include <string>

#include "kz_flowsheet.h"
#include "kz_journal.h"
#include "kz_memory.h"
#include "support/handed_value_types.h"
#include "support/host_session.h"

namespace {

TEST(HandedValues, ARefusedValueHoldsTheHoldersOverThePartsOwnAssignment) {
  struct Case {
    const char* handed;   // HANDED, the holder's number for K, or null for none
    const char* given;    // the user's K, or null for none
    int built;            // K as the part builds on it
    const char* refusal;  // its line, or null for none
  };
  const Case cases[] = {
      {"5", nullptr, 5, nullptr},
      // Checked before the part's statements, and, at its type's default, once
      // they assign it.
      {"5", "10", 5, "PART(1): K is 10, above its upper bound 9"},
      {"5", "0", 5, "PART(1): K is 0, below its lower bound 1"},
      {"5", "7", 7, nullptr},
      {nullptr, "10", 2, "PART(1): K is 10, above its upper bound 9"},
      {nullptr, "0", 2, "PART(1): K is 0, below its lower bound 1"},
      {nullptr, nullptr, 2, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("HANDED=") + (c.handed ? c.handed : "none") + " K=" + (c.given ? c.given : "none"));
    const long live = host_test::LiveBlocks();
    {
      Flowsheet sheet;
      auto* holder = AddInstance<KZ_TESTVALUEHOLDER>(sheet);
      if (c.handed) {
        ASSERT_TRUE(sheet.SetValue(holder, "HANDED", c.handed));
      }
      if (c.given) {
        ASSERT_TRUE(sheet.SetValue(holder, "PART(1).K", c.given));
      }
      ::testing::internal::CaptureStderr();
      EXPECT_TRUE(sheet.SetUp(holder));
      const std::string reported = ::testing::internal::GetCapturedStderr();
      EXPECT_EQ(reported, c.refusal ? std::string("vlnexp: ") + c.refusal + "\n" : "");
      const auto* part = static_cast<const KZ_TESTVALUEPART*>(holder->PART.Find(1));
      ASSERT_NE(part, nullptr);
      EXPECT_EQ(part->K.v(), c.built);
      EXPECT_EQ(part->read, c.built);
    }
    EXPECT_EQ(host_test::LiveBlocks(), live) << "blocks the set-up took and did not give back";
  }
  Journal::Clear();
}

}  // namespace
