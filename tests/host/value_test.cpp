#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "kz_diagnostic.h"
#include "kz_set.h"
#include "kz_value.h"

namespace {

std::vector<std::string> SetElementTexts(const YWValue& set) {
  std::vector<std::string> out;
  for (int i = 0; i < set.SetSize(); ++i)
    out.push_back(set.HasTextElements() ? set.String(i) : std::to_string(set.Integer(i)));
  return out;
}

using Names = std::vector<std::string>;

TEST(SetLiteral, ElementsAndOrder) {
  struct Case {
    const char* literal;
    bool integer;
    Names expected;
  };
  const Case cases[] = {
      {"Off\"On\"", false, {"Off", "On"}},
      {"Zeta\"alpha\"Mid\"", false, {"Zeta", "alpha", "Mid"}},          // stored order, never re-sorted
      {"ELEM1\"ELEM10\"ELEM2\"", false, {"ELEM1", "ELEM10", "ELEM2"}},  // text order as written
      {"Water\"WATER\"Oil\"water\"", false, {"Water", "Oil"}},          // later duplicates ignoring case
      {"1st liquid\"", false, {"1st liquid"}},
      {nullptr, false, {}},
      {"0", false, {"0"}},  // bare text without a quote is one element
      {"1\":4\"", true, {"1", "2", "3", "4"}},
      {"1\":2\"", true, {"1", "2"}},
      {"1\"", true, {"1"}},
      {"0", true, {"0"}},
      {"5\"1\"3\"", true, {"1", "3", "5"}},  // integer sets ascend
      {"3\"3\"", true, {"3"}},
      {"1\":3\"7\"", true, {"1", "2", "3", "7"}},
      {nullptr, true, {}},
  };
  for (const auto& c : cases) {
    YWValue set = c.integer ? YWValue(KZ_IntSetValue(c.literal)) : YWValue(KZ_StrSetValue(c.literal));
    EXPECT_TRUE(set.IsSet());
    EXPECT_EQ(set.ValueType(), c.integer ? YWValue::kIntegerSet : YWValue::kTextSet);
    EXPECT_EQ(SetElementTexts(set), c.expected) << (c.literal ? c.literal : "(null)");
  }
}

TEST(SetLiteral, RangesFromBounds) {
  EXPECT_EQ(SetElementTexts(KZ_IntSetValue(1, 3)), (Names{"1", "2", "3"}));
  EXPECT_EQ(SetElementTexts(KZ_IntSetValue(1, 1)), (Names{"1"}));
  EXPECT_EQ(SetElementTexts(KZ_IntSetValue(1, 0)), Names{});  // a conditional member whose condition fails
}

// The widest integers are written whole, each followed by its quote.
TEST(SetLiteral, TextFormReadsBack) {
  EXPECT_EQ(KZ_StrSetValue("Off\"On\"").Text(), "Off\"On\"");
  EXPECT_EQ(KZ_StrSetValue("").Text(), "");
  EXPECT_EQ(KZ_IntSetValue("1\":3\"").Text(), "1\"2\"3\"");
  EXPECT_EQ(KZ_IntSetValue("-2147483648\"0\"2147483647\"").Text(), "-2147483648\"0\"2147483647\"");
  EXPECT_EQ(KZ_IntSetValue("").Text(), "");
}

// A real reads as the fewest significant digits that give it back exactly.
TEST(RealValue, TextIsTheShortestFormThatReadsBack) {
  const std::pair<double, const char*> cases[] = {
      {273.15, "273.15"},
      {1e-05, "1e-05"},
      {1.0 / 3, "0.3333333333333333"},
      {0.1 + 0.2, "0.30000000000000004"},
      {100000.0, "100000"},
      {1e10, "10000000000"},
      {-69.07755278982137, "-69.07755278982137"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(YWValue(value).Text(), text);
    EXPECT_EQ(std::strtod(YWValue(value).Text().c_str(), nullptr), value) << text;
  }
}

TEST(SetValue, UnionAppendsNewElementsInOrder) {
  YWValue names = KZ_StrSetValue("B\"A\"");
  names += KZ_StrSetValue("C\"a\"D\"");
  EXPECT_EQ(SetElementTexts(names), (Names{"B", "A", "C", "D"}));

  YWValue numbers = KZ_IntSetValue("5\"1\"");
  numbers += KZ_IntSetValue("3\"");
  EXPECT_EQ(SetElementTexts(numbers), (Names{"1", "3", "5"}));

  // An untyped empty set takes the kind of what is added, as a union built
  // element by element starts.
  KZ_SetValue built(YWValue::kSet);
  built += KZ_StrSetValue("WATER\"");
  built += KZ_StrSetValue("N2\"");
  EXPECT_EQ(built.ValueType(), YWValue::kTextSet);
  EXPECT_EQ(SetElementTexts(built), (Names{"WATER", "N2"}));
}

// A set built point by point in rising order, as the time-data table builds
// its point times, in linear time; elements out of order or repeated still
// end sorted and once each.
TEST(SetValue, UnionOfRisingPointsAppendsAndOthersSort) {
  KZ_SetValue built(YWValue::kSet);
  const auto start = std::chrono::steady_clock::now();
  for (int k = 0; k < 100000; ++k) built += KZ_IntSetValue(3 * k, 3 * k);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_EQ(built.SetSize(), 100000);
  EXPECT_EQ(built.Integer(99999), 299997);
  EXPECT_LT(seconds, 10.0) << "one sort per point is quadratic";

  KZ_SetValue points(YWValue::kSet);
  for (int time : {0, 60, 60, 30, 120, -5, 120, 90}) points += KZ_IntSetValue(time, time);
  EXPECT_EQ(SetElementTexts(points), (Names{"-5", "0", "30", "60", "90", "120"}));
  points += KZ_IntSetValue("200\"150\"");
  EXPECT_EQ(SetElementTexts(points), (Names{"-5", "0", "30", "60", "90", "120", "150", "200"}));
}

TEST(SetValue, DifferenceIntersectionAndMembershipIgnoreCase) {
  YWValue d = KZ_StrSetValue("Water\"Oil\"N2\"");
  d -= KZ_StrSetValue("WATER\"");
  EXPECT_EQ(SetElementTexts(d), (Names{"Oil", "N2"}));

  YWValue i = KZ_StrSetValue("Water\"Oil\"N2\"");
  i *= KZ_StrSetValue("n2\"water\"");
  EXPECT_EQ(SetElementTexts(i), (Names{"Water", "N2"}));  // keeps its own order and spelling

  YWValue s = KZ_StrSetValue("Vapor-Liquid\"");
  EXPECT_TRUE(s >= "vapor-liquid");
  EXPECT_FALSE(s >= "Vapor");
  EXPECT_TRUE(KZ_IntSetValue("1\":3\"") >= 2);
  EXPECT_FALSE(KZ_IntSetValue("1\":3\"") >= 4);
  EXPECT_EQ(YWValue::CompareCI("Rigorous", "RIGOROUS"), 0);
  EXPECT_NE(YWValue::CompareCI("Rigorous", "Local"), 0);
}

TEST(SetValue, EqualityIgnoresOrderAndCase) {
  EXPECT_TRUE(YWValue(KZ_StrSetValue("A\"B\"")) == KZ_StrSetValue("b\"a\""));
  EXPECT_TRUE(YWValue(KZ_StrSetValue("A\"B\"")) != KZ_StrSetValue("A\""));
  // A structure name differs both from the set holding "<none>" and from the empty set.
  YWValue chemistry = KZ_StrSetValue("GLOBAL\"");
  EXPECT_TRUE(chemistry != KZ_StrSetValue("<none>\""));
  EXPECT_TRUE(chemistry != KZ_SetValue(YWValue::kSet));
  EXPECT_TRUE(YWValue(KZ_IntSetValue(1, 0)) == KZ_SetValue(YWValue::kSet));
  EXPECT_TRUE(YWValue(KZ_StrSetValue(nullptr)) == KZ_SetValue(YWValue::kSet));
}

// A copy and the value it was copied from, or copied to, change apart:
// whichever of them a union, a difference, an intersection, a clear or an
// assignment changes, the other keeps its elements.
TEST(SetValue, ACopyAndItsOriginalChangeApart) {
  const struct {
    const char* what;
    void (*change)(YWValue&);
    Names changed;
  } cases[] = {
      {"union", [](YWValue& v) { v += KZ_StrSetValue("D\""); }, {"A", "B", "C", "D"}},
      {"difference", [](YWValue& v) { v -= KZ_StrSetValue("b\""); }, {"A", "C"}},
      {"intersection", [](YWValue& v) { v *= KZ_StrSetValue("C\"a\""); }, {"A", "C"}},
      {"clear", [](YWValue& v) { v.Clear(0); }, {}},
      {"assignment",
       [](YWValue& v) {
         const YWValue other = KZ_StrSetValue("E\"");
         v = other;
       },
       {"E"}},
  };
  for (const auto& c : cases)
    for (const bool changeTheCopy : {true, false}) {
      YWValue original = KZ_StrSetValue("A\"B\"C\"");
      YWValue copy = original;
      YWValue assigned;
      assigned = original;
      c.change(changeTheCopy ? copy : original);
      EXPECT_EQ(SetElementTexts(changeTheCopy ? copy : original), c.changed) << c.what;
      EXPECT_EQ(SetElementTexts(changeTheCopy ? original : copy), (Names{"A", "B", "C"}))
          << c.what << (changeTheCopy ? " of the copy" : " of the original");
      EXPECT_EQ(SetElementTexts(assigned), (Names{"A", "B", "C"})) << c.what << ": a value assigned from it";
    }
  // Integer sets and texts the same way.
  YWValue numbers = KZ_IntSetValue(1, 3);
  YWValue numbersCopy = numbers;
  numbers -= KZ_IntSetValue(2, 2);
  EXPECT_EQ(SetElementTexts(numbersCopy), (Names{"1", "2", "3"}));
  YWValue text("Vapor");
  YWValue textCopy = text;
  text = YWValue("Liquid");
  EXPECT_STREQ(textCopy.String(), "Vapor");
}

TEST(SetIterators, FollowTheSetsOrder) {
  KZ_StringSetIter names(KZ_StrSetValue("Zeta\"alpha\""));
  std::vector<std::string> seen;
  while (names.Next()) seen.push_back(names.v());
  EXPECT_EQ(seen, (Names{"Zeta", "alpha"}));
  EXPECT_FALSE(names.Next());
  names.Reset();
  ASSERT_TRUE(names.Next());
  EXPECT_STREQ(names.fv(), "Zeta");

  KZ_IntegerSetIter numbers(KZ_IntSetValue("4\"2\""));
  std::vector<int> order;
  while (numbers.Next()) order.push_back(numbers.v());
  EXPECT_EQ(order, (std::vector<int>{2, 4}));
  EXPECT_EQ(numbers.Elements(), 2);

  KZ_IntegerSetIter empty(KZ_IntSetValue(1, 0));
  EXPECT_FALSE(empty.Next());
}

TEST(SetIterators, ReadingOutsideTheSetIsReportedNotFatal) {
  int before = host::DiagnosticCount();
  KZ_StringSetIter names(KZ_StrSetValue("A\""));
  EXPECT_STREQ(names.v(), "");  // before the first Next
  KZ_IntegerSetIter numbers(KZ_IntSetValue(1, 0));
  numbers.Next();
  EXPECT_EQ(numbers.v(), 0);
  EXPECT_EQ(host::DiagnosticCount(), before + 2);
}

TEST(SetMember, KeepsItsKindWhateverItIsGiven) {
  KZ_INTEGERSET numbers;
  numbers.AssignUser(KZ_StrSetValue("3\"1\""));
  EXPECT_EQ(numbers.v().ValueType(), YWValue::kIntegerSet);
  EXPECT_EQ(SetElementTexts(numbers.v()), (Names{"1", "3"}));
  numbers.AssignUser(KZ_StrSetValue(nullptr));
  EXPECT_EQ(numbers.v().ValueType(), YWValue::kIntegerSet);
  EXPECT_EQ(numbers.v().SetSize(), 0);

  KZ_STRINGSET names;
  names.AssignUser(KZ_IntSetValue(1, 2));
  EXPECT_EQ(SetElementTexts(names.v()), (Names{"1", "2"}));
  EXPECT_TRUE(names.v().HasTextElements());

  int before = host::DiagnosticCount();
  names.AssignUser(YWValue("not a set"));
  EXPECT_EQ(host::DiagnosticCount(), before + 1);
  EXPECT_EQ(SetElementTexts(names.v()), (Names{"1", "2"}));
}

}  // namespace
