// Stand-in "qtr" routines of the enthalpy, entropy and Gibbs-energy
// procedures: the generic function over each routine's argument shape.
#include "standin_core.h"

namespace {
using standin::Argument;
using standin::Meaning;
using standin::Shape;
// The second number is the rank, from 0 for a single value to 2 for a matrix, and the last list of
// a shape states its results' ranks likewise.
constexpr Argument kReal{4, 0}, kVector{4, 1}, kMatrix{4, 2};

// Temperature, pressure and one value per component.
const std::vector<Argument> kPhase{kReal, kReal, kVector};
// The same, then the polymer's zeroth moment, segment flows and second moment.
const std::vector<Argument> kPolymer{kReal, kReal, kVector, kReal, kVector, kReal};

// Shapes that use kPhase or kPolymer must stay below those vectors: objects at namespace level in
// one file are initialised from top to bottom, and a shape placed higher would read a vector not
// yet built. Here kPhase supplies {4, 0}, {4, 0}, {4, 1}, and {0} asks for one scalar.
const Shape kLiquidEnthalpy{"YW55IF_gpidlhx", Meaning::kGeneric, false, kPhase, {0}};
const Shape kVapourEnthalpy{"YW55IF_gpidvhx", Meaning::kGeneric, false, kPhase, {0}};
// Water is a single substance, so temperature and pressure suffice and the vector of kPhase is
// left out.
const Shape kWaterEnthalpy{"YW55IF_gpidlhw", Meaning::kGeneric, false, {kReal, kReal}, {0}};
const Shape kLiquidEntropy{"YW55IF_gpidlsx", Meaning::kGeneric, false, kPhase, {0}};
const Shape kVapourEntropy{"YW55IF_gpidvsx", Meaning::kGeneric, false, kPhase, {0}};
const Shape kWaterEntropy{"YW55IF_gpidlsw", Meaning::kGeneric, false, {kReal, kReal}, {0}};
// The polymer shapes take six arguments, the first three being those of kPhase, and still give one
// scalar.
const Shape kPolymerLiquidEnthalpy{"YW55IF_gpipenth", Meaning::kGeneric, false, kPolymer, {0}};
const Shape kPolymerVapourEnthalpy{"YW55IF_gpipenthv", Meaning::kGeneric, false, kPolymer, {0}};
const Shape kPolymerLiquidEntropy{"YW55IF_gpipent", Meaning::kGeneric, false, kPolymer, {0}};
// This shape and the next differ in their symbol alone, so take care not to swap them in the
// bindings below.
const Shape kSolidEnthalpy{"YW55IF_gpisexci", Meaning::kGeneric, false, kPhase, {0}};
const Shape kSolidPhaseEnthalpy{"YW55IF_gpisex", Meaning::kGeneric, false, kPhase, {0}};
const Shape kSolidEntropy{"YW55IF_gpissx", Meaning::kGeneric, false, kPhase, {0}};
// Temperature, pressure, mass fractions and the four component-attribute analyses.
const Shape kNcSolidEnthalpy{"VLN13_gpenth_mass_ncsolid",
                             Meaning::kGeneric,
                             false,
                             {kReal, kReal, kVector, kMatrix, kMatrix, kMatrix, kMatrix},
                             {0}};
// The mixture and Gibbs shapes from here to kSolidGibbs share kPhase, so editing that list changes
// them together with the liquid, vapour and solid ones above.
const Shape kMixtureEnthalpy{"YW55IF_gpi2ex", Meaning::kGeneric, false, kPhase, {0}};
const Shape kMixtureEntropy{"YW55IF_gpi2sx", Meaning::kGeneric, false, kPhase, {0}};
const Shape kLiquidGibbs{"YW55IF_gpidlgx", Meaning::kGeneric, false, kPhase, {0}};
const Shape kVapourGibbs{"YW55IF_gpidvgx", Meaning::kGeneric, false, kPhase, {0}};
const Shape kSolidGibbs{"YW55IF_gpisgx", Meaning::kGeneric, false, kPhase, {0}};
// One ideal-gas Gibbs energy per component.
const Shape kIdealGasGibbs{"YW55IF_gpizgx_idlgas", Meaning::kGeneric, false, {kReal, kVector}, {1}};
}  // namespace

// Every shape above is bound once here, under the same name as its string. The solid with
// attribute matrices, whose seven arguments are the most in this group, goes through
// STANDIN_ROUTINE16 and the others through STANDIN_ROUTINE14.
STANDIN_ROUTINE14(YW55IF_gpidlhx, kLiquidEnthalpy)
STANDIN_ROUTINE14(YW55IF_gpidvhx, kVapourEnthalpy)
STANDIN_ROUTINE14(YW55IF_gpidlhw, kWaterEnthalpy)
STANDIN_ROUTINE14(YW55IF_gpidlsx, kLiquidEntropy)
STANDIN_ROUTINE14(YW55IF_gpidvsx, kVapourEntropy)
STANDIN_ROUTINE14(YW55IF_gpidlsw, kWaterEntropy)
STANDIN_ROUTINE14(YW55IF_gpipenth, kPolymerLiquidEnthalpy)
STANDIN_ROUTINE14(YW55IF_gpipenthv, kPolymerVapourEnthalpy)
STANDIN_ROUTINE14(YW55IF_gpipent, kPolymerLiquidEntropy)
STANDIN_ROUTINE14(YW55IF_gpisexci, kSolidEnthalpy)
STANDIN_ROUTINE14(YW55IF_gpisex, kSolidPhaseEnthalpy)
STANDIN_ROUTINE14(YW55IF_gpissx, kSolidEntropy)
STANDIN_ROUTINE16(VLN13_gpenth_mass_ncsolid, kNcSolidEnthalpy)
STANDIN_ROUTINE14(YW55IF_gpi2ex, kMixtureEnthalpy)
STANDIN_ROUTINE14(YW55IF_gpi2sx, kMixtureEntropy)
STANDIN_ROUTINE14(YW55IF_gpidlgx, kLiquidGibbs)
STANDIN_ROUTINE14(YW55IF_gpidvgx, kVapourGibbs)
STANDIN_ROUTINE14(YW55IF_gpisgx, kSolidGibbs)
STANDIN_ROUTINE14(YW55IF_gpizgx_idlgas, kIdealGasGibbs)
