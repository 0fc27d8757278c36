// The conversions at a connected inlet: "KZ_Eqn164" to "KZ_Eqn175", block 80.
#include "streams/polymer_stream.h"

template <class Walk>
void KZ_POLYMERSTREAM::ConnectedInlet(Walk& w) {}

KZ_EQUATION_PART(KZ_POLYMERSTREAM, ConnectedInlet)
