// Component flows, the composition by basis with assays and blends, concentrations and fractions: "KZ_Eqn249" to "KZ_Eqn303", block 144.
#include "streams/material_stream.h"

template <class Walk>
void KZ_MATERIALSTREAM::ComponentSpecifications(Walk& w) {}

KZ_EQUATION_PART(KZ_MATERIALSTREAM, ComponentSpecifications)
