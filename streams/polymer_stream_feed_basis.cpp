// A feed's flow and composition bases: "KZ_Eqn102" to "KZ_Eqn163", block 79.
#include "streams/polymer_stream.h"

template <class Walk>
void KZ_POLYMERSTREAM::FeedBasis(Walk& w) {}

KZ_EQUATION_PART(KZ_POLYMERSTREAM, FeedBasis)
