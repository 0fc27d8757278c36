// The frame of the polymer stream's equations as the host drives it: a
// failed base count passed on before anything of the stream's own, the block
// base read once and every block counted from it, and the stream's own
// equation and non-zero counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kz_agreement.h"
#include "kz_journal.h"
#include "pellicon.h"
#include "streams/polymer_stream.h"
#include "support/model_session.h"

namespace {

KZ_POLYMERSTREAM* Stream(FactorySession& session) { return dynamic_cast<KZ_POLYMERSTREAM*>(session.model); }

TEST(PolymerStreamEquationFrame, AFailedBaseCountIsReturnedAtOnceAndLeavesTheFrameAsItWas) {
  FactorySession session("POLYMERSTREAM", {"A", "B", "C"});
  ASSERT_TRUE(session.SetUp({}));
  KZ_POLYMERSTREAM* s = Stream(session);
  ASSERT_NE(s, nullptr);
  s->m_firstBlock = 7;
  s->m_localEqnCount = 9;
  const size_t before = Journal::Entries().size();

  sibling_test::SetBaseSetUpResult(-1);
  const int result = s->SetUpEquations();
  sibling_test::SetBaseSetUpResult(0);

  EXPECT_EQ(result, -1);
  EXPECT_EQ(s->m_firstBlock, 7);
  EXPECT_EQ(s->m_localEqnCount, 9);
  EXPECT_EQ(Journal::Entries().size(), before) << "nothing of the stream's own is counted";
}

// Over a feed, a connected stream and a cut stream: the block base is the
// host's last group, every equation lies in base + 1 to base + 83, the own
// counts are what both passes gave the host, and the passes agree.
TEST(PolymerStreamEquationFrame, CountsFromTheHostsLastGroupAndKeepsItsOwnCounts) {
  const FactorySession::Settings cases[] = {
      {},
      {{"IN_F.CONNECTED", "true"}},
      {{"IN_F.CONNECTED", "true"}, {"PASSTHROUGH", "Cut"}},
  };
  for (const FactorySession::Settings& settings : cases) {
    FactorySession session("POLYMERSTREAM", {"A", "B", "C"});
    ASSERT_TRUE(session.SetUp(settings));
    KZ_POLYMERSTREAM* s = Stream(session);
    ASSERT_NE(s, nullptr);

    KZ_ModelType::m_stLastGroup = 1000;
    s->m_nonZeroCount = 0;
    const int counted = s->SetUpEquations();
    EXPECT_EQ(s->m_firstBlock, 1000);
    EXPECT_EQ(s->m_localEqnCount, counted) << "the generic base states no equation";

    std::vector<int> rows(1 << 16), cols(rows.size());
    int* r = rows.data();
    int* c = cols.data();
    const int expressed = s->JacPattern(r, c, nullptr);
    EXPECT_EQ(expressed, counted);
    EXPECT_EQ(static_cast<int>(s->Equations().size()), counted);
    EXPECT_EQ(s->m_localNonZeroCount, static_cast<int>(r - rows.data()));
    for (const RecordedEquation& e : s->Equations()) {
      EXPECT_GE(e.block, 1001) << e.name;
      EXPECT_LE(e.block, 1083) << e.name;
    }
    auto agreement = host::CheckPassAgreement(*s);
    EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
  }
}

// Over the options that shape the equations, every equation lies in base + 1
// to base + 83 and both passes agree; rows that would read a missing element
// are left out of both alike.
TEST(PolymerStreamEquationFrame, ThePassesAgreeOverTheOptionsThatShapeTheEquations) {
  const char* phases[] = {"Vapor-Only",   "Liquid-Only",           "Liquid-FreeWater",   "Vapor-Liquid",
                          "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid", "Solid-Only"};
  const char* modes[] = {"Normal", "Tear_ForwardP", "Tear_ReverseP", "Cut"};
  const char* bases[] = {"Mass-Conc", "Mass-Flow", "Mass-Frac", "Mole-Conc",
                         "Mole-Flow", "Mole-Frac", "StdVol-Flow", "StdVol-Frac"};
  int runs = 0;
  ::testing::internal::CaptureStderr();  // the rows left out are reported
  // One stream set up again for each case, as the host does when options change.
  FactorySession session("POLYMERSTREAM", {"A", "Water"});
  ASSERT_TRUE(session.SetUp({{"ASSAYNAMES", "OIL"}, {"BLENDNAMES", "MIX"}, {"FEEDCOMPS", "A,Water,OIL,MIX"}}));
  for (const char* phase : phases)
    for (const char* connected : {"false", "true"})
      for (const char* mode : modes)
        for (const char* basis : bases)
          for (const char* assays : {"false", "true"})
            for (const char* normalised : {"false", "true"}) {
              // A connected inlet that is not cut has no feed rows to shape.
              const bool feed = std::string(connected) == "false" || std::string(mode) == "Cut";
              if (!feed && (basis != bases[0] || assays[0] == 't' || normalised[0] == 't')) continue;
              SCOPED_TRACE(std::string(phase) + " connected " + connected + " " + mode + " " + basis + " assays " +
                           assays + " TOTFLOWSPEC " + normalised);
              Journal::Clear();
              session.model->m_nonZeroCount = 0;  // the counting pass adds its calls' non-zeros anew
              ASSERT_TRUE(session.SetUp({{"VALIDPHASES", phase},
                                         {"IN_F.CONNECTED", connected},
                                         {"PASSTHROUGH", mode},
                                         {"COMPBASIS", basis},
                                         {"ASSAYBLEND", assays},
                                         {"TOTFLOWSPEC", normalised}}));
              const int base = session.sheet.FirstBlock(session.model);
              for (const RecordedEquation& e : session.model->Equations()) {
                EXPECT_GT(e.block, base) << e.name;
                EXPECT_LE(e.block, base + 83) << e.name;
              }
              auto agreement = host::CheckPassAgreement(*session.model);
              EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
              ++runs;
            }
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(runs, 7 * (4 + 1) * 32 + 7 * 3);
}

}  // namespace
