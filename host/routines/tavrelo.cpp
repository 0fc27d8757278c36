// The stand-in of the numerical and utility routine library "tavrelo": the
// routines that callers rely on by meaning (copy, power, solution mode), the
// generic function for the others, and routines for test declarations.
#include "standin_core.h"

namespace {
using standin::Meaning;
using standin::Shape;
constexpr standin::Argument kReal{4, 0}, kText{5, 0}, kInteger{2, 0};

const Shape kCopy1{"YW55IF_spcopy1", Meaning::kCopy, false, {kReal}, {0}};
const Shape kCopyZ{"YW55IF_spcopyz", Meaning::kCopy, false, {{4, 1}}, {1}};
const Shape kManw{"YW55IF_spmanw",
                  Meaning::kGeneric,
                  false,
                  {kText, kText, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kText},
                  {0, 0, 0}};
const Shape kPrbs{"YW55IF_spprbs", Meaning::kGeneric, false, {kText, kReal, kReal, kReal, kReal, kReal}, {0}};
const Shape kPow{"VLN13_spPow", Meaning::kPower, false, {kReal, kReal, kReal}, {0}};
const Shape kSolutionMode{"YW55IF_spsolmod", Meaning::kSolutionMode, false, {}, {0}};

// For declarations that only the tests make.
const Shape kTestArrays{"TST_arrays", Meaning::kGeneric, false, {kInteger, {4, 2}, kText, kReal}, {0, 1}};
const Shape kTestDerivatives{"TST_deriv2", Meaning::kGeneric, false, {kReal, {4, 1}}, {1}};
const Shape kTestAlways{"TST_always4", Meaning::kGeneric, false, {kReal, kReal}, {0}};
const Shape kTestCText{"TST_ctext", Meaning::kGeneric, true, {{5, 1}, kReal, kText}, {0}};
const Shape kTestPostset{"TST_postset", Meaning::kGeneric, false, {kReal, kInteger, kText, {4, 1}, kReal}, {0}};
// The same inputs, and the solution mode as output whatever they hold.
const Shape kTestPostsetMode{
    "TST_postsetmode", Meaning::kSolutionMode, false, {kReal, kInteger, kText, {4, 1}, kReal}, {0}};
// The same with an array of integers, and of texts.
const Shape kTestPostsetIntegers{
    "TST_postsetintegers", Meaning::kSolutionMode, false, {kReal, kInteger, kText, {2, 1}, kReal}, {0}};
const Shape kTestPostsetTexts{
    "TST_postsettexts", Meaning::kSolutionMode, false, {kReal, kInteger, kText, {5, 1}, kReal}, {0}};
}  // namespace

STANDIN_ROUTINE14(YW55IF_spcopy1, kCopy1)
STANDIN_ROUTINE14(YW55IF_spcopyz, kCopyZ)
STANDIN_ROUTINE14(YW55IF_spmanw, kManw)
STANDIN_ROUTINE14(YW55IF_spprbs, kPrbs)
STANDIN_ROUTINE16(VLN13_spPow, kPow)
STANDIN_ROUTINE14(YW55IF_spsolmod, kSolutionMode)
STANDIN_ROUTINE14(TST_arrays, kTestArrays)
STANDIN_ROUTINE14(TST_deriv2, kTestDerivatives)
STANDIN_ROUTINE16(TST_always4, kTestAlways)
STANDIN_ROUTINE14(TST_ctext, kTestCText)
STANDIN_ROUTINE14(TST_postset, kTestPostset)
STANDIN_ROUTINE14(TST_postsetmode, kTestPostsetMode)
STANDIN_ROUTINE14(TST_postsetintegers, kTestPostsetIntegers)
STANDIN_ROUTINE14(TST_postsettexts, kTestPostsetTexts)
