// The liquid-water equilibrium on its holder's state: T, P, the liquids'
// compositions X1, X2, fractions LF1, LF2 and enthalpies HL1, HL2 are
// references to the holder's objects, on which its equations, calls and
// assignments act.
#pragma once
#include "properties/liquid_water.h"

#define KZ_PROPS_LWE_EXT_MEMBERS(M) KZ_PROPS_LWE_MEMBERS(KZ_BOUND_FORM(M))

KZ_FORM(PROPS_LWE_EXT, LIQUID_WATER, LiquidWaterForm::kBound)
