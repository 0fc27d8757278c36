// Stand-ins of the "qtr" molar-weight, density, heat-capacity, petroleum-property
// and true-composition routines: the generic function for every one.
#include "standin_core.h"

namespace {
using standin::Meaning;
using standin::Shape;
// The second number is the rank: 0 for a single value, 1 for a vector, 2 for a table. Text differs
// from a real in the first number. The last list of each shape gives the ranks of the results in
// the same way, so {0} is one scalar and {1} one vector.
constexpr standin::Argument kReal{4, 0}, kText{5, 0}, kVector{4, 1}, kTable{4, 2};

// Takes one vector and gives one scalar, while the two shapes after it take no arguments and give
// a vector.
const Shape kMolWeight{"YW55IF_gpi0wx", Meaning::kGeneric, false, {kVector}, {0}};
const Shape kMolWeights{"YW55IF_gpizw0", Meaning::kGeneric, false, {}, {1}};
const Shape kMolWeightsSeg{"YW55IF_gpizsp", Meaning::kGeneric, false, {}, {1}};

// Temperature, pressure and a composition; one scalar result.
Shape Tpz(const char* symbol) { return {symbol, Meaning::kGeneric, false, {kReal, kReal, kVector}, {0}}; }
// The polymer forms: T, P, composition, zeroth moment, segment flows, second moment.
Shape Polymer(const char* symbol) {
  // The first three arguments are those of Tpz. Position alone tells the arguments apart, so the
  // two vectors must stay third and fifth.
  return {symbol, Meaning::kGeneric, false, {kReal, kReal, kVector, kReal, kVector, kReal}, {0}};
}

// The shapes made by Tpz differ in their symbol only; a change to Tpz reaches all of them.
const Shape kDensMolLiq = Tpz("YW55IF_gpidlmx");
const Shape kDensMassLiq = Tpz("YW55IF_gpidldx");
const Shape kDensMolVap = Tpz("YW55IF_gpidvmx");
const Shape kDensMassVap = Tpz("YW55IF_gpidvdx");
const Shape kDensMolSolPk = Tpz("YW55IF_gpismx");
const Shape kDensMolSolCi = Tpz("YW55IF_gpismxci");
const Shape kDensMassSol = Tpz("YW55IF_gpisdx");
const Shape kCpMolLiq = Tpz("YW55IF_gpidlcp");
const Shape kCpMolVap = Tpz("YW55IF_gpidvcp");
const Shape kCvMolLiq = Tpz("YW55IF_gpidlcv");
const Shape kCvMolVap = Tpz("YW55IF_gpidvcv");

// These three carry six arguments each, against three for the plain forms above.
const Shape kDensMolLiqP = Polymer("YW55IF_gpipden");
const Shape kDensMolVapP = Polymer("YW55IF_gpipdenv");
const Shape kCpMolLiqP = Polymer("YW55IF_gpipcp");

// Only temperature and pressure: with no composition vector, Tpz does not fit.
const Shape kDensMolWat{"YW55IF_gpidlmw", Meaning::kGeneric, false, {kReal, kReal}, {0}};
// Seven arguments: the three of Tpz, then four tables. It is also the one shape in this group
// bound with STANDIN_ROUTINE16 below.
const Shape kDensMassNcSolid{"VLN13_gpdens_mass_ncsolid",
                             Meaning::kGeneric,
                             false,
                             {kReal, kReal, kVector, kTable, kTable, kTable, kTable},
                             {0}};

// This family starts with a text and a vector. The next shape adds one real and the one after it
// two.
const Shape kPropZ{"YW55IF_gpipz", Meaning::kGeneric, false, {kText, kVector}, {0}};
const Shape kPropZPct{"YW55IF_gpipzu", Meaning::kGeneric, false, {kText, kVector, kReal}, {0}};
const Shape kPropZPPct{"YW55IF_gpipzpu", Meaning::kGeneric, false, {kText, kVector, kReal, kReal}, {0}};
// The arguments match those of kPropZPPct, but the result is a vector instead of a scalar.
const Shape kPropZTP{"YW55IF_gpipztp", Meaning::kGeneric, false, {kText, kVector, kReal, kReal}, {1}};

// Several results come back in the listed order: here three vectors, then three scalars. kTrue2
// has one scalar fewer, and kTrueComp gives one vector and two scalars.
const Shape kTrueVls{"YW55IF_gpitrvls", Meaning::kGeneric, false, {kReal, kReal, kVector}, {1, 1, 1, 0, 0, 0}};
const Shape kTrue2{"YW55IF_gpitr2", Meaning::kGeneric, false, {kReal, kReal, kVector}, {1, 1, 1, 0, 0}};
const Shape kTrueComp{"YW55IF_gpitru", Meaning::kGeneric, false, {kReal, kReal, kVector}, {1, 0, 0}};
}  // namespace

// Each line ties a routine name to its shape. The name is written here and again as the shape's
// string, so a renamed routine has to change in both places, and a new shape needs its own line
// here.
STANDIN_ROUTINE14(YW55IF_gpi0wx, kMolWeight)
STANDIN_ROUTINE14(YW55IF_gpizw0, kMolWeights)
STANDIN_ROUTINE14(YW55IF_gpizsp, kMolWeightsSeg)
STANDIN_ROUTINE14(YW55IF_gpidlmx, kDensMolLiq)
STANDIN_ROUTINE14(YW55IF_gpidldx, kDensMassLiq)
STANDIN_ROUTINE14(YW55IF_gpidvmx, kDensMolVap)
STANDIN_ROUTINE14(YW55IF_gpidvdx, kDensMassVap)
STANDIN_ROUTINE14(YW55IF_gpismx, kDensMolSolPk)
STANDIN_ROUTINE14(YW55IF_gpismxci, kDensMolSolCi)
STANDIN_ROUTINE14(YW55IF_gpisdx, kDensMassSol)
STANDIN_ROUTINE14(YW55IF_gpidlcp, kCpMolLiq)
STANDIN_ROUTINE14(YW55IF_gpidvcp, kCpMolVap)
STANDIN_ROUTINE14(YW55IF_gpidlcv, kCvMolLiq)
STANDIN_ROUTINE14(YW55IF_gpidvcv, kCvMolVap)
STANDIN_ROUTINE14(YW55IF_gpipden, kDensMolLiqP)
STANDIN_ROUTINE14(YW55IF_gpipdenv, kDensMolVapP)
STANDIN_ROUTINE14(YW55IF_gpipcp, kCpMolLiqP)
STANDIN_ROUTINE14(YW55IF_gpidlmw, kDensMolWat)
STANDIN_ROUTINE16(VLN13_gpdens_mass_ncsolid, kDensMassNcSolid)
STANDIN_ROUTINE14(YW55IF_gpipz, kPropZ)
STANDIN_ROUTINE14(YW55IF_gpipzu, kPropZPct)
STANDIN_ROUTINE14(YW55IF_gpipzpu, kPropZPPct)
STANDIN_ROUTINE14(YW55IF_gpipztp, kPropZTP)
STANDIN_ROUTINE14(YW55IF_gpitrvls, kTrueVls)
STANDIN_ROUTINE14(YW55IF_gpitr2, kTrue2)
STANDIN_ROUTINE14(YW55IF_gpitru, kTrueComp)
