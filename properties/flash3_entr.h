// The three-phase flash with entropy: the flash of PROPS_FLASH3 with the
// mixture entropy S and the phase entropies SV, SL1, SL2, each rigorous or
// local; in local mode each phase's entropy has a parameter set of its own
// (DSID_ENTR_VAP, DSID_ENTR_LIQ1, DSID_ENTR_LIQ2).
#pragma once
#include "properties/flash3.h"

#define KZ_PROPS_FLASH3_ENTR_MEMBERS(M) \
  KZ_FLASH3_SETTINGS(M)                 \
  KZ_FLASH3_STATE(M)                    \
  M(S, KZ_ENTR_MOL)                     \
  M(SL1, KZ_ENTR_MOL_LIQ)               \
  M(SL2, KZ_ENTR_MOL_LIQ)               \
  M(SV, KZ_ENTR_MOL_VAP)                \
  KZ_FLASH3_PROPERTIES(M)               \
  KZ_FLASH3_EQUILIBRIUM(M)              \
  M(DSID_ENTR_VAP, KZ_NOTYPE)           \
  M(DSID_ENTR_LIQ1, KZ_NOTYPE)          \
  M(DSID_ENTR_LIQ2, KZ_NOTYPE)          \
  KZ_POLYMER_MEMBERS(M)

KZ_FORM(PROPS_FLASH3_ENTR, FLASH3, Flash3Form::kEntropy)
