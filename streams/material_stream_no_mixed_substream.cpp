// The outlet from the inlet without a mixed substream: "KZ_Eqn144" to
// "KZ_Eqn152", block 144. The outlet's pressure is also the stream's, and
// its SLIP is 1.
#include "streams/material_stream_body.h"

using stream_shapes::OutletAsInlet;

template <class Walk>
void KZ_MATERIALSTREAM::NoMixedSubstream(Walk& w) {
  OutletAsInlet(w, *this, kBodyBlock, 144, true);
  IsOne(w, kBodyBlock, 152, OUT_P.SLIP);
}

KZ_EQUATION_PART(KZ_MATERIALSTREAM, NoMixedSubstream)
