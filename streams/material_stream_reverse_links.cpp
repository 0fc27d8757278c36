// The links of the reverse-flow property sub-models: "KZ_Eqn102" to "KZ_Eqn143", statement k in block k.
#include "streams/material_stream.h"

template <class Walk>
void KZ_MATERIALSTREAM::ReverseLinks(Walk& w) {}

KZ_EQUATION_PART(KZ_MATERIALSTREAM, ReverseLinks)
