// What the statements of the material stream's main block (block 144)
// share besides the streams' equation shapes (streams/stream_shapes.h): the
// tests that hold a feed's specification statements and its
// standard-liquid-volume statements, the specified feed on true components,
// and the shapes of mass fractions and normalised fractions.
#pragma once
#include "procedures/declarations.h"
#include "streams/material_stream.h"
#include "streams/stream_shapes.h"

namespace material_stream {

// The stream states its feed's specifications: its inlet is free, or the
// stream is cut (tested in that order).
template <class Reader>
bool SpecifiesFeed(KZ_MATERIALSTREAM& s, Reader& r) {
  return LogicalNot(r.Val(s.IN_F.CONNECTED())) || TextIs(r.Val(s.PASSTHROUGH), "Cut");
}

// The flows and fractions on the standard-liquid-volume basis are wanted.
template <class Reader>
bool OnStdVolumeBasis(KZ_MATERIALSTREAM& s, Reader& r) {
  return TextIs(r.Val(s.FLOWBASIS), "StdVol") ||
         ValueContains(r.Val(s.COMPBASIS), KZ_StrSetValue("StdVol-Flow\"StdVol-Frac\""));
}

// The specified feed on true components, statements k to k + 2:
//   FR = F_T * (1 - SIGMA(j in ComponentList: GEN(j)))
//   for i in (ComponentList * the port's list) * ComponentList:
//     FR * ZR_N(i) = F_T * (z(i) - GEN(i)), z the port's mole fractions
//   MW_A from ZR_N, the call `callId`.
template <class Walk, class Fractions>
void TrueFeed(Walk& w, KZ_MATERIALSTREAM& s, int k, KZ_COMPONENTLISTNAME& port, Fractions& z, int callId) {
  constexpr int block = KZ_MATERIALSTREAM::kBodyBlock;
  KZ_COMPONENTLISTNAME& list = *s.ComponentList();
  w.Eq(block, k, s.FR, s.F_T * (1.0_r - Sum(w.Val(list), s.GEN)));
  w.ForS(Common(w, list, port, list), [&](KZ_StringSetIter& i) {
    const char* c = w.Val(i);
    w.Eq(block, k + 1, s.FR * s.ZR_N(c), s.F_T * (z(c) - s.GEN(c)));
  });
  w.Call(Decl<KZProc_PMOLWEIGHT>, block, k + 2, callId, 0, &list, Over(s.ZR_N, list), s.MW_A);
}

// Statement k for i in `set`: the mass fraction from mole fractions z,
//   mass(i) * SIGMA(j in ComponentList: MWC(j) * z(j)) = SIGMA(j in ComponentList: z(j)) * z(i) * MWC(i)
template <class Walk, class Mass, class Mole>
void MassFractions(Walk& w, KZ_MATERIALSTREAM& s, int k, const YWValue& set, Mass& mass, Mole& z) {
  KZ_COMPONENTLISTNAME& list = *s.ComponentList();
  w.ForS(set, [&](KZ_StringSetIter& i) {
    const char* c = w.Val(i);
    w.Eq(KZ_MATERIALSTREAM::kBodyBlock, k, mass(c) * Sum(w.Val(list), [&](const char* j) { return s.MWC(j) * z(j); }),
         Sum(w.Val(list), z) * z(c) * s.MWC(c));
  });
}

// Statement k for i in `set`: mole fractions z normalised from v,
//   z(i) * SIGMA(j in `over`: v(j)) = v(i)
// with `floored` the sum no less than 0.01: max(SIGMA(...), 0.01).
template <class Walk, class Mole, class Value>
void Normalised(Walk& w, int k, const YWValue& set, Mole& z, const YWValue& over, Value& v, bool floored) {
  w.ForS(set, [&](KZ_StringSetIter& i) {
    const char* c = w.Val(i);
    auto total = Sum(over, v);
    if (floored)
      w.Eq(KZ_MATERIALSTREAM::kBodyBlock, k, z(c) * Max(total, 0.01_r), v(c));
    else
      w.Eq(KZ_MATERIALSTREAM::kBodyBlock, k, z(c) * total, v(c));
  });
}

}  // namespace material_stream
