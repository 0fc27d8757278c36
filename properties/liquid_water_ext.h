// The liquid-water equilibrium on its holder's state: T, P, the liquids'
// compositions X1, X2, fractions LF1, LF2 and enthalpies HL1, HL2 are
// references to the holder's objects, on which its equations, calls and
// assignments act.
#pragma once
#include "properties/liquid_water.h"

#define KZ_PROPS_LWE_EXT_MEMBERS(M)                  \
  KZ_LWE_GLOBALS(M)                                  \
  M(HL1, KZ_External<KZ_ENTH_MOL_LIQ>)               \
  M(HL2, KZ_External<KZ_ENTH_MOL_LIQ>)               \
  M(LF1, KZ_External<KZ_FRACTION>)                   \
  M(LF2, KZ_External<KZ_FRACTION>)                   \
  M(P, KZ_External<KZ_PRESSURE>)                     \
  M(T, KZ_External<KZ_TEMPERATURE>)                  \
  M(X1, KZ_External<KZ_ARRAY_S<KZ_MOLEFRACTION>>)    \
  M(X2, KZ_External<KZ_ARRAY_S<KZ_MOLEFRACTION>>)    \
  KZ_LWE_SWITCHES(M)                                 \
  M(Z, KZ_ARRAY_S<KZ_MOLEFRACTION>, Dim(Components)) \
  M(H, KZ_ENTH_MOL)                                  \
  KZ_LWE_RESULTS(M)

KZ_FORM(PROPS_LWE_EXT, LIQUID_WATER, LiquidWaterForm::kBound)
