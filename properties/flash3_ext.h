// The external-bound three-phase flash: the flash of PROPS_FLASH3, without
// its polymer forms, stated on the enclosing model's own T, P, X1, X2, Y,
// LF1, LF2, VF, HL1, HL2, HV, RHOV, MWV and efficiency type, which its
// references are bound to; it also bounds the enclosing model's T and P by
// the global limits.
#pragma once
#include "properties/flash3.h"

#define KZ_PROPS_FLASH3_EXT_MEMBERS(M) KZ_FLASH3_SPLIT(KZ_BOUND_FORM(M))

KZ_FORM(PROPS_FLASH3_EXT, FLASH3, Flash3Form::kBound)
