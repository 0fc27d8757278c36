// Member rows the two-phase flash sub-models share, each applied in the
// member lists of PROPS_FLASH2, PROPS_FLASH2_EXT and PROPS_FLASH2_ENTR:
//   KZ_FLASH2_SWITCHES(M)     FLASHBASIS, PROPDAMPING, FLASHSMOOTHTOL
//   KZ_FLASH2_STATE(M)        T, P, X, Y, Z, LF, VF, VFR, H, HL, HV, RHOL, RHOV,
//                             MWL, MWV (the plain and entropy flashes)
//   KZ_FLASH2_EFFICIENCY(M)   EFF, YIN, RESID
//   KZ_FLASH2_FACTORS(M)      RHOML, VFACTOR, LFACTOR, ZFACTOR, DSID
#pragma once
#include "properties/property_members.h"

#define KZ_FLASH2_SWITCHES(M)                             \
  M(FLASHBASIS, KZ_FLASHMODE, "Basis for solving flash")  \
  M(PROPDAMPING, KZ_ONOFF, "Local property damping flag") \
  M(FLASHSMOOTHTOL, KZ_FLASHSMOOTHTOL, "Tolerance for SmoothEquation Flash")

#define KZ_FLASH2_STATE(M)                           \
  M(T, KZ_TEMPERATURE)                               \
  M(P, KZ_PRESSURE)                                  \
  M(X, KZ_ARRAY_S<KZ_MOLEFRACTION>, Dim(Components)) \
  M(Y, KZ_ARRAY_S<KZ_MOLEFRACTION>, Dim(Components)) \
  M(Z, KZ_ARRAY_S<KZ_MOLEFRACTION>, Dim(Components)) \
  M(LF, KZ_LIQFRACTION)                              \
  M(VF, KZ_VAPFRACTION)                              \
  M(VFR, KZ_VAPFRACTION_WIDE)                        \
  M(H, KZ_ENTH_MOL)                                  \
  M(HL, KZ_ENTH_MOL_LIQ)                             \
  M(HV, KZ_ENTH_MOL_VAP)                             \
  M(RHOL, KZ_DENS_MOL_LIQ)                           \
  M(RHOV, KZ_DENS_MOL_VAP)                           \
  M(MWL, KZ_MOLWEIGHT)                               \
  M(MWV, KZ_MOLWEIGHT)

#define KZ_FLASH2_EFFICIENCY(M)                                                 \
  M(EFF, KZ_ARRAY_S<KZ_POS_SMALL>, "Component VLE efficiency", Dim(Components)) \
  M(YIN, KZ_ARRAY_S<KZ_MOLEFRACTION>, Dim(Components))                          \
  M(RESID, KZ_ARRAY_S<KZ_NOTYPE>, Dim(Components))

#define KZ_FLASH2_FACTORS(M) \
  M(RHOML, KZ_DENS_MASS_LIQ) \
  M(VFACTOR, KZ_PHASEFACTOR) \
  M(LFACTOR, KZ_PHASEFACTOR) \
  M(ZFACTOR, KZ_NOTYPE)      \
  M(DSID, KZ_NOTYPE)
