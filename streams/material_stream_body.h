// What the statements of the material stream's main block (block 144)
// share: the shapes of their simplest equations, the components that sets
// have in common, the outlet taken over from the inlet, and the test that
// holds a feed's specification statements.
#pragma once
#include "streams/material_stream.h"

// "KZ_Eqn<k>": a = b.
template <class Walk>
void BodyEquation(Walk& w, int k, KZ_VarParam& a, KZ_VarParam& b) {
  w.Eq(KZ_MATERIALSTREAM::kBodyBlock, k, [&] {
    w.Op(opMinus);
    w.Var(a);
    w.Var(b);
  });
}

// "KZ_Eqn<k>": x = value, stated as (-value) + x.
template <class Walk>
void BodyFixed(Walk& w, int k, KZ_VarParam& x, double value) {
  w.Eq(KZ_MATERIALSTREAM::kBodyBlock, k, [&] {
    w.Op(opPlus);
    w.Real(-value);
    w.Var(x);
  });
}

// "KZ_Eqn<k>": a = b * c.
template <class Walk>
void BodyProduct(Walk& w, int k, KZ_VarParam& a, KZ_VarParam& b, KZ_VarParam& c) {
  w.Eq(KZ_MATERIALSTREAM::kBodyBlock, k, [&] {
    w.Op(opMinus);
    w.Var(a);
    w.Op(opTimes);
    w.Var(b);
    w.Var(c);
  });
}

// A copy of the first set intersected with each further one in order, read
// through the reader; the first set's order is kept.
template <class Reader, class First, class... Further>
KZ_SetValue Intersection(Reader& r, First& first, Further&... further) {
  KZ_SetValue common = r.Val(first);
  ((common *= r.Val(further)), ...);
  return common;
}

// The stream states its feed's specifications: its inlet is free, or the
// stream is cut (tested in that order).
template <class Reader>
bool SpecifiesFeed(KZ_MATERIALSTREAM& s, Reader& r) {
  return LogicalNot(r.Val(s.IN_F.CONNECTED())) || TextIs(r.Val(s.PASSTHROUGH), "Cut");
}

// The outlet equals the inlet, from statement `first` on: AV, F, T, P, Z
// over the components both ports hold, H, V; with `ownPressure` the
// outlet's P also equals the stream's, right after the inlet's.
template <class Walk>
void OutletAsInlet(Walk& w, KZ_MATERIALSTREAM& s, int first, bool ownPressure) {
  KZ_VEPORT& in = s.IN_F;
  KZ_VEPORT& out = s.OUT_P;
  int k = first;
  BodyEquation(w, k++, out.AV, in.AV);
  BodyEquation(w, k++, out.F, in.F);
  BodyEquation(w, k++, out.T, in.T);
  BodyEquation(w, k++, out.P, in.P);
  if (ownPressure) BodyEquation(w, k++, out.P, s.P);
  w.ForS(Intersection(w, *out.ComponentList(), *in.ComponentList()),
         [&](KZ_StringSetIter& i) { BodyEquation(w, k, out.Z(w.Val(i)), in.Z(w.Val(i))); });
  ++k;
  BodyEquation(w, k++, out.H, in.H);
  BodyEquation(w, k, out.V, in.V);
}
