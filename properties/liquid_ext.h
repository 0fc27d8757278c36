// The liquid-phase property sub-model on another model's state: T, P and the
// composition X are external references to that model's objects; the
// statements are the liquid sub-model's (properties/liquid_statements.h).
#pragma once
#include "properties/liquid.h"

#define KZ_PROPS_LIQUID_EXT_MEMBERS(M)                        \
  KZ_PROPERTY_GLOBALS(M)                                      \
  M(P, KZ_External<KZ_PRESSURE>)                              \
  M(T, KZ_External<KZ_TEMPERATURE>)                           \
  M(X, KZ_External<KZ_ARRAY_S<KZ_MOLEFRACTION>>)              \
  M(PROPMODE, KZ_PROPERTYMODE, "Property calculation method") \
  KZ_LIQUID_RESULTS(M)                                        \
  KZ_POLYMER_MEMBERS(M)

KZ_FORM(PROPS_LIQUID_EXT, LIQUID, LiquidForm::kBound)
