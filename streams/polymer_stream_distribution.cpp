// The distribution points: "KZ_Eqn176" to "KZ_Eqn178", block 81.
#include "streams/polymer_stream.h"

template <class Walk>
void KZ_POLYMERSTREAM::DistributionEquations(Walk& w) {}

KZ_EQUATION_PART(KZ_POLYMERSTREAM, DistributionEquations)
