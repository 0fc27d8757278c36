// The external-bound two-phase flash: the flash of PROPS_FLASH2 stated on
// the enclosing model's own T, P, X, Y, LF, VF, HL, HV, RHOV, MWV and
// efficiency type, which its references are bound to; it also bounds the
// enclosing model's T and P by the global limits.
#pragma once
#include "properties/flash2.h"

#define KZ_PROPS_FLASH2_EXT_MEMBERS(M)                        \
  KZ_FLASH_GLOBALS(M)                                         \
  M(EFFTYPE, KZ_External<KZ_EFFICTYPE>)                       \
  M(HL, KZ_External<KZ_ENTH_MOL_LIQ>)                         \
  M(HV, KZ_External<KZ_ENTH_MOL_VAP>)                         \
  M(LF, KZ_External<KZ_LIQFRACTION>)                          \
  M(MWV, KZ_External<KZ_MOLWEIGHT>)                           \
  M(P, KZ_External<KZ_PRESSURE>)                              \
  M(RHOV, KZ_External<KZ_DENS_MOL_VAP>)                       \
  M(T, KZ_External<KZ_TEMPERATURE>)                           \
  M(VF, KZ_External<KZ_VAPFRACTION>)                          \
  M(X, KZ_External<KZ_ARRAY_S<KZ_MOLEFRACTION>>)              \
  M(Y, KZ_External<KZ_ARRAY_S<KZ_MOLEFRACTION>>)              \
  M(PROPMODE, KZ_PROPERTYMODE, "Property calculation method") \
  KZ_FLASH2_SWITCHES(M)                                       \
  M(VALIDPHASES, KZ_STRINGPARAMETER)                          \
  M(Z, KZ_ARRAY_S<KZ_MOLEFRACTION>, Dim(Components))          \
  M(VFR, KZ_VAPFRACTION_WIDE)                                 \
  M(H, KZ_ENTH_MOL)                                           \
  M(RHOL, KZ_DENS_MOL_LIQ)                                    \
  M(MWL, KZ_MOLWEIGHT)                                        \
  KZ_FLASH2_EFFICIENCY(M)                                     \
  M(K, KZ_ARRAY_S<KZ_K_VALUE>, Dim(Components))               \
  KZ_FLASH2_FACTORS(M)                                        \
  KZ_POLYMER_MEMBERS(M)

KZ_FORM(PROPS_FLASH2_EXT, FLASH2, Flash2Form::kBound)
