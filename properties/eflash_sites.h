// What the electrolyte flashes' equations share (properties/eflash_equations.h):
// each form's numbers and call identifiers, and the chemistry's data on a
// flash component.
#pragma once
#include "properties/call_sites.h"
#include "properties/chemistry.h"
#include "properties/conventions.h"
#include "properties/eflash.h"
#include "types/skipped_data.h"

// The procedure calls in statement order: the vapour's properties of a
// vapour-only flash, then the liquid's, the vapour's, the salts' and the
// equilibria of a vapour-liquid one.
enum class EflashCall {
  kVapourOnlyEnthalpy,
  kVapourOnlyEntropy,
  kVapourOnlyDensity,
  kVapourOnlyMolarWeight,
  kLiquidSaltMolarWeight,
  kLiquidEnthalpy,
  kLiquidEntropy,
  kLiquidDensity,
  kLiquidMolarWeight,
  kVapourEnthalpy,
  kVapourEntropy,
  kVapourDensity,
  kVapourMolarWeight,
  kSaltFactorCall,
  kSaltEnthalpy,
  kSaltEntropy,
  kSaltDensity,
  kSaltDensityStandard,
  kSaltMolarWeight,
  kLiquidFactorCall,
  kVapourFactorCall,
  kVle,
  kVleMurphree,
  kEquilibrium,
  kSaltEquilibrium,
  kCount
};

// Each call's identifier in the plain and the external-bound form; the bound
// form has no vapour-only entropy.
inline constexpr CallRow<EflashCall, EflashForm> kEflashCallRows[] = {
    {EflashCall::kVapourOnlyEnthalpy, {89299176, 89156376}},
    {EflashCall::kVapourOnlyEntropy, {89300024, 0}},
    {EflashCall::kVapourOnlyDensity, {89300744, 89157072}},
    {EflashCall::kVapourOnlyMolarWeight, {89301240, 89157568}},
    {EflashCall::kLiquidSaltMolarWeight, {89307056, 89163392}},
    {EflashCall::kLiquidEnthalpy, {89309808, 89166152}},
    {EflashCall::kLiquidEntropy, {89310632, 89166976}},
    {EflashCall::kLiquidDensity, {89311424, 89167768}},
    {EflashCall::kLiquidMolarWeight, {89312376, 89168720}},
    {EflashCall::kVapourEnthalpy, {89313200, 89169544}},
    {EflashCall::kVapourEntropy, {89314048, 89170400}},
    {EflashCall::kVapourDensity, {89314768, 89171120}},
    {EflashCall::kVapourMolarWeight, {89315264, 89171616}},
    {EflashCall::kSaltFactorCall, {89316320, 89172672}},
    {EflashCall::kSaltEnthalpy, {89319104, 89175456}},
    {EflashCall::kSaltEntropy, {89319944, 89176296}},
    {EflashCall::kSaltDensity, {89320800, 89177152}},
    {EflashCall::kSaltDensityStandard, {89321592, 89177944}},
    {EflashCall::kSaltMolarWeight, {89322472, 89178824}},
    {EflashCall::kLiquidFactorCall, {89324792, 89181144}},
    {EflashCall::kVapourFactorCall, {89325392, 89181744}},
    {EflashCall::kVle, {89329128, 89185472}},
    {EflashCall::kVleMurphree, {89330264, 89186600}},
    {EflashCall::kEquilibrium, {89332224, 89188560}},
    {EflashCall::kSaltEquilibrium, {89334600, 89190936}},
};
inline constexpr CallSites<EflashCall, EflashForm> kEflashCalls(kEflashCallRows);

// The vapour's property calls: enthalpy, entropy, density, molar weight.
struct EflashVapourCalls {
  EflashCall enthalpy, entropy, density, molarWeight;
};
inline constexpr EflashVapourCalls kVapourOnlyCalls{EflashCall::kVapourOnlyEnthalpy, EflashCall::kVapourOnlyEntropy,
                                                    EflashCall::kVapourOnlyDensity, EflashCall::kVapourOnlyMolarWeight};
inline constexpr EflashVapourCalls kVapourCalls{EflashCall::kVapourEnthalpy, EflashCall::kVapourEntropy,
                                                EflashCall::kVapourDensity, EflashCall::kVapourMolarWeight};

// What differs between the forms: the unnamed statements ZFACTOR = 1, the
// salt phase factor call and GEN = 0 without reactions, and the form's column
// of call identifiers.
struct EflashSites {
  int factorIsOne, saltFactor, noGeneration;
  CallColumn<EflashCall> calls;
};

namespace eflash_detail {

// A flash component's type in the chemistry, "VLE" when it lists none.
template <class Walk>
const char* TypeOf(Walk& w, KZ_CHEMISTRY& chemistry, const char* component) {
  KZ_CTYPETYPE* type = Element(chemistry.CTYPE, component);
  return type ? w.Val(*type) : "VLE";
}

template <class Walk>
bool IsSalt(Walk& w, KZ_CHEMISTRY& chemistry, const char* component) {
  return TextIs(TypeOf(w, chemistry, component), "Salt");
}

// The salt reaction of a salt component (0 for none).
template <class Walk>
int SaltReactionOf(Walk& w, KZ_CHEMISTRY& chemistry, const char* component) {
  KZ_INTEGERPARAMETER* reaction = Element(chemistry.CSALT, component);
  return reaction ? w.Val(*reaction) : 0;
}

// A component's coefficient in reaction r, 0 when the chemistry has none.
template <class Walk>
double CoefficientOf(Walk& w, KZ_CHEMISTRY& chemistry, int r, const char* component) {
  KZ_REALPARAMETER* coefficient = Element(chemistry.STOIC, r, component);
  return coefficient ? w.Val(*coefficient) : 0.0;
}

}  // namespace eflash_detail
