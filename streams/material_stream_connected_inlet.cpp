// A connected inlet's flows, the reverse-flow outlet composition and slip: "KZ_Eqn304" to "KZ_Eqn340", block 144.
#include "streams/material_stream.h"

template <class Walk>
void KZ_MATERIALSTREAM::ConnectedInlet(Walk& w) {}

KZ_EQUATION_PART(KZ_MATERIALSTREAM, ConnectedInlet)
