// Member rows the two-phase flash sub-models share, each applied in the
// member lists of PROPS_FLASH2, PROPS_FLASH2_EXT (declared bound) and
// PROPS_FLASH2_ENTR:
//   KZ_FLASH2_SETTINGS(M)     the flash globals, PROPMODE, EFFTYPE, FLASHBASIS,
//                             PROPDAMPING, FLASHSMOOTHTOL
//   KZ_FLASH2_VALIDPHASES(M)  VALIDPHASES: last in the plain flash, after the
//                             settings in the others
//   KZ_FLASH2_STATE(M)        T, P, X, Y, Z, LF, VF, VFR, H, HL, HV, RHOL, RHOV,
//                             MWL, MWV, EFF, YIN, RESID
//   KZ_FLASH2_FACTORS(M)      K, RHOML, VFACTOR, LFACTOR, ZFACTOR, DSID
// EFFTYPE, T, P, X, Y, LF, VF, HL, HV, RHOV and MWV are the external-bound
// form's references.
#pragma once
#include "properties/property_members.h"

#define KZ_FLASH2_SETTINGS(M)                                 \
  KZ_FLASH_GLOBALS(M)                                         \
  M(PROPMODE, KZ_PROPERTYMODE, "Property calculation method") \
  M(EFFTYPE, Bound<KZ_EFFICTYPE>, "Efficiency type")          \
  M(FLASHBASIS, KZ_FLASHMODE, "Basis for solving flash")      \
  M(PROPDAMPING, KZ_ONOFF, "Local property damping flag")     \
  M(FLASHSMOOTHTOL, KZ_FLASHSMOOTHTOL, "Tolerance for SmoothEquation Flash")

#define KZ_FLASH2_VALIDPHASES(M) M(VALIDPHASES, KZ_STRINGPARAMETER)

#define KZ_FLASH2_STATE(M)                                                         \
  M(T, Bound<KZ_TEMPERATURE>)                                                      \
  M(P, Bound<KZ_PRESSURE>)                                                         \
  M(X, Bound<KZ_ARRAY_S<KZ_MOLEFRACTION>>, KZ_DIM(Components))                     \
  M(Y, Bound<KZ_ARRAY_S<KZ_MOLEFRACTION>>, KZ_DIM(Components))                     \
  M(Z, KZ_ARRAY_S<KZ_MOLEFRACTION>, KZ_DIM(Components))                            \
  M(LF, Bound<KZ_LIQFRACTION>)                                                     \
  M(VF, Bound<KZ_VAPFRACTION>)                                                     \
  M(VFR, KZ_VAPFRACTION_WIDE)                                                      \
  M(H, KZ_ENTH_MOL)                                                                \
  M(HL, Bound<KZ_ENTH_MOL_LIQ>)                                                    \
  M(HV, Bound<KZ_ENTH_MOL_VAP>)                                                    \
  M(RHOL, KZ_DENS_MOL_LIQ)                                                         \
  M(RHOV, Bound<KZ_DENS_MOL_VAP>)                                                  \
  M(MWL, KZ_MOLWEIGHT)                                                             \
  M(MWV, Bound<KZ_MOLWEIGHT>)                                                      \
  M(EFF, KZ_ARRAY_S<KZ_POS_SMALL>, "Component VLE efficiency", KZ_DIM(Components)) \
  M(YIN, KZ_ARRAY_S<KZ_MOLEFRACTION>, KZ_DIM(Components))                          \
  M(RESID, KZ_ARRAY_S<KZ_NOTYPE>, KZ_DIM(Components))

#define KZ_FLASH2_FACTORS(M)                       \
  M(K, KZ_ARRAY_S<KZ_K_VALUE>, KZ_DIM(Components)) \
  M(RHOML, KZ_DENS_MASS_LIQ)                       \
  M(VFACTOR, KZ_PHASEFACTOR)                       \
  M(LFACTOR, KZ_PHASEFACTOR)                       \
  M(ZFACTOR, KZ_NOTYPE)                            \
  M(DSID, KZ_NOTYPE)
