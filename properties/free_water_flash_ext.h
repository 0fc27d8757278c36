// The free-water flash on its holder's state: EFFTYPE, T, P, the phase
// compositions X1, X2, Y, fractions LF1, LF2, VF and enthalpies HL1, HL2, HV,
// RHOV and MWV are references to the holder's objects, on which its
// equations, calls and bounds act. It has no polymer part.
#pragma once
#include "properties/free_water_flash.h"

#define KZ_PROPS_FLASH2W_EXT_MEMBERS(M) KZ_FLASH2W_SPLIT(KZ_BOUND_FORM(M))

KZ_FORM(PROPS_FLASH2W_EXT, FREE_WATER_FLASH, FreeWaterForm::kBound)
