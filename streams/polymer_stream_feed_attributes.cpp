// Will hold "KZ_Eqn214" to "KZ_Eqn262" (block 82): a feed's attributes from its polymer properties.
#include "streams/polymer_stream.h"

template <class Walk>
void KZ_POLYMERSTREAM::FeedAttributes(Walk& w) {}

KZ_EQUATION_PART(KZ_POLYMERSTREAM, FeedAttributes)
