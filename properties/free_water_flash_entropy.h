// The free-water flash with entropy: PROPS_FLASH2W with the molar entropies
// of the mixture S and of each phase SV, SL1, SL2, tied by the entropy
// balance "Entr_constraint", each phase's from a routine or, in the local
// property mode, from an entropy parameter set of its own.
#pragma once
#include "properties/free_water_flash.h"

#define KZ_PROPS_FLASH2W_ENTR_MEMBERS(M) \
  KZ_FLASH2W_STATE(M)                    \
  M(S, KZ_ENTR_MOL)                      \
  M(SL1, KZ_ENTR_MOL_LIQ)                \
  M(SL2, KZ_ENTR_MOL_LIQ)                \
  M(SV, KZ_ENTR_MOL_VAP)                 \
  KZ_FLASH3_PROPERTIES(M)                \
  KZ_FLASH2W_RESULTS(M)                  \
  M(DSID_ENTR_VAP, KZ_NOTYPE)            \
  M(DSID_ENTR_LIQ1, KZ_NOTYPE)           \
  M(DSID_ENTR_WAT, KZ_NOTYPE)            \
  KZ_POLYMER_MEMBERS(M)

KZ_FORM(PROPS_FLASH2W_ENTR, FREE_WATER_FLASH, FreeWaterForm::kEntropy)
