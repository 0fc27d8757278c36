// The host keeps each recorded token compactly: every kind reads back whole
// and exactly as the expression interface gave it, in an equation and in a
// condition, and the tokens read as a sequence.
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "hand_model.h"

namespace {

// Reals are compared by their bits because == would take -0.0 for 0.0 and would never find a NaN
// equal to itself. `where` names the token in a failure.
void ExpectSame(const ExprToken& got, const ExprToken& want, const std::string& where) {
  EXPECT_EQ(got.kind, want.kind) << where;
  EXPECT_EQ(got.code, want.code) << where;
  EXPECT_EQ(got.term, want.term) << where;
  EXPECT_EQ(got.procedure, want.procedure) << where;
  EXPECT_EQ(std::bit_cast<std::uint64_t>(got.real), std::bit_cast<std::uint64_t>(want.real)) << where;
  EXPECT_EQ(got.integer, want.integer) << where;
  EXPECT_EQ(got.text, want.text) << where;
}

// Sets every field but term and procedure, which stay at their defaults; a token that needs one of
// these gets it afterwards through want.back().
ExprToken Whole(ExprToken::Kind kind, int code, double real, int integer, const std::string& text) {
  ExprToken t{kind, code};
  t.real = real;
  t.integer = integer;
  t.text = text;
  return t;
}

// Each recording call is paired with the token it should leave, pushed to `want` in the same
// order, and the two sequences are compared only at the end. A token damaged by a later one would
// therefore show too.
TEST(RecordedTokens, EveryKindReadsBackAsGiven) {
  HandModel m;
  // Only the address of this storage is wanted, as a procedure pointer that can be told from null
  // and compared; the test builds no procedure there.
  alignas(16) static char callSlot[16];
  auto* call = reinterpret_cast<KZ_ProcedureType*>(callSlot);
  const std::string longName(100, 'N');  // longer than a string keeps in itself
  // The range -4 to -4 holds one number, and the quote mark ends the one name in the other set.
  // Both iterators must be stepped with Next before they stand on an element.
  KZ_IntegerSetIter number(KZ_IntSetValue(-4, -4));
  KZ_StringSetIter name(KZ_StrSetValue("WATER\""));
  number.Next();
  name.Next();

  m.Begin();
  m.Eq("E");
  std::vector<ExprToken> want;
  m.Op(opSigma);
  want.push_back({ExprToken::kOp, opSigma});
  m.Var(m.X);
  want.push_back({ExprToken::kTerm});
  want.back().term = &m.X;
  m.Idx(number);
  want.push_back(Whole(ExprToken::kIndex, 0, -4.0, 0, "-4"));
  // An index taken from a name set keeps its text and a real of 0.0, whereas the integer index
  // above keeps both -4.0 and "-4".
  m.AddTerm(name, m.rows, m.cols, m.counter - 1);
  want.push_back(Whole(ExprToken::kIndex, 0, 0.0, 0, "WATER"));
  const double reals[] = {-0.0, std::numeric_limits<double>::denorm_min(), -1.5e300,
                          std::numeric_limits<double>::infinity()};
  for (double r : reals) {
    m.Lit(r);
    want.push_back(Whole(ExprToken::kReal, 0, r, 0, ""));
  }
  for (int i : {INT_MIN, -1, 0, INT_MAX}) {
    m.Int(i);
    want.push_back(Whole(ExprToken::kInteger, 0, 0.0, i, ""));
  }
  // An empty text, a long one and a repeated one: the second "On" must read back like the first,
  // with the long name recorded between them.
  for (const char* text : {"", "On", longName.c_str(), "On"}) {
    m.Txt(text);
    want.push_back(Whole(ExprToken::kText, 0, 0.0, 0, text));
  }
  m.AddProcExpression(call, 123456, m.counter - 1, longName.c_str());
  want.push_back(Whole(ExprToken::kProc, 123456, 0.0, 0, longName));
  want.back().procedure = call;
  // A null name reads back as empty text, not as null.
  m.AddProcExpression(nullptr, 1, m.counter - 1, nullptr);
  want.push_back(Whole(ExprToken::kProc, 1, 0.0, 0, ""));
  m.Op(opEnd);
  want.push_back({ExprToken::kOp, opEnd});

  const RecordedTokens& got = m.Equation("E").tokens;
  // The sizes must agree before the loop, which would otherwise index past the end of the shorter
  // sequence.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) ExpectSame(got[i], want[i], "token " + std::to_string(i + 1));
}

TEST(RecordedTokens, AConditionKeepsItsOwnTokens) {
  HandModel m;
  m.Begin();
  // The first and third functions record the equations of the two branches, the second the
  // condition. X must end up last in A and Y last in B, with the condition's three tokens in
  // neither.
  m.When("KZ_If1", 1, [&] { m.Eq("A"); m.Op(opUnaryPlus); m.Var(m.X); },
         [&] { m.Op(opEqual); m.Var(m.MODE); m.Txt("Fast"); },
         [&] { m.Eq("B"); m.Op(opUnaryPlus); m.Var(m.Y); });
  const RecordedTokens& condition = m.Condition("KZ_If1").tokens;
  ASSERT_EQ(condition.size(), 3u);
  ExpectSame(condition[2], Whole(ExprToken::kText, 0, 0.0, 0, "Fast"), "the condition's text");
  EXPECT_EQ(condition[1].term, &m.MODE);
  EXPECT_EQ(m.Equation("A").tokens.back().term, &m.X);
  EXPECT_EQ(m.Equation("B").tokens.back().term, &m.Y);
}

// The iterator hands out values: random access as C++20 defines it, an input
// iterator to the algorithms that would take a reference into the sequence.
static_assert(std::random_access_iterator<RecordedTokens::iterator>);
static_assert(
    std::is_same_v<std::iterator_traits<RecordedTokens::iterator>::iterator_category, std::input_iterator_tag>);

// Three tokens of different kinds are read by iterator, subscript, front, back and at, which must
// all agree on the same positions 0 to 2.
TEST(RecordedTokens, ReadAsASequence) {
  HandModel m;
  m.Begin();
  m.Eq("E");
  m.Op(opMinus);
  m.Var(m.X);
  m.Lit(2.5);
  const RecordedTokens& tokens = m.Equation("E").tokens;
  EXPECT_EQ(tokens.end() - tokens.begin(), 3);
  EXPECT_EQ((*(tokens.begin() + 2)).real, 2.5);
  EXPECT_EQ(tokens.begin()[1].term, &m.X);
  EXPECT_EQ(tokens.front().code, opMinus);
  EXPECT_EQ(tokens.back().real, 2.5);
  const std::vector<ExprToken> copied(tokens.begin() + 1, tokens.end());
  ASSERT_EQ(copied.size(), 2u);
  EXPECT_EQ(copied[0].term, &m.X);
  std::vector<ExprToken::Kind> kinds;
  // Dereferencing gives a value, so the reference binds to a temporary that lives for one pass of
  // the loop; its address must not be kept.
  for (const ExprToken& t : tokens) kinds.push_back(t.kind);
  EXPECT_EQ(kinds, (std::vector<ExprToken::Kind>{ExprToken::kOp, ExprToken::kTerm, ExprToken::kReal}));
  // Position 3 is one past the last token, the smallest index that at must refuse.
  EXPECT_THROW(tokens.at(3), std::out_of_range);
  EXPECT_EQ(tokens.at(2).real, 2.5);
}

}  // namespace
