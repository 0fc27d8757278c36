// The outlet from the inlet without a mixed substream: "KZ_Eqn144" to "KZ_Eqn152", block 144.
#include "streams/material_stream.h"

template <class Walk>
void KZ_MATERIALSTREAM::NoMixedSubstream(Walk& w) {}

KZ_EQUATION_PART(KZ_MATERIALSTREAM, NoMixedSubstream)
