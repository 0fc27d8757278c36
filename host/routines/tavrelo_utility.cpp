// Utility routines of "tavrelo" beside those in tavrelo.cpp: the generic
// function for each, in the call form of its interface version.
#include "standin_core.h"

namespace {
using standin::Meaning;
using standin::Shape;
// Each pair is a type code and a number of dimension sizes, so with 0 sizes all three are scalars.
// A position in an input list is the j of the generic function, so reordering a list changes the
// weights.
constexpr standin::Argument kReal{4, 0}, kText{5, 0}, kInteger{2, 0};

// With no inputs both sums of the generic function are empty, which leaves a_0 = 1.0 as the
// unshifted output.
const Shape kSprmod{"YW55IF_sprmod", Meaning::kGeneric, false, {}, {0}};
// For inputs 2 and 4 the weights are 0.5 and 0.25, so f_0 = 1 + (1 + 1) + 0.25 * (2 + 4) = 4.5.
const Shape kPhaseFactor{"YW55IF_spphasef", Meaning::kGeneric, false, {kReal, kReal}, {0}};
const Shape kLimit{"YW55IF_splim", Meaning::kGeneric, false, {kReal, kReal, kReal}, {0}};
// The text still takes position j = 4 but counts as 0, so it adds nothing to the output.
const Shape kLmtd{"YW55IF_splmtd", Meaning::kGeneric, false, {kReal, kReal, kReal, kReal, kText}, {0}};
const Shape kDband{"YW55IF_spdband", Meaning::kGeneric, false, {kReal, kReal, kReal, kReal, kReal}, {0}};
const Shape kGauss{"YW55IF_spgauss", Meaning::kGeneric, false, {kReal}, {0}};
const Shape kInt{"YW55IF_spint", Meaning::kGeneric, false, {kReal}, {0}};
const Shape kConeSimpson{
    "VLN13_spAWCSimpson", Meaning::kGeneric, false, {kReal, kReal, kReal, kReal, kReal, kInteger}, {0}};
const Shape kTorusSimpson{"VLN13_spAWTSimpson",
                          Meaning::kGeneric,
                          false,
                          {kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kInteger},
                          {0}};
const Shape kHorizontalCone{"VLN13_SPVHORIZCONE", Meaning::kGeneric, false, {kReal, kReal, kReal, kReal, kReal}, {0}};
const Shape kHorizontalTorus{
    "VLN13_SPVVHORIZTOR", Meaning::kGeneric, false, {kReal, kReal, kReal, kReal, kReal, kReal, kInteger}, {0}};
}  // namespace

// The form must match what the caller passes: the call type pointer comes last in the 14-argument
// form and first in the 16-argument one.
STANDIN_ROUTINE14(YW55IF_sprmod, kSprmod)
STANDIN_ROUTINE14(YW55IF_spphasef, kPhaseFactor)
STANDIN_ROUTINE14(YW55IF_splim, kLimit)
STANDIN_ROUTINE14(YW55IF_splmtd, kLmtd)
STANDIN_ROUTINE14(YW55IF_spdband, kDband)
STANDIN_ROUTINE14(YW55IF_spgauss, kGauss)
STANDIN_ROUTINE14(YW55IF_spint, kInt)
STANDIN_ROUTINE16(VLN13_spAWCSimpson, kConeSimpson)
STANDIN_ROUTINE16(VLN13_spAWTSimpson, kTorusSimpson)
STANDIN_ROUTINE16(VLN13_SPVHORIZCONE, kHorizontalCone)
STANDIN_ROUTINE16(VLN13_SPVVHORIZTOR, kHorizontalTorus)
