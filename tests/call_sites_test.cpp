// A family's call table hands each form its own column: a form's identifier
// for each call, and 0 for a call the form never makes; where a form states
// the statement unnamed, its number beside the identifier.
#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

#include "properties/call_sites.h"

namespace {
enum class Call { kEnthalpy, kEntropy, kDensity, kCount };
enum class Form { kPlain, kBound, kEntropy, kCount };

constexpr CallRow<Call, Form> kRows[] = {
    {Call::kEnthalpy, {100, 200, 300}},
    {Call::kEntropy, {0, 0, {7, 310}}},
    {Call::kDensity, {{5, 120}, 220, {8, 0}}},
};
constexpr CallSites<Call, Form> kCalls(kRows);

TEST(CallSites, EachFormReadsItsOwnColumn) {
  struct Case {
    Form form;
    CallSite enthalpy, entropy, density;
  };
  for (const Case& c : {Case{Form::kPlain, 100, 0, {5, 120}}, Case{Form::kBound, 200, 0, 220},
                        Case{Form::kEntropy, 300, {7, 310}, {8, 0}}}) {
    const CallColumn<Call>& sites = kCalls.Column(c.form);
    for (const auto& [key, expected] :
         {std::pair{Call::kEnthalpy, c.enthalpy}, {Call::kEntropy, c.entropy}, {Call::kDensity, c.density}}) {
      EXPECT_EQ(sites(key), expected.id);
      EXPECT_EQ(sites.Site(key).id, expected.id);
      EXPECT_EQ(sites.Site(key).number, expected.number);
    }
  }
}

// A table the checks refuse does not compile; these say which ones do.
template <const auto& rows>
concept Accepted = requires {
  typename std::integral_constant<bool, (CallSites<Call, Form>(rows), true)>;
};

constexpr CallRow<Call, Form> kIdentifiersFall[] = {
    {Call::kEnthalpy, {100, 200, 300}}, {Call::kEntropy, {0, 0, 310}}, {Call::kDensity, {120, 190, 320}}};
constexpr CallRow<Call, Form> kNumbersFall[] = {
    {Call::kEnthalpy, {{9, 100}, 200, 300}}, {Call::kEntropy, {0, 0, 310}}, {Call::kDensity, {{9, 120}, 220, 320}}};
constexpr CallRow<Call, Form> kListedTwice[] = {
    {Call::kEnthalpy, {100, 200, 300}}, {Call::kEnthalpy, {110, 210, 310}}, {Call::kDensity, {120, 220, 320}}};
constexpr CallRow<Call, Form> kOneMissing[] = {{Call::kEnthalpy, {100, 200, 300}}, {Call::kDensity, {120, 220, 320}}};
constexpr CallRow<Call, Form> kMadeByNone[] = {
    {Call::kEnthalpy, {100, 200, 300}}, {Call::kEntropy, {0, 0, 0}}, {Call::kDensity, {120, 220, 320}}};
constexpr CallRow<Call, Form> kNegative[] = {
    {Call::kEnthalpy, {100, 200, 300}}, {Call::kEntropy, {0, {-1, 0}, 310}}, {Call::kDensity, {120, 220, 320}}};

static_assert(Accepted<kRows>);
static_assert(!Accepted<kIdentifiersFall>);
static_assert(!Accepted<kNumbersFall>);
static_assert(!Accepted<kListedTwice>);
static_assert(!Accepted<kOneMissing>);
static_assert(!Accepted<kMadeByNone>);
static_assert(!Accepted<kNegative>);
}  // namespace
