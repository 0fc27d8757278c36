// A polymer stream's RSET that no one gave: what the host answers for it
// before the stream's statements give it (whether it holds a default
// assignment) is the host's. A member the stream puts back is judged over
// the points of NPTSMWD all the same, whichever rows read what it lacks
// (the sensor's too): refused in one line in the same words, and the
// stream builds what it builds without the member, on a host that makes
// the element of any index as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kz_host_options.h"
#include "kz_value.h"
#include "streams/polymer_stream.h"
#include "support/polymer_session.h"

// Its own names: the tests are compiled together, each file's unnamed
// namespace in one.
namespace points_not_known {
namespace {

struct Outcome {
  std::string reported;
  std::vector<std::string> written;
};

// The stream set up at a connected inlet with the distribution on; where
// `assignedBefore`, its RSET holds a default assignment of the empty set
// before the set-up, as on a host that answers so for a set never given
// (any statement of the stream's, in a smaller context, wins over it).
Outcome SetUpAtPoints(const PolymerOptions& options, const FactorySession::Settings& given, bool assignedBefore) {
  PolymerSession s(options, {"A", "P", "S1", "S2"});
  auto* stream = dynamic_cast<KZ_POLYMERSTREAM*>(s.model);
  if (!stream) return {};
  if (assignedBefore) {
    KZ_Value empty(KZ_SetValue(KZ_IntSetValue("")), 1000, 0, 0);
    stream->RSET.Assign(&empty);
    EXPECT_TRUE(stream->RSET.IsDefaultAssignment());
  }
  FactorySession::Settings settings = {{"IN_F.CONNECTED", "true"}, {"DISTRIBUTION", "On"}, {"NPTSMWD", "3"}};
  settings.insert(settings.end(), given.begin(), given.end());
  Outcome outcome;
  s.SetUp(settings, outcome.reported);
  outcome.written = s.Written();
  return outcome;
}

TEST(PolymerStreamPointsNotKnown, AMemberPutBackIsJudgedOverTheCountsPointsWhateverTheHostAnswersForRSET) {
  struct Case {
    PolymerOptions options;
    FactorySession::Settings member;  // beside the stream's settings
    FactorySession::Settings settings;
    const char* refused;   // the start of the refusal's words
    const char* atPoints;  // what the words name of the rows at the points
  };
  auto selecting = [](const char* attributes, const char* sites = "") {
    PolymerOptions options = {{"Polymer", "P"}, {"Segments", "S1,S2"}, {"POLY-ATT", attributes}};
    if (*sites) options.push_back({"SITES", sites});
    return options;
  };
  const FactorySession::Settings polymer = {{"POLYMER_IN_STREAM", "Yes"}};
  const Case cases[] = {
      {selecting("ZMOM,SFLOW"), {{"POLYATTSEL", "ZMOM"}}, polymer, "POLYATTSEL lacks ", "SFLOW, which KZ_Eqn177 "},
      {selecting("ZMOM,SFLOW,SZMOM"), {{"NSITES", "2"}}, polymer, "NSITES is 2, ", "SSFLOW, which KZ_Eqn178 "},
      {selecting("SZMOM,SSFLOW", "2"),
       {{"POLYATTSEL", "SZMOM"}},
       polymer,
       "POLYATTSEL lacks ",
       "SSFLOW, which KZ_Eqn178 "},
      {selecting(""), polymer, {}, "POLYMER_IN_STREAM is \"Yes\", but ", "SFLOW, which KZ_Eqn177 "},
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
      // The other hosts: one whose RSET never given holds a default
      // assignment, one that makes the element of any index, and both.
      const struct { bool anyIndex, assignedBefore; } others[] = {{false, true}, {true, false}, {true, true}};
      for (const auto& o : others) {
        const host::ScopedHostOptions host({.findAnyIndex = o.anyIndex});
        SCOPED_TRACE(std::string(o.anyIndex ? "find-any-index" : "the stand-in") +
                     (o.assignedBefore ? ", RSET assigned before" : ""));
        const Outcome other = SetUpAtPoints(c.options, given, o.assignedBefore);
        EXPECT_EQ(other.reported, own.reported);
        EXPECT_EQ(other.written, own.written);
      }
    }
}

}  // namespace
}  // namespace points_not_known
