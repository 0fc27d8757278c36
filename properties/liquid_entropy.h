// The liquid-phase property sub-model with the molar entropy S: the liquid
// sub-model's statements (properties/liquid_statements.h) and one entropy
// routine more, or in local mode an entropy parameter set DSID_ENTR of its own.
#pragma once
#include "properties/liquid.h"

#define KZ_PROPS_LIQ_ENTR_MEMBERS(M) \
  KZ_LIQUID_STATE(M)                 \
  M(S, KZ_ENTR_MOL_LIQ)              \
  KZ_LIQUID_LOCAL(M)                 \
  M(DSID_ENTR, KZ_NOTYPE)            \
  KZ_POLYMER_MEMBERS(M)

KZ_FORM(PROPS_LIQ_ENTR, LIQUID, LiquidForm::kEntropy)
