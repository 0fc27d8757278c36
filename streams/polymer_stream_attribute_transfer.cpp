// Will hold "KZ_Eqn179" to "KZ_Eqn213" (block 82): the attributes carried through the stream.
#include "streams/polymer_stream.h"

template <class Walk>
void KZ_POLYMERSTREAM::AttributeTransfer(Walk& w) {}

KZ_EQUATION_PART(KZ_POLYMERSTREAM, AttributeTransfer)
