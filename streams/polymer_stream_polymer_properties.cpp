// Will hold "KZ_Eqn319" to "KZ_Eqn404" (block 82): the properties per unit polymer flow.
#include "streams/polymer_stream.h"

template <class Walk>
void KZ_POLYMERSTREAM::PolymerProperties(Walk& w) {}

KZ_EQUATION_PART(KZ_POLYMERSTREAM, PolymerProperties)
