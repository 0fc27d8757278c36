// Member rows the three-phase flash sub-models share, each applied in the
// member lists of PROPS_FLASH3, PROPS_FLASH3_EXT (declared bound) and
// PROPS_FLASH3_ENTR (the polymer four-phase flash PROPS_FLASH4 takes the
// switches and their globals, the efficiencies and the factors, the
// free-water flashes the state and the properties):
//   KZ_FLASH3_SPLIT(M)         every row but the polymer group: the settings,
//                              the state, the properties and the equilibrium
//   KZ_FLASH3_SETTINGS(M)      the nine globals, PROPMODE, EFFTYPE, the
//                              switches, VALIDPHASES
//   KZ_FLASH3_GLOBALS(M)       the switches' four globals, then
//                              KZ_PROPERTY_GLOBALS
//   KZ_FLASH3_SWITCH_GLOBALS(M)  GLOBALFLASHBASIS, GLOBALFLASHSMOOTHTOL,
//                              GLOBALLLSTABILITYCHECK, GLOBALPROPDAMPING
//   KZ_FLASH3_SWITCHES(M)      FLASHBASIS, RIGOR, PROPDAMPING, FLASHSMOOTHTOL,
//                              LLSTABILITYCHECK, the key components, LIQIDMETHOD
//   KZ_FLASH3_STATE(M)         T, P, X1, X2, Y, Z, LF1, LF2, VF, VFR
//   KZ_FLASH3_PROPERTIES(M)    H, HL1, HL2, HV, RHOL1, RHOL2, RHOV, MWL1, MWL2, MWV
//   KZ_FLASH3_EQUILIBRIUM(M)   the efficiencies, K1, K2, RHOML1, the factors,
//                              ZFACTOR, DSID
//   KZ_FLASH3_EFFICIENCIES(M)  EFF1, EFF2, YIN, RESID
//   KZ_FLASH3_FACTORS(M)       RHOML2, LOCK1, LOCK2, VFACTOR, L1FACTOR, L2FACTOR
// EFFTYPE, T, P, X1, X2, Y, LF1, LF2, VF, HL1, HL2, HV, RHOV and MWV are the
// external-bound form's references.
#pragma once
#include "properties/key_components.h"

#define KZ_FLASH3_SWITCH_GLOBALS(M)                                                                               \
  M(GLOBALFLASHBASIS, KZ_Global<KZ_FLASHMODE>, "Global flash calculation method")                                 \
  M(GLOBALFLASHSMOOTHTOL, KZ_Global<KZ_FLASHSMOOTHTOL>, "Global tolerance for SmoothEquation flash")              \
  M(GLOBALLLSTABILITYCHECK, KZ_Global<KZ_ONOFF>, "Check for liquid-liquid stability - requires tearing = Update") \
  M(GLOBALPROPDAMPING, KZ_Global<KZ_ONOFF>, "Flag for damping local property coefficients")

#define KZ_FLASH3_GLOBALS(M)  \
  KZ_FLASH3_SWITCH_GLOBALS(M) \
  KZ_PROPERTY_GLOBALS(M)

#define KZ_FLASH3_SWITCHES(M)                                                \
  M(FLASHBASIS, KZ_FLASHMODE, "Basis for solving flash")                     \
  M(RIGOR, KZ_STRINGPARAMETER)                                               \
  M(PROPDAMPING, KZ_ONOFF, "Local property damping flag")                    \
  M(FLASHSMOOTHTOL, KZ_FLASHSMOOTHTOL, "Tolerance for SmoothEquation Flash") \
  M(LLSTABILITYCHECK, KZ_ONOFF, "Check for liquid-liquid stability")         \
  KZ_KEY_COMPONENT_MEMBERS(M)                                                \
  M(LIQIDMETHOD, KZ_LIQIDMETHODPARAM, "Liquid phase identification method")

#define KZ_FLASH3_SETTINGS(M)                                 \
  KZ_FLASH3_GLOBALS(M)                                        \
  M(PROPMODE, KZ_PROPERTYMODE, "Property calculation method") \
  M(EFFTYPE, Bound<KZ_EFFICTYPE>, "Efficiency type")          \
  KZ_FLASH3_SWITCHES(M)                                       \
  M(VALIDPHASES, KZ_STRINGPARAMETER)

#define KZ_FLASH3_STATE(M)                                      \
  M(T, Bound<KZ_TEMPERATURE>)                                   \
  M(P, Bound<KZ_PRESSURE>)                                      \
  M(X1, Bound<KZ_ARRAY_S<KZ_MOLEFRACTION>>, KZ_DIM(Components)) \
  M(X2, Bound<KZ_ARRAY_S<KZ_MOLEFRACTION>>, KZ_DIM(Components)) \
  M(Y, Bound<KZ_ARRAY_S<KZ_MOLEFRACTION>>, KZ_DIM(Components))  \
  M(Z, KZ_ARRAY_S<KZ_MOLEFRACTION>, KZ_DIM(Components))         \
  M(LF1, Bound<KZ_LIQFRACTION>)                                 \
  M(LF2, Bound<KZ_LIQFRACTION>)                                 \
  M(VF, Bound<KZ_VAPFRACTION>)                                  \
  M(VFR, KZ_VAPFRACTION_WIDE)

#define KZ_FLASH3_PROPERTIES(M)   \
  M(H, KZ_ENTH_MOL)               \
  M(HL1, Bound<KZ_ENTH_MOL_LIQ>)  \
  M(HL2, Bound<KZ_ENTH_MOL_LIQ>)  \
  M(HV, Bound<KZ_ENTH_MOL_VAP>)   \
  M(RHOL1, KZ_DENS_MOL_LIQ)       \
  M(RHOL2, KZ_DENS_MOL_LIQ)       \
  M(RHOV, Bound<KZ_DENS_MOL_VAP>) \
  M(MWL1, KZ_MOLWEIGHT)           \
  M(MWL2, KZ_MOLWEIGHT)           \
  M(MWV, Bound<KZ_MOLWEIGHT>)

#define KZ_FLASH3_EFFICIENCIES(M)                                                        \
  M(EFF1, KZ_ARRAY_S<KZ_POS_SMALL>, "Liquid 1 component efficiency", KZ_DIM(Components)) \
  M(EFF2, KZ_ARRAY_S<KZ_POS_SMALL>, "Liquid 2 component efficiency", KZ_DIM(Components)) \
  M(YIN, KZ_ARRAY_S<KZ_MOLEFRACTION>, KZ_DIM(Components))                                \
  M(RESID, KZ_ARRAY_S<KZ_NOTYPE>, KZ_DIM(Components))

#define KZ_FLASH3_FACTORS(M)  \
  M(RHOML2, KZ_DENS_MASS_LIQ) \
  M(LOCK1, KZ_NOTYPE)         \
  M(LOCK2, KZ_NOTYPE)         \
  M(VFACTOR, KZ_PHASEFACTOR)  \
  M(L1FACTOR, KZ_PHASEFACTOR) \
  M(L2FACTOR, KZ_PHASEFACTOR)

#define KZ_FLASH3_EQUILIBRIUM(M)                    \
  KZ_FLASH3_EFFICIENCIES(M)                         \
  M(K1, KZ_ARRAY_S<KZ_K_VALUE>, KZ_DIM(Components)) \
  M(K2, KZ_ARRAY_S<KZ_K_VALUE>, KZ_DIM(Components)) \
  M(RHOML1, KZ_DENS_MASS_LIQ)                       \
  KZ_FLASH3_FACTORS(M)                              \
  M(ZFACTOR, KZ_NOTYPE)                             \
  M(DSID, KZ_NOTYPE)

#define KZ_FLASH3_SPLIT(M) \
  KZ_FLASH3_SETTINGS(M)    \
  KZ_FLASH3_STATE(M)       \
  KZ_FLASH3_PROPERTIES(M)  \
  KZ_FLASH3_EQUILIBRIUM(M)
