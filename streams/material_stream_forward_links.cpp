// The links of the forward property sub-models: "KZ_Eqn1" to "KZ_Eqn101", statement k in block k.
#include "streams/material_stream.h"

template <class Walk>
void KZ_MATERIALSTREAM::ForwardLinks(Walk& w) {}

KZ_EQUATION_PART(KZ_MATERIALSTREAM, ForwardLinks)
