// The external-bound two-phase flash: the flash of PROPS_FLASH2 stated on
// the enclosing model's own T, P, X, Y, LF, VF, HL, HV, RHOV, MWV and
// efficiency type, which its references are bound to; it also bounds the
// enclosing model's T and P by the global limits.
#pragma once
#include "properties/flash2.h"

// The plain flash's rows, VALIDPHASES after the settings.
#define KZ_FLASH2_EXT_LIST(M) \
  KZ_FLASH2_SETTINGS(M)       \
  KZ_FLASH2_VALIDPHASES(M)    \
  KZ_FLASH2_STATE(M)          \
  KZ_FLASH2_FACTORS(M)        \
  KZ_POLYMER_MEMBERS(M)

#define KZ_PROPS_FLASH2_EXT_MEMBERS(M) KZ_FLASH2_EXT_LIST(KZ_BOUND_FORM(M))

KZ_FORM(PROPS_FLASH2_EXT, FLASH2, Flash2Form::kBound)
