// What the two adapters to an outside simulator's streams share: one
// equation per quantity from the incoming port to the outgoing one, in the
// units of the outgoing side, and one per component that both sides carry.
#pragma once
#include "kz_model.h"
#include "types/equation_shapes.h"

// outgoing = factor * incoming, or offset + incoming: a factor of 1.0 or an
// offset of 0.0 is left out, and no conversion has both.
struct UnitConversion {
  expr::Real factor, offset;
};

// How a quantity passes from the outside simulator's SI units into the
// library's units, and back.
struct ExchangedQuantity {
  UnitConversion intoLibrary, intoSi;
};

// Molar flow (kmol/s, kmol/hr), temperature (K, C), pressure (Pa, bar),
// molar enthalpy (J/kmol, GJ/kmol) and molar volume (m3/kmol both), in the
// order of the adapters' blocks 1 to 5.
inline constexpr ExchangedQuantity kExchangedQuantities[] = {
    {{3600.0_r, 0.0_r}, {0.0002777777777777778_r, 0.0_r}},
    {{1.0_r, -273.15_r}, {1.0_r, 273.15_r}},
    {{1e-05_r, 0.0_r}, {100000.0_r, 0.0_r}},
    {{1e-09_r, 0.0_r}, {1e9_r, 0.0_r}},
    {{1.0_r, 0.0_r}, {1.0_r, 0.0_r}},
};
static_assert([] {
  for (const ExchangedQuantity& q : kExchangedQuantities)
    for (const UnitConversion& unit : {q.intoLibrary, q.intoSi})
      if (unit.factor.value != 1.0 && unit.offset.value != 0.0) return false;
  return true;
}());

// KZ_Eqn1 to KZ_Eqn5 in blocks 1 to 5, then KZ_Eqn6 in block 6 for each
// component of the incoming list that the outgoing list holds, in the
// incoming list's order.
template <class Walk, class From, class To>
void ExchangeEquations(Walk& w, From& from, To& to, UnitConversion ExchangedQuantity::*direction) {
  KZ_VarParam* const incoming[] = {&from.F, &from.T, &from.P, &from.H, &from.V};
  KZ_VarParam* const outgoing[] = {&to.F, &to.T, &to.P, &to.H, &to.V};
  for (int k = 0; k < 5; ++k) {
    const UnitConversion& unit = kExchangedQuantities[k].*direction;
    expr::Term in = *incoming[k], out = *outgoing[k];
    if (unit.factor.value != 1.0)
      w.Eq(k + 1, k + 1, unit.factor * in, out);
    else if (unit.offset.value != 0.0)
      w.Eq(k + 1, k + 1, unit.offset + in, out);
    else
      w.Eq(k + 1, k + 1, in, out);
  }
  w.ForS(Common(w, *from.ComponentList(), *to.ComponentList()),
         [&](KZ_StringSetIter& i) { Equal(w, 6, 6, from.Z(w.Val(i)), to.Z(w.Val(i))); });
}
