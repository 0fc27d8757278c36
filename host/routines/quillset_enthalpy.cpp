// Stand-in "Quillset" routines of the local-parameter enthalpy and entropy
// evaluators: the generic function over each routine's argument shape, with
// its derivatives.
#include "standin_core.h"

namespace {
using standin::Argument;
using standin::Meaning;
using standin::Shape;
constexpr Argument kReal{4, 0}, kVector{4, 1}, kInteger{2, 0};

// Temperature, mole fractions, parameter-set handle and liquid-phase number.
const Shape kLiquidEnthalpy{"YW55IF_qtrlex", Meaning::kGeneric, false, {kReal, kVector, kReal, kInteger}, {0}};
// Temperature, pressure, mole fractions and parameter-set handle.
const Shape kVapourEnthalpy{"YW55IF_qtrvex", Meaning::kGeneric, false, {kReal, kReal, kVector, kReal}, {0}};
// Temperature and parameter-set handle.
const Shape kWaterEnthalpy{"YW55IF_qtrwex", Meaning::kGeneric, false, {kReal, kReal}, {0}};
const Shape kLiquidEntropy{"YW55IF_qtrlsx", Meaning::kGeneric, false, {kReal, kVector, kReal}, {0}};
const Shape kVapourEntropy{"YW55IF_qtrvsx", Meaning::kGeneric, false, {kReal, kReal, kVector, kReal}, {0}};
const Shape kWaterEntropy{"YW55IF_qtrwsx", Meaning::kGeneric, false, {kReal, kReal}, {0}};
}  // namespace

STANDIN_ROUTINE14(YW55IF_qtrlex, kLiquidEnthalpy)
STANDIN_ROUTINE14(YW55IF_qtrvex, kVapourEnthalpy)
STANDIN_ROUTINE14(YW55IF_qtrwex, kWaterEnthalpy)
STANDIN_ROUTINE14(YW55IF_qtrlsx, kLiquidEntropy)
STANDIN_ROUTINE14(YW55IF_qtrvsx, kVapourEntropy)
STANDIN_ROUTINE14(YW55IF_qtrwsx, kWaterEntropy)
