// Stand-ins of the "qtr" three-phase flash routines (plain, key-component and
// polymer forms) and equilibrium-ratio routines: the generic function for every one.
#include "standin_core.h"

namespace {
using standin::Meaning;
using standin::Shape;
constexpr standin::Argument kReal{4, 0}, kText{5, 0}, kVector{4, 1}, kTexts{5, 1};

// Outputs of the flash forms: T-P gives Y, X1, X2, VF, LF2, HV, HL1, HL2; P-H
// and T-H two scalars first; P-V and T-V one scalar first.
const std::vector<int> kGivenTP{1, 1, 1, 0, 0, 0, 0, 0};
const std::vector<int> kGivenEnthalpy{0, 0, 1, 1, 1, 0, 0, 0, 0};
const std::vector<int> kGivenVapourFraction{0, 1, 1, 1, 0, 0, 0, 0};

// Two given quantities, the composition and the rigour.
Shape Flash(const char* symbol, const std::vector<int>& outputs) {
  return {symbol, Meaning::kGeneric, false, {kReal, kReal, kVector, kText}, outputs};
}
// The same with the liquid identification method and the key components.
Shape KeyFlash(const char* symbol, const std::vector<int>& outputs) {
  return {symbol, Meaning::kGeneric, false, {kReal, kReal, kVector, kText, kText, kTexts}, outputs};
}
// Two given quantities, the composition, zeroth moment, segment flows, second moment.
Shape PolymerFlash(const char* symbol, const std::vector<int>& outputs) {
  return {symbol, Meaning::kGeneric, false, {kReal, kReal, kVector, kReal, kVector, kReal}, outputs};
}
// T, P and two compositions; the polymer forms put the polymer inputs after the first.
Shape Ratios(const char* symbol, const std::vector<int>& outputs) {
  return {symbol, Meaning::kGeneric, false, {kReal, kReal, kVector, kVector}, outputs};
}
Shape PolymerRatios(const char* symbol, const std::vector<int>& outputs) {
  return {symbol, Meaning::kGeneric, false, {kReal, kReal, kVector, kReal, kVector, kReal, kVector}, outputs};
}

const Shape kFlash3 = Flash("YW55IF_gpi3fh", kGivenTP);
const Shape kFlash3PH = Flash("YW55IF_gpi3ph", kGivenEnthalpy);
const Shape kFlash3PV = Flash("YW55IF_gpi3pv", kGivenVapourFraction);
const Shape kFlash3TH = Flash("YW55IF_gpi3th", kGivenEnthalpy);
const Shape kFlash3TV = Flash("YW55IF_gpi3tv", kGivenVapourFraction);
const Shape kFlash3KC = KeyFlash("YW55IF_gpi3fhkc", kGivenTP);
const Shape kFlash3PHKC = KeyFlash("YW55IF_gpi3phkc", kGivenEnthalpy);
const Shape kFlash3PVKC = KeyFlash("YW55IF_gpi3pvkc", kGivenVapourFraction);
const Shape kFlash3THKC = KeyFlash("YW55IF_gpi3thkc", kGivenEnthalpy);
const Shape kFlash3TVKC = KeyFlash("YW55IF_gpi3tvkc", kGivenVapourFraction);
const Shape kFlash3P = PolymerFlash("YW55IF_gpipfl3", kGivenTP);
const Shape kFlash3PHP = PolymerFlash("YW55IF_gpip3ph", kGivenEnthalpy);
const Shape kFlash3PVP = PolymerFlash("YW55IF_gpip3pv", kGivenVapourFraction);
const Shape kFlash3TVP = PolymerFlash("YW55IF_gpip3tv", kGivenVapourFraction);

const Shape kKValues = Ratios("YW55IF_gpid0kx", {1});
const Shape kKValuesP = PolymerRatios("YW55IF_gpipkvl", {1});
const Shape kKValuesWater = Ratios("YW55IF_gpikvw", {0, 0});
const Shape kKValuesWaterP = PolymerRatios("YW55IF_gpipkvw", {0, 0});
const Shape kKllValues = Ratios("YW55IF_gpidkll", {1});
const Shape kKllValuesP = PolymerRatios("YW55IF_gpipkll", {1});
const Shape kKlwValues{"YW55IF_gpiklw", Meaning::kGeneric, false, {kReal, kReal, kVector}, {0}};
const Shape kKlwValuesP{
    "YW55IF_gpipklw", Meaning::kGeneric, false, {kReal, kReal, kVector, kReal, kVector, kReal}, {0}};
}  // namespace

STANDIN_ROUTINE14(YW55IF_gpi3fh, kFlash3)
STANDIN_ROUTINE14(YW55IF_gpi3ph, kFlash3PH)
STANDIN_ROUTINE14(YW55IF_gpi3pv, kFlash3PV)
STANDIN_ROUTINE14(YW55IF_gpi3th, kFlash3TH)
STANDIN_ROUTINE14(YW55IF_gpi3tv, kFlash3TV)
STANDIN_ROUTINE14(YW55IF_gpi3fhkc, kFlash3KC)
STANDIN_ROUTINE14(YW55IF_gpi3phkc, kFlash3PHKC)
STANDIN_ROUTINE14(YW55IF_gpi3pvkc, kFlash3PVKC)
STANDIN_ROUTINE14(YW55IF_gpi3thkc, kFlash3THKC)
STANDIN_ROUTINE14(YW55IF_gpi3tvkc, kFlash3TVKC)
STANDIN_ROUTINE14(YW55IF_gpipfl3, kFlash3P)
STANDIN_ROUTINE14(YW55IF_gpip3ph, kFlash3PHP)
STANDIN_ROUTINE14(YW55IF_gpip3pv, kFlash3PVP)
STANDIN_ROUTINE14(YW55IF_gpip3tv, kFlash3TVP)
STANDIN_ROUTINE14(YW55IF_gpid0kx, kKValues)
STANDIN_ROUTINE14(YW55IF_gpipkvl, kKValuesP)
STANDIN_ROUTINE14(YW55IF_gpikvw, kKValuesWater)
STANDIN_ROUTINE14(YW55IF_gpipkvw, kKValuesWaterP)
STANDIN_ROUTINE14(YW55IF_gpidkll, kKllValues)
STANDIN_ROUTINE14(YW55IF_gpipkll, kKllValuesP)
STANDIN_ROUTINE14(YW55IF_gpiklw, kKlwValues)
STANDIN_ROUTINE14(YW55IF_gpipklw, kKlwValuesP)
