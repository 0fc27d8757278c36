// Stand-in "qtr" routines of the activity and fugacity coefficient, log-ratio,
// surface-tension, vapour-pressure, property-parameter, viscosity,
// thermal-conductivity and diffusion-coefficient procedures: the generic
// function over each routine's argument shape.
#include "standin_core.h"

namespace {
using standin::Argument;
using standin::Meaning;
using standin::Shape;
// An integer is read as 4 bytes, but each argument still starts on an 8-byte word of the buffer.
constexpr Argument kInteger{2, 0}, kText{5, 0}, kTexts{5, 1}, kReal{4, 0}, kVector{4, 1};

// Temperature, pressure and one value per component.
const std::vector<Argument> kPhase{kReal, kReal, kVector};
// The same, then the polymer's zeroth moment, segment flows and second moment.
const std::vector<Argument> kPolymer{kReal, kReal, kVector, kReal, kVector, kReal};
// A parameter's name and its element number.
const std::vector<Argument> kParameter{kText, kInteger};

// The shape keeps the symbol as a pointer, so pass a literal or another string that outlives it.
// The output list is taken by value and moved on, which lets callers write it in braces.
Shape Generic(const char* symbol, const std::vector<Argument>& inputs, std::vector<int> outputDims) {
  return {symbol, Meaning::kGeneric, false, inputs, std::move(outputDims)};
}

const Shape kActivity = Generic("YW55IF_gpilax", kPhase, {1});
// A vector comes first here, so the two scalars follow it in the flattened inputs. With vectors
// and texts of three, the elements are 3 + 1 + 1 + 3 + 3 = 11.
const Shape kActivityInit = Generic("YW55IF_gpiluaxini", {kVector, kReal, kReal, kVector, kTexts}, {0});
// The texts enter the sum as zeros, so changing a name changes the log but not the result.
const Shape kActivityUnsymmetric = Generic("YW55IF_gpiluax", {kReal, kReal, kVector, kTexts}, {1});
// The three phases share one shape, so equal arguments give equal values under unchanged settings.
// The symbol in the log tells the calls apart.
const Shape kFugacityLiq = Generic("YW55IF_gpidlfu", kPhase, {1});
const Shape kFugacityVap = Generic("YW55IF_gpidvfu", kPhase, {1});
const Shape kFugacitySol = Generic("YW55IF_gpisfu", kPhase, {1});
const Shape kFugacityPolymerLiq = Generic("YW55IF_gpipful", kPolymer, {1});
const Shape kFugacityPolymerVap = Generic("YW55IF_gpipfuv", kPolymer, {1});
// Two scalar outputs use indices 0 and 1 of the generic function and take no output extents.
const Shape kLogRatioLiq = Generic("YW55IF_gpiplrl", kPolymer, {0, 0});
const Shape kLogRatioVap = Generic("YW55IF_gpiplrv", kPolymer, {0, 0});
const Shape kSurfaceTension = Generic("YW55IF_gpidltx", kPhase, {0});
// Each vector brings its own extent, so the two compositions are sized separately.
const Shape kSurfaceTensionY = Generic("YW55IF_gpiltxy", {kReal, kReal, kVector, kVector}, {0});
// There is no pressure, so the composition starts at flattened element 1 instead of 2.
const Shape kVapourPressure = Generic("YW55IF_gpi0px", {kReal, kVector}, {0});
const Shape kVapourPressure3 = Generic("YW55IF_gpi3px", {kReal, kVector}, {0});
const Shape kVapourPressureW = Generic("YW55IF_gpiwpx", {kReal, kVector}, {0});
// The output length comes from the caller's output extent, as the single scalar input gives no
// component count.
const Shape kVapourPressures = Generic("YW55IF_gpizp0", {kReal}, {1});
// The flattened inputs are 0.0 for the name and the element number as a double, so only the number
// affects the values.
const Shape kParam = Generic("YW55IF_gpipp", kParameter, {1});
// Two extents multiply into one run of elements: 2 by 3 gives 6 outputs.
const Shape kParamT = Generic("YW55IF_gpippt", kParameter, {2});
const Shape kParamBin = Generic("YW55IF_gpipb", kParameter, {2});
// Three extents are read: 2 by 2 by 3 gives 12 outputs.
const Shape kParamBinT = Generic("YW55IF_gpipbt", kParameter, {3});
const Shape kViscosityLiq = Generic("YW55IF_gpidlvx", kPhase, {0});
const Shape kViscosityVap = Generic("YW55IF_gpidvvx", kPhase, {0});
const Shape kViscosityPolymer = Generic("YW55IF_gpipvisc", kPolymer, {0});
const Shape kConductivityLiq = Generic("YW55IF_gpidlkx", kPhase, {0});
const Shape kConductivityVap = Generic("YW55IF_gpidvkx", kPhase, {0});
// The symbol is in capitals, unlike its neighbours, and is logged exactly as spelt.
const Shape kConductivityPolymer = Generic("YW55IF_GPIPLKX", kPolymer, {0});
const Shape kDiffusivityLiq = Generic("YW55IF_gpidldc", kPhase, {1});
const Shape kDiffusivityVap = Generic("YW55IF_gpidvdc", kPhase, {1});
// The output has one value per pair of components. Three components give 9 outputs from 5 inputs,
// so the full derivative matrix has 45 entries.
const Shape kBinaryDiffusivityLiq = Generic("YW55IF_gpDiffus_bin_liq", kPhase, {2});
const Shape kBinaryDiffusivityVap = Generic("YW55IF_gpDiffus_bin_vap", kPhase, {2});
}  // namespace

STANDIN_ROUTINE14(YW55IF_gpilax, kActivity)
STANDIN_ROUTINE14(YW55IF_gpiluaxini, kActivityInit)
STANDIN_ROUTINE14(YW55IF_gpiluax, kActivityUnsymmetric)
STANDIN_ROUTINE14(YW55IF_gpidlfu, kFugacityLiq)
STANDIN_ROUTINE14(YW55IF_gpidvfu, kFugacityVap)
STANDIN_ROUTINE14(YW55IF_gpisfu, kFugacitySol)
STANDIN_ROUTINE14(YW55IF_gpipful, kFugacityPolymerLiq)
STANDIN_ROUTINE14(YW55IF_gpipfuv, kFugacityPolymerVap)
STANDIN_ROUTINE14(YW55IF_gpiplrl, kLogRatioLiq)
STANDIN_ROUTINE14(YW55IF_gpiplrv, kLogRatioVap)
STANDIN_ROUTINE14(YW55IF_gpidltx, kSurfaceTension)
STANDIN_ROUTINE14(YW55IF_gpiltxy, kSurfaceTensionY)
STANDIN_ROUTINE14(YW55IF_gpi0px, kVapourPressure)
STANDIN_ROUTINE14(YW55IF_gpi3px, kVapourPressure3)
STANDIN_ROUTINE14(YW55IF_gpiwpx, kVapourPressureW)
STANDIN_ROUTINE14(YW55IF_gpizp0, kVapourPressures)
STANDIN_ROUTINE14(YW55IF_gpipp, kParam)
STANDIN_ROUTINE14(YW55IF_gpippt, kParamT)
STANDIN_ROUTINE14(YW55IF_gpipb, kParamBin)
STANDIN_ROUTINE14(YW55IF_gpipbt, kParamBinT)
STANDIN_ROUTINE14(YW55IF_gpidlvx, kViscosityLiq)
STANDIN_ROUTINE14(YW55IF_gpidvvx, kViscosityVap)
STANDIN_ROUTINE14(YW55IF_gpipvisc, kViscosityPolymer)
STANDIN_ROUTINE14(YW55IF_gpidlkx, kConductivityLiq)
STANDIN_ROUTINE14(YW55IF_gpidvkx, kConductivityVap)
STANDIN_ROUTINE14(YW55IF_GPIPLKX, kConductivityPolymer)
STANDIN_ROUTINE14(YW55IF_gpidldc, kDiffusivityLiq)
STANDIN_ROUTINE14(YW55IF_gpidvdc, kDiffusivityVap)
STANDIN_ROUTINE14(YW55IF_gpDiffus_bin_liq, kBinaryDiffusivityLiq)
STANDIN_ROUTINE14(YW55IF_gpDiffus_bin_vap, kBinaryDiffusivityVap)
