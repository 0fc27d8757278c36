// The user's pressure unit of a partial-pressure basis. Partial pressures are
// held in N/sqm; a rate expression receives them as (p - offset) / scale in
// the user's unit, scale being the N/sqm in one unit and offset the gauge
// offset in N/sqm (100000, one bar, for every gauge unit). The reaction
// parameter union and the generalised LHHW class record assign both factors
// from the same table of sixteen units, each with its own first ordinal.
#pragma once
#include "types/assigner.h"

// Fixes `scale` and `offset` at 1 and 0 (ordinals first to first + 3), then,
// when `basis` is "Partial pressure", assigns `scale` (and for a gauge unit
// then `offset`) from the first unit of the table that `unit` names, ignoring
// case. The units take one ordinal each from first + 4 on, a gauge unit two.
// Any other basis, or a unit that matches none, leaves 1 and 0.
void AssignPressureConversion(Assigner& a, int first, const char* basis, const char* unit, KZ_REALVARIABLE& scale,
                              KZ_REALVARIABLE& offset);
