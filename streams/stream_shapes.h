// Equation shapes that recur in the streams' equations, over either walker:
// each states one statement in the block given, its terms in the order
// written.
#pragma once
#include "kz_value.h"
#include "kz_varparam.h"

namespace stream_shapes {

// The elements the sets share, read through `r`, in the order the first one
// holds them.
template <class Reader, class First, class... Rest>
KZ_SetValue Common(Reader& r, First& first, Rest&... rest) {
  KZ_SetValue common = r.Val(first);
  ((common *= r.Val(rest)), ...);
  return common;
}

// a = b.
template <class Walk>
void Equal(Walk& w, int block, int statement, KZ_VarParam& a, KZ_VarParam& b) {
  w.Eq(block, statement, [&] {
    w.Op(opMinus);
    w.Var(a);
    w.Var(b);
  });
}

// a = b * c.
template <class Walk>
void EqualsProduct(Walk& w, int block, int statement, KZ_VarParam& a, KZ_VarParam& b, KZ_VarParam& c) {
  w.Eq(block, statement, [&] {
    w.Op(opMinus);
    w.Var(a);
    w.Op(opTimes);
    w.Var(b);
    w.Var(c);
  });
}

// a * b = c.
template <class Walk>
void ProductEquals(Walk& w, int block, int statement, KZ_VarParam& a, KZ_VarParam& b, KZ_VarParam& c) {
  w.Eq(block, statement, [&] {
    w.Op(opMinus);
    w.Op(opTimes);
    w.Var(a);
    w.Var(b);
    w.Var(c);
  });
}

// 1.0 = volume * density: the density is the molar volume's reciprocal.
template <class Walk>
void Reciprocal(Walk& w, int block, int statement, KZ_VarParam& volume, KZ_VarParam& density) {
  w.Eq(block, statement, [&] {
    w.Op(opMinus);
    w.Real(1.0);
    w.Op(opTimes);
    w.Var(volume);
    w.Var(density);
  });
}

// x = 1, sent as -1.0 + x.
template <class Walk>
void IsOne(Walk& w, int block, int statement, KZ_VarParam& x) {
  w.Eq(block, statement, [&] {
    w.Op(opPlus);
    w.Real(-1.0);
    w.Var(x);
  });
}

}  // namespace stream_shapes
