// The solid substreams and their component attributes: "KZ_Eqn342" to "KZ_Eqn373", block 146.
#include "streams/material_stream.h"

template <class Walk>
void KZ_MATERIALSTREAM::SolidEquations(Walk& w) {}

KZ_EQUATION_PART(KZ_MATERIALSTREAM, SolidEquations)
