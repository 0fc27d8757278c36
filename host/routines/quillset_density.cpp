// Stand-ins of the "Quillset" local property-model routines: the generic
// function, with its derivatives, for every one.
#include "standin_core.h"

namespace {
using standin::Meaning;
using standin::Shape;
constexpr standin::Argument kReal{4, 0}, kInteger{2, 0}, kVector{4, 1};

const Shape kDensMassLiqL{"YW55IF_qtrldx", Meaning::kGeneric, false, {kReal, kReal, kInteger}, {0}};
const Shape kDensMolVapL{"YW55IF_qtrvmx", Meaning::kGeneric, false, {kReal, kReal, kReal}, {0}};
const Shape kMolWeightL{"YW55IF_qtr0wx", Meaning::kGeneric, false, {kVector, kReal}, {0}};
const Shape kDensMassWatL{"YW55IF_qtrwdx", Meaning::kGeneric, false, {kReal, kReal}, {0}};
}  // namespace

STANDIN_ROUTINE14(YW55IF_qtrldx, kDensMassLiqL)
STANDIN_ROUTINE14(YW55IF_qtrvmx, kDensMolVapL)
STANDIN_ROUTINE14(YW55IF_qtr0wx, kMolWeightL)
STANDIN_ROUTINE14(YW55IF_qtrwdx, kDensMassWatL)
