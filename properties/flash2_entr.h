// The two-phase flash with entropy: the flash of PROPS_FLASH2 that also
// yields the molar entropies of the liquid (SL), the vapour (SV) and the
// mixture (S), with two entropy parameter sets of its own in local mode.
#pragma once
#include "properties/flash2.h"

#define KZ_PROPS_FLASH2_ENTR_MEMBERS(M) \
  KZ_FLASH2_SETTINGS(M)                 \
  KZ_FLASH2_VALIDPHASES(M)              \
  KZ_FLASH2_STATE(M)                    \
  M(S, KZ_ENTR_MOL)                     \
  M(SL, KZ_ENTR_MOL_LIQ)                \
  M(SV, KZ_ENTR_MOL_VAP)                \
  KZ_FLASH2_FACTORS(M)                  \
  M(DSID_ENTR_VAP, KZ_NOTYPE)           \
  M(DSID_ENTR_LIQ, KZ_NOTYPE)           \
  KZ_POLYMER_MEMBERS(M)

KZ_FORM(PROPS_FLASH2_ENTR, FLASH2, Flash2Form::kEntropy)
