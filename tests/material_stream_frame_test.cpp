// The frame of the material stream's equations as the host drives it: a
// failed base count passed on before anything of the stream's own, the block
// base read once and every block counted from it, and the stream's own
// equation and non-zero counts.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "kz_agreement.h"
#include "kz_journal.h"
#include "pellicon.h"
#include "streams/material_stream.h"
#include "support/model_session.h"

namespace {

KZ_MATERIALSTREAM* Stream(FactorySession& session) { return dynamic_cast<KZ_MATERIALSTREAM*>(session.model); }

TEST(MaterialStreamEquationFrame, AFailedBaseCountIsReturnedAtOnceAndLeavesTheFrameAsItWas) {
  FactorySession session("MATERIALSTREAM", {"A", "B", "C"});
  ASSERT_TRUE(session.SetUp({}));
  KZ_MATERIALSTREAM* s = Stream(session);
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
  const auto& entries = Journal::Entries();
  for (size_t i = before; i < entries.size(); ++i) {
    const JournalEntry::Kind kind = entries[i].kind;
    EXPECT_NE(kind, JournalEntry::kSetGroupLimits);
    EXPECT_NE(kind, JournalEntry::kAddNonZero);
    EXPECT_NE(kind, JournalEntry::kSetLocalEqnCount);
  }
}

// Over a feed, a connected stream, one without mixed substream and one with
// reverse flow: the block base is the host's last group, every equation lies
// in base + 1 to base + 146, the own counts are what both passes gave the
// host, and the passes agree.
TEST(MaterialStreamEquationFrame, CountsFromTheHostsLastGroupAndKeepsItsOwnCounts) {
  const FactorySession::Settings cases[] = {
      {},
      {{"IN_F.CONNECTED", "true"}},
      {{"MIXEDSUBSTREAM", "No"}},
      {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}},
  };
  for (const FactorySession::Settings& settings : cases) {
    FactorySession session("MATERIALSTREAM", {"A", "B", "C"});
    ASSERT_TRUE(session.SetUp(settings));
    KZ_MATERIALSTREAM* s = Stream(session);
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
    // The two branches of a run-time condition share their equation numbers.
    std::set<int> numbers;
    for (const RecordedEquation& e : s->Equations()) numbers.insert(e.index);
    EXPECT_EQ(static_cast<int>(numbers.size()), counted);
    EXPECT_EQ(s->m_localNonZeroCount, static_cast<int>(r - rows.data()));
    for (const RecordedEquation& e : s->Equations()) {
      EXPECT_GE(e.block, 1001) << e.name;
      EXPECT_LE(e.block, 1146) << e.name;
    }
    auto agreement = host::CheckPassAgreement(*s);
    EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
  }
}

}  // namespace
