// Will hold "KZ_Eqn263" to "KZ_Eqn318" (block 82): the derived attributes of a connected inlet.
#include "streams/polymer_stream.h"

template <class Walk>
void KZ_POLYMERSTREAM::DerivedAttributes(Walk& w) {}

KZ_EQUATION_PART(KZ_POLYMERSTREAM, DerivedAttributes)
