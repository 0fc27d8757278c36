// The stand-in of the routine library "Zezedidev": its one routine, in the C
// convention, with the generic function.
#include "standin_core.h"

namespace {
using standin::Meaning;
using standin::Shape;
constexpr standin::Argument kText{5, 0}, kTexts{5, 1}, kReals{4, 1};

const Shape kVorplex{"spvorp",
                     Meaning::kGeneric,
                     true,
                     {kText, kTexts, kTexts, kTexts, kTexts, kTexts, kTexts, kReals, kReals, kReals, {2, 0}, {4, 0}},
                     {1}};
}  // namespace

STANDIN_ROUTINE14(spvorp, kVorplex)
