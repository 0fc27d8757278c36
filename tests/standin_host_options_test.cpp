// The stand-in host's options come from the driver's environment: a word
// that names none (in another case too) is told once and ignored, and the
// run ends as without it. The tests' comparison of a run on another host
// with the stand-in's own sees every difference of exit status, messages,
// Assignments and Equations, on each host it runs.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/driver_runs.h"
#include "support/two_reactions.h"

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

// The stand-in counts the look-ups whose answers find-any-index changes, a
// Find of an index outside an array's sets, in the file
// VLNEXP_STANDIN_LOOKUPS names as the driver exits. A run that counts none
// ends byte for byte the same under find-any-index, which the comparison on
// the other hosts relies on (Drive); one that counts some may end
// otherwise: the polymer stream's scale table looks up every attribute's
// name, and under the option has an element for those outside its own. A
// rate model set up before its configuration, refused, reads no element of
// its holder's arrays outside their sets.
TEST(Driver, TheStandInCountsTheLookUpsWhoseAnswersFindAnyIndexChanges) {
  const struct {
    const char* words;  // the other options
    std::string arguments;
    bool counted;
  } cases[] = {
      {"", "WORKSTREAM --set SPEED=3000", false},
      {"instance-first",
       TwoReactionsConfiguration("PowerLaw") +
           "ZOVRXNRATECUSTOM --fill IRXNMODEL=ZOVRXNMODEL --fill IRXNCFGMODEL=ZOVRXNCFGMODEL "
           "--set ComponentList=A,B --set IRXNCFG=E1",
       false},
      {"",
       "POLYMERSTREAM --set ComponentList=A,P,S1 --set ComponentList.Polymer=P --set ComponentList.Segments=S1 "
       "--set POLYMER_IN_STREAM=Yes",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.words) + " " + c.arguments);
    const CountedRun own = DriveCountingLookUps(c.words, c.arguments);
    const std::string any = *c.words ? std::string(c.words) + ",find-any-index" : "find-any-index";
    const DriverRun other = DriveCountingLookUps(any, c.arguments).run;
    ASSERT_GE(own.lookUpsOutsideTheSets, 0) << "no count told";
    EXPECT_EQ(own.lookUpsOutsideTheSets > 0, c.counted) << own.lookUpsOutsideTheSets;
    if (c.counted) {
      EXPECT_NE(other.transcript, own.run.transcript);
    } else {
      EXPECT_EQ(other.exitCode, own.run.exitCode);
      EXPECT_EQ(other.output, own.run.output);
    }
  }
}

DriverRun RunOf(int exitCode, const std::string& messages, const std::string& transcript) {
  return {exitCode, transcript, messages + transcript};
}

const std::string kTold = "vlnexp: Model POLYMERSTREAM: 1 note\n";
const std::string kMemberLines = "Members:\n  W  \"Power\"  direction 0\n  SPEED  \"Driver speed\"  direction 0\n";
const std::string kSpeedLine = "  1  SPEED  integer  3600\n", kSpecLine = "  2  W.SPEC  specification  4\n",
                  kScaleLine = "  149  POLSCALES(SFLOW)  real  1\n",
                  kScaleOutsideLine = "  150  POLSCALES(ZMOM)  real  1\n";
const std::string kFirstEquation = "  \"KZ_Eqn1\", block 1: opMinus W IN_WS.W\n",
                  kSecondEquation = "  \"KZ_Eqn2\", block 2: opMinus OUT_WS.W W\n";
const std::string kPassesLines = "Passes:\n  2 equations, 4 non-zeros: the passes agree\n";

std::string TranscriptOf(const std::string& members, const std::string& assignments, const std::string& equations) {
  return members + "Assignments:\n" + assignments + "Equations:\n" + equations + kPassesLines;
}

// The line a difference quotes, without its end.
std::string QuotedLine(const std::string& line) { return "\"" + line.substr(0, line.size() - 1) + "\""; }

TEST(OutcomeOnAnotherHost, TheFirstDifferenceOfExitStatusMessagesAssignmentsAndEquationsIsTold) {
  const DriverRun own = RunOf(
      0, kTold, TranscriptOf(kMemberLines, kSpeedLine + kSpecLine + kScaleLine, kFirstEquation + kSecondEquation));
  struct Case {
    const char* what;
    DriverRun other;
    std::string difference;  // empty: none
  };
  const std::string lacksNote = "message (none), where the stand-in's own has " + QuotedLine(kTold);
  const Case cases[] = {
      {"the same", own, ""},
      {"Assignments and Equations in another order",
       RunOf(0, kTold,
             TranscriptOf(kMemberLines, kScaleLine + kSpecLine + kSpeedLine, kSecondEquation + kFirstEquation)),
       ""},
      // Another host's Find may make elements that nothing reads.
      {"a member more",
       RunOf(0, kTold,
             TranscriptOf(kMemberLines + "  P(7)  (none)  direction 0\n", kSpeedLine + kSpecLine + kScaleLine,
                          kFirstEquation + kSecondEquation)),
       ""},
      {"the exit status", RunOf(2, kTold, own.transcript), "exit status 2, where the stand-in's own gives 0"},
      {"a message lacking", RunOf(0, "", own.transcript), lacksNote},
      {"a message more", RunOf(0, kTold + "vlnexp: more\n", own.transcript),
       "message \"vlnexp: more\", where the stand-in's own has (none)"},
      {"a message's words", RunOf(0, "vlnexp: Model POLYMERSTREAM: 2 notes\n", own.transcript),
       "message \"vlnexp: Model POLYMERSTREAM: 2 notes\", where the stand-in's own has " + QuotedLine(kTold)},
      {"an Assignment's value",
       RunOf(0, kTold,
             TranscriptOf(kMemberLines, "  1  SPEED  integer  3000\n" + kSpecLine + kScaleLine,
                          kFirstEquation + kSecondEquation)),
       "Assignments: lacks " + QuotedLine(kSpeedLine)},
      {"an Assignment lacking",
       RunOf(0, kTold, TranscriptOf(kMemberLines, kSpeedLine + kScaleLine, kFirstEquation + kSecondEquation)),
       "Assignments: lacks " + QuotedLine(kSpecLine)},
      {"an Assignment twice",
       RunOf(0, kTold,
             TranscriptOf(kMemberLines, kSpeedLine + kSpecLine + kSpecLine + kScaleLine,
                          kFirstEquation + kSecondEquation)),
       "Assignments: adds " + QuotedLine(kSpecLine)},
      // The host's Find gives the polymer stream's scale of a name outside
      // its attributes, or none.
      {"a scale more",
       RunOf(0, kTold,
             TranscriptOf(kMemberLines, kSpeedLine + kSpecLine + kScaleLine + kScaleOutsideLine,
                          kFirstEquation + kSecondEquation)),
       ""},
      {"a scale lacking",
       RunOf(0, kTold, TranscriptOf(kMemberLines, kSpeedLine + kSpecLine, kFirstEquation + kSecondEquation)),
       "Assignments: lacks " + QuotedLine(kScaleLine)},
      {"a scale and an Assignment more",
       RunOf(0, kTold,
             TranscriptOf(kMemberLines, kSpeedLine + kSpecLine + kScaleLine + kScaleOutsideLine + "  4  T  real  300\n",
                          kFirstEquation + kSecondEquation)),
       "Assignments: adds \"  4  T  real  300\""},
      {"an Equation lacking",
       RunOf(0, kTold, TranscriptOf(kMemberLines, kSpeedLine + kSpecLine + kScaleLine, kSecondEquation)),
       "Equations: lacks " + QuotedLine(kFirstEquation)},
      {"an Equation more",
       RunOf(0, kTold,
             TranscriptOf(kMemberLines, kSpeedLine + kSpecLine + kScaleLine,
                          kFirstEquation + kSecondEquation + kSecondEquation)),
       "Equations: adds " + QuotedLine(kSecondEquation)},
      {"everything: the exit status first", RunOf(1, "", TranscriptOf(kMemberLines, kSpecLine, kSecondEquation)),
       "exit status 1, where the stand-in's own gives 0"},
      {"the messages before the Assignments and Equations",
       RunOf(0, "", TranscriptOf(kMemberLines, kSpecLine, kSecondEquation)), lacksNote},
      {"the Assignments before the Equations",
       RunOf(0, kTold, TranscriptOf(kMemberLines, kSpeedLine + kScaleLine, kSecondEquation)),
       "Assignments: lacks " + QuotedLine(kSpecLine)},
  };
  for (const Case& c : cases) EXPECT_EQ(OutcomeDifference(own, c.other), c.difference) << c.what;
}

// A host that sets the trees up in another order tells the same messages in
// another: they are compared without their order there, and each line
// counts as often as it comes.
TEST(OutcomeOnAnotherHost, MessagesInAnotherOrderDifferOnlyWhereTheirOrderIsCompared) {
  const std::string first = "vlnexp: E1: NSRXN holds 3\n", second = "vlnexp: Model PROPS_EFLASH: 1 note\n";
  const std::string transcript = TranscriptOf(kMemberLines, kSpeedLine, kFirstEquation);
  const DriverRun own = RunOf(2, first + second, transcript);
  const struct {
    const char* what;
    std::string messages;
    std::string inOrder, inAnyOrder;  // the differences; empty: none
  } cases[] = {
      {"the same order", first + second, "", ""},
      {"the other order", second + first,
       "message \"vlnexp: Model PROPS_EFLASH: 1 note\", where the stand-in's own has \"vlnexp: E1: NSRXN holds 3\"",
       ""},
      {"one twice", second + first + first,
       "message \"vlnexp: Model PROPS_EFLASH: 1 note\", where the stand-in's own has \"vlnexp: E1: NSRXN holds 3\"",
       "message \"vlnexp: E1: NSRXN holds 3\", which the stand-in's own has not"},
      {"one lacking", second,
       "message \"vlnexp: Model PROPS_EFLASH: 1 note\", where the stand-in's own has \"vlnexp: E1: NSRXN holds 3\"",
       "message (none), where the stand-in's own has \"vlnexp: E1: NSRXN holds 3\""},
  };
  for (const auto& c : cases) {
    const DriverRun other = RunOf(2, c.messages, transcript);
    EXPECT_EQ(OutcomeDifference(own, other, true), c.inOrder) << c.what;
    EXPECT_EQ(OutcomeDifference(own, other, false), c.inAnyOrder) << c.what;
  }
}

TEST(OutcomeOnAnotherHost, UnderInstanceFirstTheStandInsOutcomeOrARefusalNamingAStructure) {
  const std::string arguments =
      "--structure Chemistry.E1=CHEMISTRY --structure 'E2=ZOVRXNCFG' --structure C=CHEMISTRY PROPS_EFLASH";
  const DriverRun own = RunOf(0, "", TranscriptOf(kMemberLines, kSpeedLine, kFirstEquation));
  const std::string refused = "vlnexp: IRXNCFG: configuration \"";
  const std::string notRefused = ", and no refusal that names a structure";
  // The instance's refusal for a structure not set up before it: nothing is
  // built under it, by the instance or a part.
  const std::string notSetUp =
      "vlnexp: Model ZOVRXNRATECUSTOM: IRXNCFG names the global structure \"E2\", which was not set up before this "
      "instance: nothing is built over it\n";
  const std::string partsEquation = " of IRXNMODEL:\n  \"KZ_Eqn4\", block 3: opMinus QRXNCORR opSigma opEnd\n";
  const std::string builtUnderIt =
      "Equations: has \"  \"KZ_Eqn4\", block 3: opMinus QRXNCORR opSigma opEnd\", where "
      "an instance refused for a structure not set up builds none";
  struct Case {
    const char* what;
    DriverRun first;
    std::string fault;  // empty: none
  };
  const Case cases[] = {
      {"the same", own, ""},
      {"refused, naming the first structure", RunOf(2, refused + "Chemistry.E1\" is not set up\n", "Incomplete\n"), ""},
      {"refused, naming the second", RunOf(2, refused + "E2\" is not set up\n", "Incomplete\n"), ""},
      {"refused, naming the third, of one letter", RunOf(2, refused + "C\" is not set up\n", "Incomplete\n"), ""},
      {"refused, naming none", RunOf(2, "vlnexp: IRXNCFG: not set up\n", "Incomplete\n"),
       "exit status 2, where the stand-in's own gives 0" + notRefused},
      {"refused, the names only within others and paths",
       RunOf(2, "vlnexp: CHEMISTRYNAME: E2.RXNSET and Chemistry.E1.NRXN are not set up\n", "Incomplete\n"),
       "exit status 2, where the stand-in's own gives 0" + notRefused},
      {"the element operator's failure", RunOf(70, "vlnexp: E2.ACTIVEACT: the element asked for does not exist\n", ""),
       "exit status 70, where the stand-in's own gives 0" + notRefused},
      {"a failure naming a structure", RunOf(1, refused + "E2\" failed\n", "Incomplete\n"),
       "exit status 1, where the stand-in's own gives 0" + notRefused},
      {"refused for a structure not set up, nothing built",
       RunOf(2, notSetUp, TranscriptOf(kMemberLines, "", "") + "Incomplete\n"), ""},
      {"refused for a structure not set up, a part's Equation built",
       RunOf(2, notSetUp, TranscriptOf(kMemberLines, "", partsEquation) + "Incomplete\n"), builtUnderIt},
      {"refused for a structure not set up, the instance's Equation built",
       RunOf(2, notSetUp, TranscriptOf(kMemberLines, "", kFirstEquation) + "Incomplete\n"),
       "Equations: has " + QuotedLine(kFirstEquation) +
           ", where an instance refused for a structure not set up builds none"},
      {"other Equations, the exit status the same",
       RunOf(0, "", TranscriptOf(kMemberLines, kSpeedLine, kSecondEquation)),
       "Equations: lacks " + QuotedLine(kFirstEquation) + notRefused},
  };
  for (const Case& c : cases) EXPECT_EQ(InstanceFirstFault(arguments, own, c.first), c.fault) << c.what;
}

// The hosts named by the failures that `check` reports, each with what
// differs there; every failure names one.
template <class Check>
std::set<std::string> HostsFailing(Check check, const std::string& what) {
  ::testing::TestPartResultArray failures;
  {
    const ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    check();
  }
  std::set<std::string> hosts;
  const std::string under = "under VLNEXP_STANDIN_HOST=";
  for (int i = 0; i < failures.size(); ++i) {
    const std::string message = failures.GetTestPartResult(i).message();
    const size_t at = message.find(under);
    EXPECT_NE(at, std::string::npos) << message;
    if (at == std::string::npos) continue;
    const size_t words = at + under.size();
    hosts.insert(message.substr(words, message.find(':', words) - words));
    EXPECT_NE(message.find(": " + what), std::string::npos) << message;
  }
  return hosts;
}

TEST(OutcomeOnAnotherHost, EachOtherHostIsRunAndEachDifferenceFails) {
  // A structure the instance never names: every host gives the stand-in's
  // outcome.
  const std::string arguments = "--structure E1=ZOVRXNCFG --set E1.ComponentList=A,B WORKSTREAM --set SPEED=3000";
  const DriverRun run = Drive(arguments);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::set<std::string> everyHost = {"trees-first", "find-any-index", "trees-first,find-any-index"};
  struct Case {
    const char* what;
    DriverRun own;  // as the stand-in's own were to give it
    std::string difference;
  };
  auto replaced = [&](const std::string& line, const std::string& by) {
    std::string transcript = run.transcript;
    transcript.replace(transcript.find(line), line.size(), by);
    return RunOf(0, "", transcript);
  };
  const Case cases[] = {
      {"the exit status", RunOf(2, "", run.transcript), "exit status 0"},
      {"a message", RunOf(0, "vlnexp: a note\n", run.transcript), "message (none)"},
      {"an Assignment", replaced("  2  W.SPEC  specification  4\n", "  2  W.SPEC  specification  1\n"),
       "Assignments: lacks"},
      {"an Equation", replaced("  \"KZ_Eqn4\", block 4: opMinus OUT_WS.SPEED SPEED\n", ""), "Equations: adds"},
  };
  EXPECT_EQ(HostsFailing([&] { ExpectTheSameOutcomeOnAnyHost(arguments, run); }, ""), std::set<std::string>());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(HostsFailing([&] { ExpectTheSameOutcomeOnAnyHost(arguments, c.own); }, c.difference), everyHost);
  }
  EXPECT_EQ(HostsFailing([&] { ExpectTheOutcomeWithTheInstanceFirst(arguments, cases[1].own); }, "message (none)"),
            (std::set<std::string>{"instance-first", "instance-first,find-any-index", "instance-first,trees-first",
                                   "instance-first,trees-first,find-any-index"}));
  // The stand-in's own run stands for the one under find-any-index only
  // where it counted no look-up outside the sets; trees-first's, which
  // counts none here, stands for the one under both.
  const std::set<std::string> treesFirst = {"trees-first", "trees-first,find-any-index"};
  for (const auto& [lookUps, failing] : {std::pair{0L, treesFirst}, {1L, everyHost}, {-1L, everyHost}}) {
    SCOPED_TRACE(lookUps);
    // A note of its own each, as each is compared once in the process.
    const CountedRun own{RunOf(0, "vlnexp: note " + std::to_string(lookUps) + "\n", run.transcript), lookUps};
    EXPECT_EQ(HostsFailing([&] { ExpectTheSameOutcomeOnAnyHost(arguments, own); }, "message (none)"), failing);
  }
  // The instance alone: only find-any-index sets it up otherwise.
  const std::string alone = "WORKSTREAM --set SPEED=3000";
  const DriverRun told = RunOf(0, "vlnexp: a note\n", Drive(alone).transcript);
  EXPECT_EQ(HostsFailing([&] { ExpectTheSameOutcomeOnAnyHost(alone, told); }, "message (none)"),
            std::set<std::string>{"find-any-index"});
  EXPECT_EQ(HostsFailing([&] { ExpectTheOutcomeWithTheInstanceFirst(alone, told); }, ""), std::set<std::string>());
}

}  // namespace
