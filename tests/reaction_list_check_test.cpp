// RXNLIST's row check: each position of a reaction configuration's list
// names a reaction of its RXNSET, ignoring case, or none yet (empty). A
// position that names another is refused in words naming it and its name,
// once, in the order of the positions, and holds no name again: the
// configuration's assignments over the list pass it over. A check that can
// have no memory for RXNSET's names fails the set-up in its own words, and
// refuses no name.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "kz_flowsheet.h"
#include "kz_memory.h"
#include "reactions/zovrxncfg.h"
#include "support/driver_runs.h"
#include "support/host_session.h"

namespace {

// The lines of `text` that hold `part`, in their order.
std::vector<std::string> LinesWith(const std::string& text, const std::string& part) {
  std::vector<std::string> found;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (line.find(part) != std::string::npos) found.push_back(line);
  return found;
}

// Three reactions of one power-law class, each given its class: a list
// naming them sets the configuration up without a word.
const std::string kConfiguration =
    "ZOVRXNCFG --set ComponentList=A,B --set RXNSET=R1,R2,R3 --set NCLS=1 --set 'ACTIVECLS(1)=PowerLaw' "
    "--set 'RXNCLS(R1,1)=1' --set 'RXNCLS(R2,1)=1' --set 'RXNCLS(R3,1)=1' ";

TEST(ReactionListCheck, APositionNamingNoReactionOfTheSetIsRefusedOnceAndPassedOver) {
  const std::string refused = "vlnexp: Structure ZOVRXNCFG: ";
  struct Case {
    std::string list;                    // RXNLIST's positions given
    std::vector<std::string> refusals;   // in the order of the positions
    std::vector<std::string> reactions;  // whose RXNCLASS the list assigns, in its order
  };
  const Case cases[] = {
      // Any order, a name in another case.
      {"--set 'RXNLIST(1)=R2' --set 'RXNLIST(2)=r1' --set 'RXNLIST(3)=R3'", {}, {"R2", "R1", "R3"}},
      // An empty position names none yet.
      {"--set 'RXNLIST(1)=' --set 'RXNLIST(3)=R3'", {}, {"R3"}},
      {"--set 'RXNLIST(1)=X' --set 'RXNLIST(2)=r1' --set 'RXNLIST(3)=R4'",
       {refused + "RXNLIST(1) is \"X\", which RXNSET does not hold",
        refused + "RXNLIST(3) is \"R4\", which RXNSET does not hold"},
       {"R1"}},
      // Given in another order than their positions'.
      {"--set 'RXNLIST(3)=C' --set 'RXNLIST(1)=A' --set 'RXNLIST(2)=B'",
       {refused + "RXNLIST(1) is \"A\", which RXNSET does not hold",
        refused + "RXNLIST(2) is \"B\", which RXNSET does not hold",
        refused + "RXNLIST(3) is \"C\", which RXNSET does not hold"},
       {}},
  };
  for (const Case& c : cases) {
    const std::string arguments = kConfiguration + c.list;
    SCOPED_TRACE(arguments);
    const DriverRun run = Drive(arguments);
    ExpectTheSameOutcomeOnAnyHost(arguments, run);
    EXPECT_EQ(run.exitCode, c.refusals.empty() ? 0 : kRefused) << run.output;
    const std::string messages = run.output.substr(0, run.output.size() - run.transcript.size());
    EXPECT_EQ(LinesWith(messages, "vlnexp: "), c.refusals);
    std::vector<std::string> expected, assigned;
    for (const std::string& reaction : c.reactions)
      expected.push_back("  3  RXNPARAM(" + reaction + ").RXNCLASS  text  \"PowerLaw\"");
    for (const std::string& line : LinesWith(run.transcript, ").RXNCLASS  text"))
      if (line.starts_with("  3  RXNPARAM(")) assigned.push_back(line);
    EXPECT_EQ(assigned, expected);
  }
}

// The configuration's set-up over a valid list, with each allocation of the
// host allocator failing in turn: no run refuses a name of the list, and
// those that fail the gathering of RXNSET's names tell the set-up's failure.
TEST(ReactionListCheck, WithoutMemoryForTheNamesTheSetUpFailsAndRefusesNone) {
  const std::string noMemory = "no memory to check the names of RXNLIST against RXNSET";
  struct Run {
    bool setUp;
    std::string messages;
    long allocations;
  };
  auto run = [](long failAfter) {
    Flowsheet sheet;
    auto* cfg = AddInstance<KZ_ZOVRXNCFG>(sheet);
    EXPECT_TRUE(sheet.SetComponents(cfg, {"A", "B"}));
    EXPECT_TRUE(sheet.SetValue(cfg, "RXNSET", "R1,R2"));
    EXPECT_TRUE(sheet.SetValue(cfg, "RXNLIST(1)", "R2"));
    EXPECT_TRUE(sheet.SetValue(cfg, "RXNLIST(2)", "R1"));
    const long before = host_test::AllocationCalls();
    ::testing::internal::CaptureStderr();
    host_test::FailAllocationAfter(failAfter);
    Run result{sheet.SetUp(cfg), "", 0};
    host_test::FailAllocationAfter(-1);
    result.messages = ::testing::internal::GetCapturedStderr();
    result.allocations = host_test::AllocationCalls() - before;
    EXPECT_FALSE(sheet.UserValueRefused()) << "allocation " << failAfter << " failed:\n" << result.messages;
    return result;
  };
  const Run unfailed = run(-1);
  ASSERT_TRUE(unfailed.setUp) << unfailed.messages;
  int toldOfTheCheck = 0;
  for (long k = 0; k < unfailed.allocations; ++k) {
    const Run failed = run(k);
    EXPECT_EQ(failed.messages.find("RXNLIST("), std::string::npos) << "allocation " << k << " failed";
    toldOfTheCheck += failed.messages.find(noMemory) != std::string::npos;
  }
  EXPECT_GT(toldOfTheCheck, 0);
}

}  // namespace
