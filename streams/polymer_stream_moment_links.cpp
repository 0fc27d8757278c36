// Will hold "KZ_Eqn405" to "KZ_Eqn433" (block 83): the mass-based moments and their links.
#include "streams/polymer_stream.h"

template <class Walk>
void KZ_POLYMERSTREAM::MomentLinks(Walk& w) {}

KZ_EQUATION_PART(KZ_POLYMERSTREAM, MomentLinks)
