// The stand-in of the physical-property routine library "qtr": the generic
// function for every routine.
#include "standin_core.h"

namespace {
using standin::Meaning;
using standin::Shape;
const Shape kPh{"YW55IF_gpiph", Meaning::kGeneric, false, {{4, 0}, {4, 0}, {4, 1}}, {0}};
}  // namespace

STANDIN_ROUTINE14(YW55IF_gpiph, kPh)
