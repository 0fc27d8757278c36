// A polymer stream's RSET before the stream's statements give it: what the
// host answers for one that no one gave (whether it holds a default
// assignment) is the host's, and it may answer so for one the user left
// empty. A member the stream puts back is judged over the points RSET will
// hold all the same: over those of NPTSMWD, where no one gave RSET, it is
// refused in one line in the same words, whichever rows read what it
// lacks (the sensor's too), and the stream builds what it builds without
// the member; beside a RSET left empty, which holds no point, the stream
// builds and says what NPTSMWD=0 makes it build and say. Each on a host
// that makes the element of any index as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kz_host_options.h"
#include "kz_journal.h"
#include "kz_value.h"
#include "streams/polymer_stream.h"
#include "support/assignment_lines.h"
#include "support/polymer_session.h"

// Its own names: the tests are compiled together, each file's unnamed
// namespace in one.
namespace points_not_known {
namespace {

struct Outcome {
  std::string reported;
  std::vector<std::string> written;
  std::vector<std::string> assigned;  // the stream's own assignments
};

// The stream set up at a connected inlet with the distribution on over
// NPTSMWD's `points`; where `assignedBefore`, its RSET holds a default
// assignment of the empty set before the set-up, as on a host that answers
// so for a set never given (any statement of the stream's, in a smaller
// context, wins over it, and a value of the user's over all of them).
Outcome SetUpAtPoints(const PolymerOptions& options, const FactorySession::Settings& given, bool assignedBefore,
                      const char* points = "3") {
  PolymerSession s(options, {"A", "P", "S1", "S2"});
  auto* stream = dynamic_cast<KZ_POLYMERSTREAM*>(s.model);
  if (!stream) return {};
  if (assignedBefore) {
    KZ_Value empty(KZ_SetValue(KZ_IntSetValue("")), 1000, 0, 0);
    stream->RSET.Assign(&empty);
    EXPECT_TRUE(stream->RSET.IsDefaultAssignment());
  }
  FactorySession::Settings settings = {{"IN_F.CONNECTED", "true"}, {"DISTRIBUTION", "On"}, {"NPTSMWD", points}};
  settings.insert(settings.end(), given.begin(), given.end());
  Outcome outcome;
  s.SetUp(settings, outcome.reported);
  outcome.written = s.Written();
  outcome.assigned = OwnAssignmentLines(s.sheet, s.model);
  return outcome;
}

PolymerOptions Selecting(const char* attributes, const char* sites = "") {
  PolymerOptions options = {{"Polymer", "P"}, {"Segments", "S1,S2"}, {"POLY-ATT", attributes}};
  if (*sites) options.push_back({"SITES", sites});
  return options;
}

// The hosts other than the stand-in's own: one whose RSET never given holds
// a default assignment, one that makes the element of any index, and both.
struct OtherHost {
  bool anyIndex, assignedBefore;
};
constexpr OtherHost kOtherHosts[] = {{false, true}, {true, false}, {true, true}};
// The same set-up on each of them says and builds what it does on the
// stand-in's own, `own`.
void ExpectTheSameOnTheOtherHosts(const PolymerOptions& options, const FactorySession::Settings& given,
                                  const Outcome& own) {
  for (const OtherHost& o : kOtherHosts) {
    const host::ScopedHostOptions host({.findAnyIndex = o.anyIndex});
    SCOPED_TRACE(std::string(o.anyIndex ? "find-any-index" : "the stand-in") +
                 (o.assignedBefore ? ", RSET assigned before" : ""));
    const Outcome other = SetUpAtPoints(options, given, o.assignedBefore);
    EXPECT_EQ(other.reported, own.reported);
    EXPECT_EQ(other.written, own.written);
  }
}

TEST(PolymerStreamPointsNotKnown, AMemberPutBackIsJudgedOverTheCountsPointsWhateverTheHostAnswersForRSET) {
  struct Case {
    PolymerOptions options;
    FactorySession::Settings member;  // beside the stream's settings
    FactorySession::Settings settings;
    const char* refused;   // the start of the refusal's words
    const char* atPoints;  // what the words name of the rows at the points
  };
  const FactorySession::Settings polymer = {{"POLYMER_IN_STREAM", "Yes"}};
  const Case cases[] = {
      {Selecting("ZMOM,SFLOW"), {{"POLYATTSEL", "ZMOM"}}, polymer, "POLYATTSEL lacks ", "SFLOW, which KZ_Eqn177 "},
      {Selecting("ZMOM,SFLOW,SZMOM"), {{"NSITES", "2"}}, polymer, "NSITES is 2, ", "SSFLOW, which KZ_Eqn178 "},
      {Selecting("SZMOM,SSFLOW", "2"),
       {{"POLYATTSEL", "SZMOM"}},
       polymer,
       "POLYATTSEL lacks ",
       "SSFLOW, which KZ_Eqn178 "},
      {Selecting(""), polymer, {}, "POLYMER_IN_STREAM is \"Yes\", but ", "SFLOW, which KZ_Eqn177 "},
  };
  for (const Case& c : cases)
    for (const char* sensor : {"No", "Yes"}) {
      FactorySession::Settings without = c.settings, given = c.settings;
      without.push_back({"SENSORACTIVE", sensor});
      given.push_back({"SENSORACTIVE", sensor});
      given.insert(given.end(), c.member.begin(), c.member.end());
      SCOPED_TRACE(std::string(c.refused) + ", the sensor " + sensor);
      const Outcome own = SetUpAtPoints(c.options, given, false);
      EXPECT_TRUE(own.reported.starts_with(std::string("vlnexp: Model POLYMERSTREAM: ") + c.refused)) << own.reported;
      EXPECT_NE(own.reported.find(c.atPoints), std::string::npos) << own.reported;
      EXPECT_EQ(std::count(own.reported.begin(), own.reported.end(), '\n'), 1) << "one line: " << own.reported;
      EXPECT_EQ(own.written, SetUpAtPoints(c.options, without, false).written) << "built as without the member";
      ExpectTheSameOnTheOtherHosts(c.options, given, own);
    }
}

// A user who empties RSET asks for a distribution over no points, as
// NPTSMWD=0 does: the two build alike and say alike, the members above
// taken beside it (the site count over an option of site attributes alone
// as well), and what stands without the points refused in the same words.
TEST(PolymerStreamPointsNotKnown, ARSETLeftEmptyBuildsAndSaysWhatNoPointsDoOnEveryHost) {
  struct Case {
    PolymerOptions options;
    FactorySession::Settings member;
    bool taken;
  };
  const Case cases[] = {
      {Selecting("ZMOM,SFLOW"), {{"POLYATTSEL", "ZMOM"}}, true},
      {Selecting("ZMOM,SFLOW,SZMOM"), {{"NSITES", "1"}}, true},
      {Selecting("ZMOM,SFLOW,SZMOM"), {{"NSITES", "2"}}, true},
      {Selecting("SZMOM,SSFLOW", "1"), {{"POLYATTSEL", "SZMOM"}}, true},
      {Selecting("SZMOM,SSFLOW", "2"), {{"POLYATTSEL", "SZMOM"}}, true},
      {Selecting("SZMOM"), {{"NSITES", "2"}}, true},
      {Selecting("ZMOM"), {}, true},
      {Selecting(""), {}, false},
      {Selecting("SFLOW"), {}, false},
  };
  for (const Case& c : cases)
    for (const char* sensor : {"No", "Yes"}) {
      FactorySession::Settings given = {{"POLYMER_IN_STREAM", "Yes"}, {"SENSORACTIVE", sensor}};
      given.insert(given.end(), c.member.begin(), c.member.end());
      FactorySession::Settings leftEmpty = given;
      leftEmpty.push_back({"RSET", ""});
      SCOPED_TRACE(c.options.back().second + (c.member.empty() ? "" : std::string(", ") + c.member[0].first) +
                   ", the sensor " + sensor);
      const Outcome own = SetUpAtPoints(c.options, leftEmpty, false);
      const Outcome none = SetUpAtPoints(c.options, given, false, "0");
      EXPECT_EQ(own.reported, none.reported);
      EXPECT_EQ(own.written, none.written);
      // The sensor reads the segment flows the rows at the points would.
      if (!c.taken) {
        EXPECT_NE(own.reported, "");
      } else if (TextIs(sensor, "No")) {
        EXPECT_EQ(own.reported, "");
      }
      ExpectTheSameOnTheOtherHosts(c.options, leftEmpty, own);
    }
}

// The stream's own statements of every run of its assignments in the
// set-up (from statement 57 to the index sets that follow them), each run's
// lines "ordinal target kind value" in order.
std::vector<std::vector<std::string>> StatementRuns(const KZ_ModelType* stream) {
  std::vector<std::vector<std::string>> runs;
  bool inStatements = false;
  for (const JournalEntry& e : Journal::Of(JournalEntry::kAssign)) {
    if (e.level != 0 || e.context != 0 || !e.NamesLiveObject()) continue;
    if (e.ordinal == 1 && (runs.empty() || !runs.back().empty())) runs.emplace_back();
    inStatements = e.ordinal >= 57;
    if (inStatements && !runs.empty())
      runs.back().push_back(std::to_string(e.ordinal) + " " + e.PathFrom(stream) + " " + e.value.Text());
  }
  return runs;
}

// Whatever the stream knows of its points, and whoever gave RSET, every run
// of its assignments assigns its statements in ascending order, each at
// most once for each element of its loops: statement 230 once, in its
// place. A verdict reached over NPTSMWD's points, where the host shows a
// RSET left empty as one never given, stands or is taken back once that
// statement has given RSET; where it is taken back the host, which shows
// RSET as the user's from then on, sets the stream up again.
TEST(PolymerStreamPointsNotKnown, EveryRunAssignsTheStatementsInTheirOrderOnceEach) {
  struct Case {
    const char* what;
    PolymerOptions options;
    FactorySession::Settings given;
    bool assignedBefore;
    size_t rounds;
  };
  const FactorySession::Settings polymer = {{"POLYMER_IN_STREAM", "Yes"}};
  auto with = [&](FactorySession::Settings more) {
    more.insert(more.begin(), polymer.begin(), polymer.end());
    return more;
  };
  const Case cases[] = {
      {"a selection the points do not decide", Selecting("ZMOM,SFLOW"), polymer, false, 1},
      {"a member the points decide", Selecting("ZMOM,SFLOW"), with({{"POLYATTSEL", "ZMOM"}}), false, 1},
      {"a site count they decide", Selecting("ZMOM,SFLOW,SZMOM"), with({{"NSITES", "2"}}), false, 1},
      {"beside a RSET left empty", Selecting("ZMOM,SFLOW"), with({{"POLYATTSEL", "ZMOM"}, {"RSET", ""}}), false, 2},
      {"two members beside it", Selecting("ZMOM,SFLOW,SZMOM"),
       with({{"POLYATTSEL", "ZMOM,SZMOM"}, {"NSITES", "2"}, {"RSET", ""}}), false, 2},
      {"a stop beside it", Selecting("SFLOW"), with({{"NSITES", "1"}, {"RSET", ""}}), false, 2},
      {"RSET assigned before", Selecting("ZMOM,SFLOW"), with({{"POLYATTSEL", "ZMOM"}}), true, 1},
      {"a RSET of points", Selecting("ZMOM,SFLOW"), with({{"POLYATTSEL", "ZMOM"}, {"RSET", "1,2"}}), false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PolymerSession s(c.options, {"A", "P", "S1", "S2"});
    auto* stream = dynamic_cast<KZ_POLYMERSTREAM*>(s.model);
    ASSERT_NE(stream, nullptr);
    if (c.assignedBefore) {
      KZ_Value empty(KZ_SetValue(KZ_IntSetValue("")), 1000, 0, 0);
      stream->RSET.Assign(&empty);
    }
    FactorySession::Settings settings = {{"IN_F.CONNECTED", "true"}, {"DISTRIBUTION", "On"}, {"NPTSMWD", "3"}};
    settings.insert(settings.end(), c.given.begin(), c.given.end());
    std::string reported;
    s.SetUp(settings, reported);
    EXPECT_EQ(s.sheet.RoundsRun(), c.rounds);
    const auto runs = StatementRuns(s.model);
    ASSERT_EQ(runs.size(), c.rounds);
    // The first run gives RSET, whatever its verdicts; a run that stops
    // before statement 230 does not.
    for (size_t r = 0; r < runs.size(); ++r) {
      const auto& run = runs[r];
      for (size_t i = 1; i < run.size(); ++i) {
        EXPECT_LE(std::stoi(run[i - 1]), std::stoi(run[i])) << run[i - 1] << " before " << run[i];
        EXPECT_NE(run[i - 1], run[i]) << "twice";
      }
      const auto given =
          std::count_if(run.begin(), run.end(), [](const std::string& line) { return line.starts_with("230 "); });
      if (r == 0)
        EXPECT_EQ(given, 1);
      else
        EXPECT_LE(given, 1);
    }
  }
}

}  // namespace
}  // namespace points_not_known
