// Reaction and electrolyte routines of "qtr": the generic function for each.
#include "standin_core.h"

namespace {
using standin::Meaning;
using standin::Shape;
constexpr standin::Argument kReal{4, 0}, kReals{4, 1}, kTexts{5, 1};
// A matrix uses two extents and a cube three, and their product is the element count: 2 by 3 by 4
// is read as 24 consecutive reals.
constexpr standin::Argument kMatrix{4, 2}, kCube{4, 3};

// The inputs use five extents, 1 + 1 + 2 + 1, and the outputs four. Compute reads them in argument
// order, so moving an array shifts the lengths of those after it.
const Shape kReaction{
    "YW55IF_gpiprxn", Meaning::kGeneric, false, {kReal, kReal, kReals, kReals, kMatrix, kTexts}, {1, 1, 2}};
const Shape kReactionIo{
    "YW55IF_gpiprio", Meaning::kGeneric, false, {kReal, kReal, kReals, kMatrix, kCube, kMatrix, kTexts}, {1, 2, 3, 2}};
// Against the shape above, this adds a vector before the last matrix, and a vector output before
// the last matrix output.
const Shape kReactionZn{"YW55IF_gpiprzn",
                        Meaning::kGeneric,
                        false,
                        {kReal, kReal, kReals, kMatrix, kCube, kReals, kMatrix, kTexts},
                        {1, 2, 3, 1, 2}};
const Shape kKeqElec{"YW55IF_gpikeq_elec", Meaning::kGeneric, false, {kReal, kReals}, {0}};
const Shape kEqResid{"YW55IF_qtrEqResid", Meaning::kGeneric, false, {kReal, kReal, kReals, kTexts, kReals}, {0}};
// The inputs of the shape above with one more scalar at the end, so the earlier elements keep
// their indices.
const Shape kSaltResid{
    "YW55IF_qtrSaltResid", Meaning::kGeneric, false, {kReal, kReal, kReals, kTexts, kReals, kReal}, {0}};
const Shape kKrxnElec{"YW55IF_gpikrxn_elec", Meaning::kGeneric, false, {kReal, kReal, kReals}, {0}};
const Shape kKrxnInit{"YW55IF_gpikrxn_init", Meaning::kGeneric, false, {kReal, kReal, kReal, kReals}, {0}};
}  // namespace

STANDIN_ROUTINE14(YW55IF_gpiprxn, kReaction)
STANDIN_ROUTINE14(YW55IF_gpiprio, kReactionIo)
STANDIN_ROUTINE14(YW55IF_gpiprzn, kReactionZn)
STANDIN_ROUTINE14(YW55IF_gpikeq_elec, kKeqElec)
STANDIN_ROUTINE14(YW55IF_qtrEqResid, kEqResid)
STANDIN_ROUTINE14(YW55IF_qtrSaltResid, kSaltResid)
STANDIN_ROUTINE14(YW55IF_gpikrxn_elec, kKrxnElec)
STANDIN_ROUTINE14(YW55IF_gpikrxn_init, kKrxnInit)
