// The liquid-phase property sub-model with the molar entropy S: the liquid
// sub-model's statements (properties/liquid_statements.h) and one entropy
// routine more, or in local mode an entropy parameter set DSID_ENTR of its own.
#pragma once
#include "properties/liquid.h"

#define KZ_PROPS_LIQ_ENTR_MEMBERS(M)                          \
  KZ_PROPERTY_GLOBALS(M)                                      \
  M(PROPMODE, KZ_PROPERTYMODE, "Property calculation method") \
  M(T, KZ_TEMPERATURE)                                        \
  M(P, KZ_PRESSURE)                                           \
  M(X, KZ_ARRAY_S<KZ_MOLEFRACTION>, Dim(Components))          \
  M(H, KZ_ENTH_MOL_LIQ)                                       \
  M(RHO, KZ_DENS_MOL_LIQ)                                     \
  M(MW, KZ_MOLWEIGHT)                                         \
  M(S, KZ_ENTR_MOL_LIQ)                                       \
  M(RHOM, KZ_DENS_MASS_LIQ)                                   \
  M(DSID, KZ_NOTYPE)                                          \
  M(DSID_ENTR, KZ_NOTYPE)                                     \
  KZ_POLYMER_MEMBERS(M)

KZ_FORM(PROPS_LIQ_ENTR, LIQUID, LiquidForm::kEntropy)
