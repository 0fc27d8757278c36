// A family's call table hands each form its own column: a form's identifier
// for each call, and 0 for a call the form never makes; where a form states
// the statement unnamed, its number beside the identifier.
#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

#include "properties/call_sites.h"

namespace {
// Builds a small call table at compile time, reads it back one form's column at a time, and checks
// which faulty tables the constructor refuses. Rows are keyed by call and their columns stand in
// form order. The good table serves both the runtime test and the first compile-time check. The
// six bad ones go only to the concept, so a wrongly accepted one stops the build instead of
// failing a run.
enum class SiteCall { kEnthalpy, kEntropy, kDensity, kCount };
enum class SiteForm { kPlain, kBound, kEntropy, kCount };

// In a pair the number comes first: {7, 310} is number 7 with identifier 310, and {8, 0} is a
// number whose identifier is 0.
constexpr CallRow<SiteCall, SiteForm> kRows[] = {
    {SiteCall::kEnthalpy, {100, 200, 300}},
    {SiteCall::kEntropy, {0, 0, {7, 310}}},
    {SiteCall::kDensity, {{5, 120}, 220, {8, 0}}},
};
constexpr CallSites<SiteCall, SiteForm> kCalls(kRows);

TEST(CallSites, EachFormReadsItsOwnColumn) {
  struct Case {
    SiteForm form;
    CallSite enthalpy, entropy, density;
  };
  for (const Case& c : {Case{SiteForm::kPlain, 100, 0, {5, 120}}, Case{SiteForm::kBound, 200, 0, 220},
                        Case{SiteForm::kEntropy, 300, {7, 310}, {8, 0}}}) {
    const CallColumn<SiteCall>& sites = kCalls.Column(c.form);
    // Only the first element spells out std::pair; it fixes the element type that the two braced
    // ones after it convert to.
    for (const auto& [key, expected] : {std::pair{SiteCall::kEnthalpy, c.enthalpy},
                                        {SiteCall::kEntropy, c.entropy},
                                        {SiteCall::kDensity, c.density}}) {
      EXPECT_EQ(sites(key), expected.id);
      EXPECT_EQ(sites.Site(key).id, expected.id);
      EXPECT_EQ(sites.Site(key).number, expected.number);
    }
  }
}

// A table the checks refuse does not compile; these say which ones do.
template <const auto& rows>
concept Accepted = requires {
  typename std::integral_constant<bool, (CallSites<SiteCall, SiteForm>(rows), true)>;
};

// In kBound's column 190 comes after 200; the 0 between them does not hide the fall.
constexpr CallRow<SiteCall, SiteForm> kIdentifiersFall[] = {
    {SiteCall::kEnthalpy, {100, 200, 300}}, {SiteCall::kEntropy, {0, 0, 310}}, {SiteCall::kDensity, {120, 190, 320}}};
// kPlain's column holds number 9 twice, so a repeat is enough for refusal; its identifiers, 100
// and 120, do rise.
constexpr CallRow<SiteCall, SiteForm> kNumbersFall[] = {{SiteCall::kEnthalpy, {{9, 100}, 200, 300}},
                                                        {SiteCall::kEntropy, {0, 0, 310}},
                                                        {SiteCall::kDensity, {{9, 120}, 220, 320}}};
// Three rows with rising identifiers, so neither the row count nor the order gives this table
// away: only the repeated key does.
constexpr CallRow<SiteCall, SiteForm> kListedTwice[] = {{SiteCall::kEnthalpy, {100, 200, 300}},
                                                        {SiteCall::kEnthalpy, {110, 210, 310}},
                                                        {SiteCall::kDensity, {120, 220, 320}}};
constexpr CallRow<SiteCall, SiteForm> kOneMissing[] = {{SiteCall::kEnthalpy, {100, 200, 300}},
                                                       {SiteCall::kDensity, {120, 220, 320}}};
constexpr CallRow<SiteCall, SiteForm> kMadeByNone[] = {
    {SiteCall::kEnthalpy, {100, 200, 300}}, {SiteCall::kEntropy, {0, 0, 0}}, {SiteCall::kDensity, {120, 220, 320}}};
// The -1 is a number beside identifier 0; kBound's identifiers 200, 0, 220 are in order.
constexpr CallRow<SiteCall, SiteForm> kNegative[] = {{SiteCall::kEnthalpy, {100, 200, 300}},
                                                     {SiteCall::kEntropy, {0, {-1, 0}, 310}},
                                                     {SiteCall::kDensity, {120, 220, 320}}};

// Without this positive case, a concept that refused every table would satisfy the six checks
// below.
static_assert(Accepted<kRows>);
static_assert(!Accepted<kIdentifiersFall>);
static_assert(!Accepted<kNumbersFall>);
static_assert(!Accepted<kListedTwice>);
static_assert(!Accepted<kOneMissing>);
static_assert(!Accepted<kMadeByNone>);
static_assert(!Accepted<kNegative>);
}  // namespace
