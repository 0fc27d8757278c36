// A text that the assignments give outside the valid list they give it:
// where a text or a set the user gave holds that text or is that list, the
// first such value in the order the tree holds them is refused, and the
// set-up goes on; where none does, the set-up fails, but for an empty text,
// which no one gave.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "kz_flowsheet.h"
#include "pellicon.h"

namespace {

// A text of another type than LAW's.
class OtherText : public KZ_STRINGPARAMETER {};

// Its assignments give LAW the list `valid` and the text `assigned`; the
// user may give the texts A and B, the sets S1 and S2, and OTHER.
class GivesAText : public KZ_GENERICMODEL {
 public:
  GivesAText(const char* assigned, const KZ_SetValue& valid) : assigned_(assigned), valid_(valid) {
    A.AddProperty(this, "A", nullptr, KZ_DirNone, false);
    S1.AddProperty(this, "S1", nullptr, KZ_DirNone, false);
    B.AddProperty(this, "B", nullptr, KZ_DirNone, false);
    S2.AddProperty(this, "S2", nullptr, KZ_DirNone, false);
    OTHER.AddProperty(this, "OTHER", nullptr, KZ_DirNone, false);
    LAW.AddProperty(this, "LAW", nullptr, KZ_DirNone, false);
  }
  long ExecuteAssignments(int, int context) override {
    KZ_Value valid(valid_, context, 0, 1);
    LAW.VALID().Assign(&valid);
    KZ_Value text(assigned_, context, 0, 2);
    LAW.Assign(&text);
    return 0;
  }
  KZ_STRINGPARAMETER A;
  KZ_STRINGSET S1;
  KZ_STRINGPARAMETER B;
  KZ_STRINGSET S2;
  OtherText OTHER;
  KZ_STRINGPARAMETER LAW;

 private:
  const char* assigned_;
  KZ_SetValue valid_;
};

TEST(AssignedTexts, TheFirstValueGivenThatHoldsTheTextOrIsTheListIsRefused) {
  struct Case {
    const char* assigned;
    std::vector<std::pair<const char*, const char*>> given;  // path and value, in the order given
    const char* refused;  // the end of the refusal's line; null where none is refused
    bool setUp;
    KZ_SetValue valid = KZ_StrSetValue("Power\"Langmuir\"");
    const char* shown = "Power, Langmuir";  // the valid list as the messages show it
  };
  const Case cases[] = {
      // A text ignoring case; the first the tree holds, not the first given.
      {"Bogus", {{"B", "bogus"}, {"A", "BOGUS"}}, "the value given to A holds it", true},
      // A list in any order and case.
      {"Bogus", {{"S2", "Langmuir,Power"}, {"S1", "power,LANGMUIR"}}, "the value given to S1 is that list", true},
      // The list in another order alone.
      {"Bogus", {{"S2", "langmuir,Power"}}, "the value given to S2 is that list", true},
      // Names that read as the same number are not the same name; as
      // numbers, they are one number, not a list of two.
      {"Bogus",
       {{"S1", "001,1"}, {"S2", "01,1"}},
       "the value given to S2 is that list",
       true,
       KZ_StrSetValue("1\"01\""),
       "1, 01"},
      {"Bogus",
       {{"S1", "1,01"}, {"S2", "2,01"}},
       "the value given to S2 is that list",
       true,
       KZ_IntSetValue("1\"2\""),
       "1, 2"},
      // A list held before a text.
      {"Bogus", {{"B", "Bogus"}, {"S1", "Power,Langmuir"}}, "the value given to S1 is that list", true},
      // Part of the list, as many other names, or another text: the type's own fails.
      {"Bogus", {{"A", "Power"}, {"S1", "Power,Bogus"}, {"S2", "Power"}}, nullptr, false},
      // An empty text is the user's only where given to a text of its type.
      {"", {{"OTHER", ""}}, nullptr, true},
      {"", {{"OTHER", ""}, {"B", ""}}, "the value given to B holds it", true},
  };
  for (const Case& c : cases) {
    std::string given;
    for (const auto& [path, value] : c.given) given += std::string(" ") + path + "=" + value;
    SCOPED_TRACE(std::string("assigned \"") + c.assigned + "\", given" + given);
    Flowsheet sheet;
    auto* model = new GivesAText(c.assigned, c.valid);
    model->AddRef();  // the reference a factory would hand over
    sheet.Add("M", model);
    for (const auto& [path, value] : c.given) ASSERT_TRUE(sheet.SetValue(model, path, value)) << path;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(sheet.SetUp(model), c.setUp);
    const std::string reported = ::testing::internal::GetCapturedStderr();
    const std::string outside = "\"" + std::string(c.assigned) +
                                "\", which the assignments gave LAW, is not one of its valid values: " + c.shown;
    EXPECT_EQ(sheet.UserValueRefused(), c.refused != nullptr);
    if (c.refused)
      EXPECT_NE(reported.find(outside + "; " + c.refused + "\n"), std::string::npos) << reported;
    else if (!c.setUp)
      EXPECT_NE(reported.find(outside + "\n"), std::string::npos) << reported;
    else
      EXPECT_EQ(reported, "");
  }
}

}  // namespace
