// Equation shapes that types in every folder write alike, over either
// walker, each one statement (a number or a name) in the block given, its
// terms in the order written; and the elements that sets share.
//
//   Equal(w, 3, 12, a, b)             a = b
//   IsOne(w, 3, "Equilibrium5", x)    x = 1, sent as -1.0 + x
//   Common(r, first, rest...)         the elements the sets share
#pragma once
#include "kz_value.h"
#include "kz_varparam.h"

// The elements the sets share, read through `r`, in the order the first one
// holds them.
template <class Reader, class First, class... Rest>
KZ_SetValue Common(Reader& r, First& first, Rest&... rest) {
  KZ_SetValue common = r.Val(first);
  ((common *= r.Val(rest)), ...);
  return common;
}

template <class Walk, class Name>
void Equal(Walk& w, int block, Name name, KZ_VarParam& a, KZ_VarParam& b) {
  w.Eq(block, name, [&] {
    w.Op(opMinus);
    w.Var(a);
    w.Var(b);
  });
}

template <class Walk, class Name>
void IsOne(Walk& w, int block, Name name, KZ_VarParam& x) {
  w.Eq(block, name, [&] {
    w.Op(opPlus);
    w.Real(-1.0);
    w.Var(x);
  });
}
