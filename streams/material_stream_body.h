// What the statements of the material stream's main block (block 144)
// share besides the streams' equation shapes (streams/stream_shapes.h): the
// test that holds a feed's specification statements, and the outlet taken
// over from the inlet.
#pragma once
#include "streams/material_stream.h"
#include "streams/stream_shapes.h"

namespace material_stream {

using stream_shapes::Common;
using stream_shapes::Equal;

// The stream states its feed's specifications: its inlet is free, or the
// stream is cut (tested in that order).
template <class Reader>
bool SpecifiesFeed(KZ_MATERIALSTREAM& s, Reader& r) {
  return LogicalNot(r.Val(s.IN_F.CONNECTED())) || TextIs(r.Val(s.PASSTHROUGH), "Cut");
}

// The outlet equals the inlet, from statement `first` on: AV, F, T, P, Z
// over the components both ports hold (the outlet's order), H, V; with
// `ownPressure` the outlet's P also equals the stream's, right after the
// inlet's.
template <class Walk>
void OutletAsInlet(Walk& w, KZ_MATERIALSTREAM& s, int first, bool ownPressure) {
  constexpr int block = KZ_MATERIALSTREAM::kBodyBlock;
  KZ_VEPORT& in = s.IN_F;
  KZ_VEPORT& out = s.OUT_P;
  int k = first;
  Equal(w, block, k++, out.AV, in.AV);
  Equal(w, block, k++, out.F, in.F);
  Equal(w, block, k++, out.T, in.T);
  Equal(w, block, k++, out.P, in.P);
  if (ownPressure) Equal(w, block, k++, out.P, s.P);
  w.ForS(Common(w, *out.ComponentList(), *in.ComponentList()),
         [&](KZ_StringSetIter& i) { Equal(w, block, k, out.Z(w.Val(i)), in.Z(w.Val(i))); });
  ++k;
  Equal(w, block, k++, out.H, in.H);
  Equal(w, block, k, out.V, in.V);
}

}  // namespace material_stream
