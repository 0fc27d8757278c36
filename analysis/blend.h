// A named petroleum blend of a stream: its given mole composition on a mass
// and a standard-liquid-volume basis (analysis/named_composition.h).
#pragma once
#include "analysis/named_composition.h"

#define KZ_BLEND_MEMBERS(M) KZ_NAMED_COMPOSITION_MEMBERS(M)

KZ_FORM(BLEND, NAMED_COMPOSITION)
