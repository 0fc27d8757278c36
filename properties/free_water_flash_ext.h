// The free-water flash on its holder's state: EFFTYPE, T, P, the phase
// compositions X1, X2, Y, fractions LF1, LF2, VF and enthalpies HL1, HL2, HV,
// RHOV and MWV are references to the holder's objects, on which its
// equations, calls and bounds act. It has no polymer part.
#pragma once
#include "properties/free_water_flash.h"

#define KZ_PROPS_FLASH2W_EXT_MEMBERS(M)                       \
  KZ_FLASH2W_GLOBALS(M)                                       \
  M(EFFTYPE, KZ_External<KZ_EFFICTYPE>)                       \
  M(HL1, KZ_External<KZ_ENTH_MOL_LIQ>)                        \
  M(HL2, KZ_External<KZ_ENTH_MOL_LIQ>)                        \
  M(HV, KZ_External<KZ_ENTH_MOL_VAP>)                         \
  M(LF1, KZ_External<KZ_LIQFRACTION>)                         \
  M(LF2, KZ_External<KZ_LIQFRACTION>)                         \
  M(MWV, KZ_External<KZ_MOLWEIGHT>)                           \
  M(P, KZ_External<KZ_PRESSURE>)                              \
  M(RHOV, KZ_External<KZ_DENS_MOL_VAP>)                       \
  M(T, KZ_External<KZ_TEMPERATURE>)                           \
  M(VF, KZ_External<KZ_VAPFRACTION>)                          \
  M(X1, KZ_External<KZ_ARRAY_S<KZ_MOLEFRACTION>>)             \
  M(X2, KZ_External<KZ_ARRAY_S<KZ_MOLEFRACTION>>)             \
  M(Y, KZ_External<KZ_ARRAY_S<KZ_MOLEFRACTION>>)              \
  M(PROPMODE, KZ_PROPERTYMODE, "Property calculation method") \
  KZ_FLASH2W_SWITCHES(M)                                      \
  M(Z, KZ_ARRAY_S<KZ_MOLEFRACTION>, Dim(Components))          \
  M(VFR, KZ_VAPFRACTION_WIDE)                                 \
  M(H, KZ_ENTH_MOL)                                           \
  M(RHOL1, KZ_DENS_MOL_LIQ)                                   \
  M(RHOL2, KZ_DENS_MOL_LIQ)                                   \
  M(MWL1, KZ_MOLWEIGHT)                                       \
  M(MWL2, KZ_MOLWEIGHT)                                       \
  KZ_FLASH2W_RESULTS(M)

KZ_FORM(PROPS_FLASH2W_EXT, FREE_WATER_FLASH, FreeWaterForm::kBound)
