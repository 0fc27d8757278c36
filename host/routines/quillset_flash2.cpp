// Stand-ins of the "Quillset" routines for vapour-liquid, liquid-liquid,
// single-phase and entropy local parameter sets and the equilibrium-ratio
// residuals: the generic function, with derivatives where asked.
#include "standin_core.h"

namespace {
using standin::Meaning;
using standin::Shape;
// Any text in a shape is flattened to 0.0 and any integer to a double, so each still holds a place
// in the derivative columns.
constexpr standin::Argument kReal{4, 0}, kReals{4, 1}, kText{5, 0}, kTexts{5, 1}, kInteger{2, 0};

// Liquid-liquid: state, two liquids, K-values, enthalpies, densities, molar weights.
const Shape kLle{
    "YW55IF_gpllle",
    Meaning::kGeneric,
    false,
    {kReal, kReal, kReals, kReals, kReal, kReal, kReals, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal},
    {0, 0, 0}};
// The fifteen inputs of the plain form come first, unchanged, and the key texts follow. As texts
// add zero, both forms give the same outputs for the same numbers, while this one has extra
// derivative columns.
const Shape kLleKeys{"YW55IF_gplllekc",
                     Meaning::kGeneric,
                     false,
                     {kReal, kReal, kReals, kReals, kReal, kReal, kReals, kReal, kReal, kReal, kReal, kReal, kReal,
                      kReal, kReal, kText, kTexts},
                     {0, 0, 0}};
// Vapour-liquid with a damping flag; vapour, liquid and free water; liquid and free water.
const Shape kFlash2{"YW55IF_gpl2pf",
                    Meaning::kGeneric,
                    false,
                    {kReal, kReal, kReals, kReals, kReal, kReals, kReal, kReal, kReal, kReal, kReal, kReal, kInteger},
                    {0}};
// There is no integer flag here, unlike the shape above. With arrays of two, the 3 arrays and 15
// scalars flatten to 21 elements, against 16 above.
const Shape kFlash2Water{"YW55IF_gpl2pw",
                         Meaning::kGeneric,
                         false,
                         {kReal, kReal, kReals, kReals, kReal, kReal, kReals, kReal, kReal, kReal, kReal, kReal, kReal,
                          kReal, kReal, kReal, kReal, kReal},
                         {0}};
// Only one array is present, so a single input extent is read. Two components give 2 + 2 + 10 = 14
// elements.
const Shape kLiquidWater{"YW55IF_gpllwe",
                         Meaning::kGeneric,
                         false,
                         {kReal, kReal, kReals, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal},
                         {0}};
// One phase: temperature, pressure and (but water) its composition.
const Shape kLiquid{"YW55IF_gpllpr", Meaning::kGeneric, false, {kReal, kReal, kReals}, {0}};
const Shape kVapour{"YW55IF_gplvpr", Meaning::kGeneric, false, {kReal, kReal, kReals}, {0}};
// Without a composition no extent is read at all: two inputs, one output and two derivatives.
const Shape kWater{"YW55IF_gplwpr", Meaning::kGeneric, false, {kReal, kReal}, {0}};
// The entropy shapes repeat those of the phase properties above, so the symbol is what separates
// their calls in the log.
const Shape kLiquidEntropy{"YW55IF_gpllsp", Meaning::kGeneric, false, {kReal, kReal, kReals}, {0}};
const Shape kVapourEntropy{"YW55IF_gplvsp", Meaning::kGeneric, false, {kReal, kReal, kReals}, {0}};
const Shape kWaterEntropy{"YW55IF_gplwsp", Meaning::kGeneric, false, {kReal, kReal}, {0}};
// Equilibrium-ratio residuals, vector and per-component forms, plain and Murphree.
const Shape kEquilibrium{
    "YW55IF_spykxD", Meaning::kGeneric, false, {kReals, kReals, kReals, kReal, kReal, kReal, kText}, {1}};
// All arguments are scalars, with the text at flattened element 6, a real at 7 and the integer at
// 8.
const Shape kEquilibriumLocal{
    "YW55IF_spykxl", Meaning::kGeneric, false, {kReal, kReal, kReal, kReal, kReal, kReal, kText, kReal, kInteger}, {0}};
// No text is passed, so with vectors of two the inputs are 6 + 2 = 8 elements.
const Shape kEquilibriumWater{"YW55IF_spykxw", Meaning::kGeneric, false, {kReals, kReals, kReals, kReal, kReal}, {1}};
// The added vector sits between the scalars, not at the end, and so moves the later indices. With
// vectors of two, the second scalar is element 9 here but element 7 in the plain form.
const Shape kMurphree{"YW55IF_spykx_murphreeD",
                      Meaning::kGeneric,
                      false,
                      {kReals, kReals, kReals, kReal, kReals, kReal, kReal, kText},
                      {1}};
// One more real than the plain per-component form comes before the text, which moves to element 7
// and makes ten inputs in all.
const Shape kMurphreeLocal{"YW55IF_spykx_murphreel",
                           Meaning::kGeneric,
                           false,
                           {kReal, kReal, kReal, kReal, kReal, kReal, kReal, kText, kReal, kInteger},
                           {0}};
// The fourth vector takes an extent of its own, so four input lengths are read before the
// output's.
const Shape kMurphreeWater{
    "YW55IF_spykx_murphreew", Meaning::kGeneric, false, {kReals, kReals, kReals, kReals, kReal, kReal}, {1}};
}  // namespace

// Each line pairs a routine with a shape. A routine given another's shape would have its offsets
// and extents read in the wrong pattern.
STANDIN_ROUTINE14(YW55IF_gpllle, kLle)
STANDIN_ROUTINE14(YW55IF_gplllekc, kLleKeys)
STANDIN_ROUTINE14(YW55IF_gpl2pf, kFlash2)
STANDIN_ROUTINE14(YW55IF_gpl2pw, kFlash2Water)
STANDIN_ROUTINE14(YW55IF_gpllwe, kLiquidWater)
STANDIN_ROUTINE14(YW55IF_gpllpr, kLiquid)
STANDIN_ROUTINE14(YW55IF_gplvpr, kVapour)
STANDIN_ROUTINE14(YW55IF_gplwpr, kWater)
STANDIN_ROUTINE14(YW55IF_gpllsp, kLiquidEntropy)
STANDIN_ROUTINE14(YW55IF_gplvsp, kVapourEntropy)
STANDIN_ROUTINE14(YW55IF_gplwsp, kWaterEntropy)
STANDIN_ROUTINE14(YW55IF_spykxD, kEquilibrium)
STANDIN_ROUTINE14(YW55IF_spykxl, kEquilibriumLocal)
STANDIN_ROUTINE14(YW55IF_spykxw, kEquilibriumWater)
STANDIN_ROUTINE14(YW55IF_spykx_murphreeD, kMurphree)
STANDIN_ROUTINE14(YW55IF_spykx_murphreel, kMurphreeLocal)
STANDIN_ROUTINE14(YW55IF_spykx_murphreew, kMurphreeWater)
