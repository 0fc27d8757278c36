// Inlet to outlet, normal, torn, cut or reversed: "KZ_Eqn153" to "KZ_Eqn187", block 144.
#include "streams/material_stream.h"

template <class Walk>
void KZ_MATERIALSTREAM::PassThrough(Walk& w) {}

KZ_EQUATION_PART(KZ_MATERIALSTREAM, PassThrough)
