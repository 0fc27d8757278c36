// What an assay and a blend share, written once over the type M: each holds
// the given mole composition ZN of one named petroleum assay or blend of its
// stream and states it on a mass basis (ZMN) and, when the stream works on
// standard liquid volume, on a standard-liquid-volume basis (ZVLSTDN). The
// holding stream links the externals to its own members of those names.
#pragma once
#include "frame/arrays.h"
#include "frame/external.h"
#include "frame/value_helpers.h"
#include "pellicon.h"
#include "types/equation_shapes.h"
#include "types/form.h"
#include "types/variable_types.h"

#define KZ_NAMED_COMPOSITION_MEMBERS(M)                   \
  M(COMPBASIS, KZ_External<KZ_STRINGPARAMETER>)           \
  M(FLOWBASIS, KZ_External<KZ_STRINGPARAMETER>)           \
  M(MWC, KZ_External<KZ_ARRAY_S<KZ_MOLWEIGHT>>)           \
  M(VLSTDC, KZ_External<KZ_ARRAY_S<KZ_VOL_MOL_LIQ>>)      \
  M(ZN, KZ_ARRAY_S<KZ_MOLEFRACTION>, KZ_DIM(Components))  \
  M(ZMN, KZ_ARRAY_S<KZ_MASSFRACTION>, KZ_DIM(Components)) \
  M(ZVLSTDN, KZ_ARRAY_S<KZ_FRACTION>, KZ_DIM(Components))

// The mole composition must be given; it starts at zero.
template <class M>
void NamedCompositionStatements(M& m, Assigner& a) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  KZ_StringSetIter start(a.Val(list));
  while (start.Next()) a.Set(1, m.ZN(a.Val(start)), 0.0);
  KZ_StringSetIter spec(a.Val(list));
  while (spec.Next()) a.Spec(2, m.ZN(a.Val(spec)), 4);
}

// Per component i, in `block` as statement `statement`, the basis fraction
// F(i) of the property V: F(i) * SUM(V(j) * ZN(j)) = SUM(ZN(j)) * ZN(i) * V(i),
// each product of the first sum in the order `pair` writes it.
template <class Walk, class M, class Fraction, class Pair, class Property>
void BasisFractions(Walk& w, M& m, int block, int statement, Fraction& fraction, Pair pair, Property& property) {
  using expr::Sum;
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  auto&& v = Ref(property);
  w.ForS(w.Val(list), [&](KZ_StringSetIter& i) {
    const char* c = w.Val(i);
    w.Eq(block, statement, fraction(c) * Sum(w.Val(list), pair), Sum(w.Val(list), m.ZN) * m.ZN(c) * v(c));
  });
}

template <class M, class Walk>
void NamedCompositionEquations(M& m, Walk& w) {
  BasisFractions(
      w, m, 1, 1, m.ZMN, [&](const char* j) { return Ref(m.MWC)(j) * m.ZN(j); }, m.MWC);
  if (TextIs(w.Val(m.FLOWBASIS), "StdVol") ||
      ValueContains(w.Val(m.COMPBASIS), KZ_StrSetValue("StdVol-Flow\"StdVol-Frac\"")))
    BasisFractions(
        w, m, 2, 2, m.ZVLSTDN, [&](const char* j) { return m.ZN(j) * Ref(m.VLSTDC)(j); }, m.VLSTDC);
}

// Each form's operations (types/form.h).
#define KZ_NAMED_COMPOSITION_OPERATIONS(A, E, Self) \
  A(Self, Statements, NamedCompositionStatements) E(Self, NamedCompositionEquations)
