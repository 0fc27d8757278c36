// Memory that runs out where the host catches it and goes on without it:
// the place says so on a line of its own and counts it as memory that ran
// out, which fails the set-up that runs and the driver's run.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "kz_diagnostic.h"
#include "kz_journal.h"
#include "pellicon.h"
#include "support/failing_new.h"

namespace {

TEST(MemoryRanOut, WhereTheHostCatchesItItIsReportedAndCounted) {
  struct Place {
    const char* name;
    std::function<void()> run;  // fails the next call of operator new where it matters
    const char* line;
  };
  const Place places[] = {
      {"remembering a refusal of the user's input",
       [] {
         KZ_GENERICMODEL refusing;
         const host::ReportsOnce setUp;
         failing_new::FailAfter(0);
         host::LibraryRefusedUsersInput(refusing);
       },
       "vlnexp: no memory left to remember a refusal of the user's input: it fails\n"},
      {"keeping the path of an object that goes",
       [] {
         Journal::Clear();
         KZ_GENERICMODEL owner;
         owner.SetOwnerAndName(nullptr, "AN_OWNER_WHOSE_PATHS_TAKE_MEMORY");
         auto member = std::make_unique<KZ_REALVARIABLE>();
         member->AddProperty(&owner, "X", nullptr, KZ_DirNone, false);
         failing_new::FailAfter(0);
         member.reset();
       },
       "vlnexp: no memory left to keep the path of an object that goes: it fails\n"},
      // The set-up goes on, and tells the repeats of what it remembers.
      {"telling a message from its repeats",
       [] {
         const host::ReportsOnce setUp;
         failing_new::FailAfter(0);
         host::Diagnose("a note not remembered");
         host::Diagnose("a note not remembered");
         host::Diagnose("a note remembered");
         host::Diagnose("a note remembered");
       },
       "vlnexp: no memory left to tell a message from its repeats: it fails\n"
       "vlnexp: a note not remembered\n"
       "vlnexp: a note not remembered\n"
       "vlnexp: a note remembered\n"},
  };
  for (const Place& place : places) {
    const int outOfMemory = host::OutOfMemoryCount();
    ::testing::internal::CaptureStderr();
    place.run();
    const bool failed = !failing_new::Armed();
    failing_new::FailAfter(-1);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(failed) << place.name << ": no call of operator new failed";
    EXPECT_EQ(errors, place.line) << place.name;
    EXPECT_EQ(host::OutOfMemoryCount(), outOfMemory + 1) << place.name;
  }
}

// Where no memory is left for all of a long message, its start goes out,
// escaped as a whole line is, and then that memory ran out.
TEST(MemoryRanOut, AMessageWithoutMemoryForAllOfItGoesOutCutAndEscaped) {
  const std::string text = "\x1b[2J\xe2\x80\xae" + std::string(2000, 'x');
  const int outOfMemory = host::OutOfMemoryCount();
  ::testing::internal::CaptureStderr();
  failing_new::FailAfter(0);
  host::Diagnose("%s", text.c_str());
  failing_new::FailAfter(-1);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "vlnexp: \\x1b[2J\\u202e" + std::string(1023 - 7, 'x') +
                "\n"
                "vlnexp: no memory left to write all 2007 bytes of the message above: it fails\n");
  EXPECT_EQ(host::OutOfMemoryCount(), outOfMemory + 1);
}

}  // namespace
