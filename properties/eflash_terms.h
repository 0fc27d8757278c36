// What the electrolyte flashes' equations share (properties/eflash_equations.h):
// each form's numbers and call identifiers, the chemistry's data on a flash
// component, and the shapes of their terms.
#pragma once
#include <cstddef>

#include "properties/chemistry.h"
#include "properties/conventions.h"
#include "types/skipped_data.h"

// The identifiers of the vapour's property calls: enthalpy, entropy,
// density, molar weight.
struct EflashVapourCallIds {
  int enthalpy, entropy, density, molarWeight;
};

// What differs between the forms, in statement order.
struct EflashSites {
  // The unnamed statements: ZFACTOR = 1, the salt phase factor call, and
  // GEN = 0 without reactions.
  int factorIsOne, saltFactor, noGeneration;
  // Call identifiers; the bound form has no vapour-only entropy (0).
  EflashVapourCallIds vapourOnly;
  int liquidSaltMolarWeight, liquidEnthalpy, liquidEntropy, liquidDensity, liquidMolarWeight;
  EflashVapourCallIds vapour;
  int saltFactorCall, saltEnthalpy, saltEntropy, saltDensity, saltDensityStandard, saltMolarWeight, liquidFactorCall,
      vapourFactorCall, vle, vleMurphree, equilibrium, saltEquilibrium;
};

namespace eflash_detail {

// A flash component's type in the chemistry, "VLE" when it lists none.
template <class Walk>
const char* TypeOf(Walk& w, KZ_CHEMISTRY& chemistry, const char* component) {
  KZ_CTYPETYPE* type = FindElement(chemistry.CTYPE, component);
  return type ? w.Val(*type) : "VLE";
}

template <class Walk>
bool IsSalt(Walk& w, KZ_CHEMISTRY& chemistry, const char* component) {
  return TextIs(TypeOf(w, chemistry, component), "Salt");
}

// The salt reaction of a salt component (0 for none).
template <class Walk>
int SaltReactionOf(Walk& w, KZ_CHEMISTRY& chemistry, const char* component) {
  KZ_INTEGERPARAMETER* reaction = FindElement(chemistry.CSALT, component);
  return reaction ? w.Val(*reaction) : 0;
}

// A component's coefficient in reaction r, 0 when the chemistry has none.
template <class Walk>
double CoefficientOf(Walk& w, KZ_CHEMISTRY& chemistry, int r, const char* component) {
  KZ_REALPARAMETER* coefficient = FindElement(chemistry.STOIC, r, component);
  return coefficient ? w.Val(*coefficient) : 0.0;
}

// total - (t1 + t2 + ...), the terms added left to right; each argument
// states its tokens.
template <class Walk, class Total, class... Terms>
void LessTheSum(Walk& w, Total total, Terms... terms) {
  w.Op(opMinus);
  total();
  for (size_t k = 1; k < sizeof...(terms); ++k) w.Op(opPlus);
  (terms(), ...);
}

template <class Walk>
auto Leaf(Walk& w, KZ_VarParam& x) {
  return [&w, &x] { w.Var(x); };
}
// a * b, or a / b with opDivide.
template <class Walk>
auto Binary(Walk& w, EOp op, KZ_VarParam& a, KZ_VarParam& b) {
  return [&w, op, &a, &b] {
    w.Op(op);
    w.Var(a);
    w.Var(b);
  };
}
// The sum over the local salt reactions k of SF(k), or of SF(k) op value(k).
template <class M, class Walk>
auto SaltFractions(M& m, Walk& w) {
  return [&m, &w] { w.AggI(opSigma, w.Val(m.NSRXN), [&](KZ_IntegerSetIter& k) { w.Var(m.SF(w.Val(k))); }); };
}
template <class M, class Walk, class Array>
auto SaltShares(M& m, Walk& w, EOp op, Array& value) {
  return [&m, &w, op, &value] {
    w.AggI(opSigma, w.Val(m.NSRXN), [&](KZ_IntegerSetIter& k) {
      w.Op(op);
      w.Var(m.SF(w.Val(k)));
      w.Var(value(w.Val(k)));
    });
  };
}

}  // namespace eflash_detail
