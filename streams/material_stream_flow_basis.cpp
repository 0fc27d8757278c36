// The total flow on its basis, and the densities: "KZ_Eqn206" to "KZ_Eqn248", block 144.
#include "streams/material_stream.h"

template <class Walk>
void KZ_MATERIALSTREAM::FlowBasis(Walk& w) {}

KZ_EQUATION_PART(KZ_MATERIALSTREAM, FlowBasis)
