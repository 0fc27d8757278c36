// Stand-ins of the "qtr" routines for vapour-liquid flashes, bubble and dew
// points and the polymer equilibrium-ratio residuals: the generic function.
#include "standin_core.h"

namespace {
using standin::Meaning;
using standin::Shape;
// Each pair is a type code and a number of dimensions. Compute reads type 4 as 8-byte reals and
// type 5 as 40-character text, and takes one extent from the caller per dimension, so a scalar
// takes none.
constexpr standin::Argument kReal{4, 0}, kReals{4, 1}, kText{5, 0};

// Two state values and the overall composition; then the polymer moments and segment flows.
const Shape kFlash{"YW55IF_gpi2fe", Meaning::kGeneric, false, {kReal, kReal, kReals}, {1, 1, 0, 0, 0}};
// Two scalars come before the arrays. With three components the five input elements give 1 + 1 + 3
// + 3 + 1 + 1 = 10 outputs.
const Shape kFlashPH{"YW55IF_gpi2ph", Meaning::kGeneric, false, {kReal, kReal, kReals}, {0, 0, 1, 1, 0, 0}};
const Shape kFlashPV{"YW55IF_gpi2pv", Meaning::kGeneric, false, {kReal, kReal, kReals}, {0, 1, 1, 0, 0}};
const Shape kFlashTV{"YW55IF_gpi2tv", Meaning::kGeneric, false, {kReal, kReal, kReals}, {0, 1, 1, 0, 0}};
const Shape kFlashTH{"YW55IF_gpi2th", Meaning::kGeneric, false, {kReal, kReal, kReals}, {0, 0, 1, 1, 0, 0}};
// The two arrays use two input extents in argument order: the composition's length, then the
// segment flows'.
const Shape kFlashPol{
    "YW55IF_gpipfl2", Meaning::kGeneric, false, {kReal, kReal, kReals, kReal, kReals, kReal}, {1, 1, 0, 0, 0}};
const Shape kFlashPHPol{
    "YW55IF_gpip2ph", Meaning::kGeneric, false, {kReal, kReal, kReals, kReal, kReals, kReal}, {0, 0, 1, 1, 0, 0}};
const Shape kFlashPVPol{
    "YW55IF_gpip2pv", Meaning::kGeneric, false, {kReal, kReal, kReals, kReal, kReals, kReal}, {0, 1, 1, 0, 0}};
const Shape kFlashTVPol{
    "YW55IF_gpip2tv", Meaning::kGeneric, false, {kReal, kReal, kReals, kReal, kReals, kReal}, {0, 1, 1, 0, 0}};
const Shape kBubble{"YW55IF_gpibtx", Meaning::kGeneric, false, {kReal, kReals}, {0}};
const Shape kDew{"YW55IF_gpidtx", Meaning::kGeneric, false, {kReal, kReals}, {0}};
// The text counts as one input of value 0.0, so it has a derivative column but adds nothing to the
// outputs. With arrays of two the input elements number 8 + 5 + 1 = 14.
const Shape kEquilibriumPol{"YW55IF_spykxp",
                            Meaning::kGeneric,
                            false,
                            {kReals, kReals, kReals, kReal, kReal, kReal, kReal, kReals, kReal, kText},
                            {1}};
}  // namespace

// The log records the string held in the shape, not the name given here, so the two must stay the
// same.
STANDIN_ROUTINE14(YW55IF_gpi2fe, kFlash)
STANDIN_ROUTINE14(YW55IF_gpi2ph, kFlashPH)
STANDIN_ROUTINE14(YW55IF_gpi2pv, kFlashPV)
STANDIN_ROUTINE14(YW55IF_gpi2tv, kFlashTV)
STANDIN_ROUTINE14(YW55IF_gpi2th, kFlashTH)
STANDIN_ROUTINE14(YW55IF_gpipfl2, kFlashPol)
STANDIN_ROUTINE14(YW55IF_gpip2ph, kFlashPHPol)
STANDIN_ROUTINE14(YW55IF_gpip2pv, kFlashPVPol)
STANDIN_ROUTINE14(YW55IF_gpip2tv, kFlashTVPol)
STANDIN_ROUTINE14(YW55IF_gpibtx, kBubble)
STANDIN_ROUTINE14(YW55IF_gpidtx, kDew)
STANDIN_ROUTINE14(YW55IF_spykxp, kEquilibriumPol)
