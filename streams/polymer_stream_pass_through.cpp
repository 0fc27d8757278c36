// Inlet to outlet, the outlet state and the molar weights: "KZ_Eqn70" to "KZ_Eqn101", blocks 70 to 78.
#include "streams/polymer_stream.h"

template <class Walk>
void KZ_POLYMERSTREAM::PassThrough(Walk& w) {}

KZ_EQUATION_PART(KZ_POLYMERSTREAM, PassThrough)
