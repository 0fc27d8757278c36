// The link to the stream sensor: "KZ_Eqn341", block 145.
#include "streams/material_stream.h"

template <class Walk>
void KZ_MATERIALSTREAM::SensorLink(Walk& w) {}

KZ_EQUATION_PART(KZ_MATERIALSTREAM, SensorLink)
