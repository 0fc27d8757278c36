// A family's call table hands each form its own column: a form's identifier
// for each call, and 0 for a call the form never makes.
#include <gtest/gtest.h>

#include "properties/call_sites.h"

namespace {
enum class Call { kEnthalpy, kEntropy, kDensity, kCount };
enum class Form { kPlain, kBound, kEntropy, kCount };

constexpr CallRow<Call, Form> kRows[] = {
    {Call::kEnthalpy, {100, 200, 300}},
    {Call::kEntropy, {0, 0, 310}},
    {Call::kDensity, {120, 220, 320}},
};
constexpr CallSites<Call, Form> kCalls(kRows);

TEST(CallSites, EachFormReadsItsOwnColumn) {
  struct Case {
    Form form;
    int enthalpy, entropy, density;
  };
  for (const Case& c :
       {Case{Form::kPlain, 100, 0, 120}, Case{Form::kBound, 200, 0, 220}, Case{Form::kEntropy, 300, 310, 320}}) {
    const CallColumn<Call>& ids = kCalls.Column(c.form);
    EXPECT_EQ(ids(Call::kEnthalpy), c.enthalpy);
    EXPECT_EQ(ids(Call::kEntropy), c.entropy);
    EXPECT_EQ(ids(Call::kDensity), c.density);
  }
}
}  // namespace
