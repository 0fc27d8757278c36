// The links to the phase sub-model: "KZ_Eqn1" to "KZ_Eqn69", blocks 1 to 69.
#include "streams/polymer_stream.h"

template <class Walk>
void KZ_POLYMERSTREAM::SubModelLinks(Walk& w) {}

KZ_EQUATION_PART(KZ_POLYMERSTREAM, SubModelLinks)
