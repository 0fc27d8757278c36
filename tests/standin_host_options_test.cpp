// The stand-in host's options come from the driver's environment: a word
// that names none (in another case too) is told once and ignored, and the
// run ends as without it.
#include <gtest/gtest.h>

#include <string>

#include "support/driver_runs.h"

namespace {

TEST(Driver, TheStandInsOptionsComeFromTheEnvironmentAnUnknownWordToldAndIgnored) {
  const std::string arguments = "WORKSTREAM --set SPEED=3000";
  const DriverRun plain = Drive(arguments);
  ASSERT_EQ(plain.exitCode, 0) << plain.output;
  for (const char* words : {"bogus", "bogus,trees-first", "find-any-index,,Trees-First", "instance-first,bogus"}) {
    SCOPED_TRACE(words);
    const DriverRun run = Drive(arguments, std::string("VLNEXP_STANDIN_HOST=") + words + " ");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.transcript, plain.transcript);
    const std::string told =
        std::string("vlnexp: VLNEXP_STANDIN_HOST: \"") +
        (std::string(words).find("bogus") != std::string::npos ? "bogus" : "Trees-First") +
        "\" is no option of the stand-in host (trees-first, find-any-index, instance-first): ignored\n";
    EXPECT_EQ(run.output, told + run.transcript);
  }
}

}  // namespace
