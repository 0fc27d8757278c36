// The frame of the material and the polymer stream's equations as the host
// drives it: a failed base count passed on before anything of the stream's
// own, the block base read once and every block counted from it, and the
// stream's own equation and non-zero counts.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "kz_agreement.h"
#include "kz_journal.h"
#include "pellicon.h"
#include "streams/material_stream.h"
#include "streams/polymer_stream.h"
#include "support/model_session.h"

namespace {

// What the frame of each stream type is checked over.
template <class Stream>
struct FrameOf;

template <>
struct FrameOf<KZ_MATERIALSTREAM> {
  static constexpr const char* kType = "MATERIALSTREAM";
  static constexpr int kBlocks = 146;
  // The two branches of a run-time condition share their equation numbers.
  static constexpr bool kBranchesShareNumbers = true;
  // A feed, a connected stream, one without mixed substream and one with
  // reverse flow.
  static std::vector<FactorySession::Settings> Cases() {
    return {
        {},
        {{"IN_F.CONNECTED", "true"}},
        {{"MIXEDSUBSTREAM", "No"}},
        {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}},
    };
  }
};

template <>
struct FrameOf<KZ_POLYMERSTREAM> {
  static constexpr const char* kType = "POLYMERSTREAM";
  static constexpr int kBlocks = 83;
  static constexpr bool kBranchesShareNumbers = false;
  // A feed, a connected stream and a cut stream.
  static std::vector<FactorySession::Settings> Cases() {
    return {
        {},
        {{"IN_F.CONNECTED", "true"}},
        {{"IN_F.CONNECTED", "true"}, {"PASSTHROUGH", "Cut"}},
    };
  }
};

template <class Stream>
class StreamEquationFrame : public ::testing::Test {
 protected:
  using Frame = FrameOf<Stream>;
  static Stream* StreamOf(FactorySession& session) { return dynamic_cast<Stream*>(session.model); }
};

using Streams = ::testing::Types<KZ_MATERIALSTREAM, KZ_POLYMERSTREAM>;
TYPED_TEST_SUITE(StreamEquationFrame, Streams);

TYPED_TEST(StreamEquationFrame, AFailedBaseCountIsReturnedAtOnceAndLeavesTheFrameAsItWas) {
  FactorySession session(TestFixture::Frame::kType, {"A", "B", "C"});
  ASSERT_TRUE(session.SetUp({}));
  TypeParam* s = TestFixture::StreamOf(session);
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
  EXPECT_EQ(entries.size(), before) << "nothing of the stream's own is counted";
}

// The block base is the host's last group, every equation lies in base + 1
// to base + the stream's block count, the own counts are what both passes
// gave the host, and the passes agree.
TYPED_TEST(StreamEquationFrame, CountsFromTheHostsLastGroupAndKeepsItsOwnCounts) {
  using Frame = typename TestFixture::Frame;
  for (const FactorySession::Settings& settings : Frame::Cases()) {
    FactorySession session(Frame::kType, {"A", "B", "C"});
    ASSERT_TRUE(session.SetUp(settings));
    TypeParam* s = TestFixture::StreamOf(session);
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
    std::set<int> numbers;
    for (const RecordedEquation& e : s->Equations()) numbers.insert(e.index);
    EXPECT_EQ(static_cast<int>(numbers.size()), counted);
    if (!Frame::kBranchesShareNumbers) {
      EXPECT_EQ(static_cast<int>(s->Equations().size()), counted);
    }
    EXPECT_EQ(s->m_localNonZeroCount, static_cast<int>(r - rows.data()));
    for (const RecordedEquation& e : s->Equations()) {
      EXPECT_GE(e.block, 1001) << e.name;
      EXPECT_LE(e.block, 1000 + Frame::kBlocks) << e.name;
    }
    auto agreement = host::CheckPassAgreement(*s);
    EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
  }
}

}  // namespace
