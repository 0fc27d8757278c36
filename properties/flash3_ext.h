// The external-bound three-phase flash: the flash of PROPS_FLASH3, without
// its polymer forms, stated on the enclosing model's own T, P, X1, X2, Y,
// LF1, LF2, VF, HL1, HL2, HV, RHOV, MWV and efficiency type, which its
// references are bound to; it also bounds the enclosing model's T and P by
// the global limits.
#pragma once
#include "properties/flash3.h"

#define KZ_PROPS_FLASH3_EXT_MEMBERS(M)                        \
  KZ_FLASH3_GLOBALS(M)                                        \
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
  KZ_FLASH3_OPTIONS(M)                                        \
  M(Z, KZ_ARRAY_S<KZ_MOLEFRACTION>, Dim(Components))          \
  M(VFR, KZ_VAPFRACTION_WIDE)                                 \
  M(H, KZ_ENTH_MOL)                                           \
  M(RHOL1, KZ_DENS_MOL_LIQ)                                   \
  M(RHOL2, KZ_DENS_MOL_LIQ)                                   \
  M(MWL1, KZ_MOLWEIGHT)                                       \
  M(MWL2, KZ_MOLWEIGHT)                                       \
  KZ_FLASH3_EQUILIBRIUM(M)

KZ_FORM(PROPS_FLASH3_EXT, FLASH3, Flash3Form::kBound)
