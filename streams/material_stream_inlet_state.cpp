// The stream's state from the inlet: "KZ_Eqn188" to "KZ_Eqn205", block 144.
#include "streams/material_stream.h"

template <class Walk>
void KZ_MATERIALSTREAM::InletState(Walk& w) {}

KZ_EQUATION_PART(KZ_MATERIALSTREAM, InletState)
