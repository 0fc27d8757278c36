// Member rows that the property sub-models share (types/README.md, Members),
// each applied in a type's member list:
//   KZ_PROPERTY_GLOBALS(M)   GLOBALPROPMODE, P_MAX, P_MIN, T_MAX, T_MIN
//   KZ_FLASH_GLOBALS(M)      GLOBALFLASHBASIS, GLOBALFLASHSMOOTHTOL,
//                            GLOBALPROPDAMPING, then the five above
// and their parts, for types whose globals interleave others (MWW, WATERID):
//   KZ_PROPERTY_MODE_GLOBAL(M)   GLOBALPROPMODE
//   KZ_LIMIT_GLOBALS(M)          P_MAX, P_MIN, T_MAX, T_MIN
//   KZ_FLASH_BASIS_GLOBALS(M)    GLOBALFLASHBASIS, GLOBALFLASHSMOOTHTOL
//   KZ_FLASH_SWITCH_GLOBALS(M)   those two, then GLOBALPROPDAMPING
//   KZ_POLYMER_MEMBERS(M)    POLYMERPROP, SEGMENTS, ZMOMC, SFLOWC, SMOMC
//   KZ_TWO_LIQUID_STATE(M)   T, P, X1, X2, Z, LF1, LF2, H, HL1, HL2 of the
//                            liquid-liquid and liquid-water splits, all but
//                            Z and H their external-bound forms' references
// and the types of the members they hold.
#pragma once
#include "frame/arrays.h"
#include "frame/external.h"
#include "frame/global.h"
#include "pellicon.h"
#include "types/parameter_types.h"
#include "types/variable_types.h"

#define KZ_LIMIT_GLOBALS(M)                                            \
  M(P_MAX, KZ_Global<KZ_REALPARAMETER>, "Pressure upper limit (bar)")  \
  M(P_MIN, KZ_Global<KZ_REALPARAMETER>, "Pressure lower limit (bar)")  \
  M(T_MAX, KZ_Global<KZ_REALPARAMETER>, "Temperature upper limit (C)") \
  M(T_MIN, KZ_Global<KZ_REALPARAMETER>, "Temperature lower limit (C)")

#define KZ_PROPERTY_MODE_GLOBAL(M) M(GLOBALPROPMODE, KZ_Global<KZ_PROPERTYMODE>, "Global property mode")

#define KZ_PROPERTY_GLOBALS(M) \
  KZ_PROPERTY_MODE_GLOBAL(M)   \
  KZ_LIMIT_GLOBALS(M)

#define KZ_FLASH_BASIS_GLOBALS(M)                                                 \
  M(GLOBALFLASHBASIS, KZ_Global<KZ_FLASHMODE>, "Global flash calculation method") \
  M(GLOBALFLASHSMOOTHTOL, KZ_Global<KZ_FLASHSMOOTHTOL>, "Global tolerance for SmoothEquation flash")

#define KZ_FLASH_SWITCH_GLOBALS(M) \
  KZ_FLASH_BASIS_GLOBALS(M)        \
  M(GLOBALPROPDAMPING, KZ_Global<KZ_ONOFF>, "Flag for damping local property coefficients")

#define KZ_FLASH_GLOBALS(M)  \
  KZ_FLASH_SWITCH_GLOBALS(M) \
  KZ_PROPERTY_GLOBALS(M)

// The polymer group, registered without descriptions as a type's last members.
#define KZ_POLYMER_MEMBERS(M)                          \
  M(POLYMERPROP, KZ_YESNO)                             \
  M(SEGMENTS, KZ_STRINGSET, OfOption{"SEGMENTS"})      \
  M(ZMOMC, KZ_ZMOM_MASS)                               \
  M(SFLOWC, KZ_ARRAY_S<KZ_SEG_MASS>, KZ_DIM(SEGMENTS)) \
  M(SMOMC, KZ_SMOM_MASS)

#define KZ_TWO_LIQUID_STATE(M)                                  \
  M(T, Bound<KZ_TEMPERATURE>)                                   \
  M(P, Bound<KZ_PRESSURE>)                                      \
  M(X1, Bound<KZ_ARRAY_S<KZ_MOLEFRACTION>>, KZ_DIM(Components)) \
  M(X2, Bound<KZ_ARRAY_S<KZ_MOLEFRACTION>>, KZ_DIM(Components)) \
  M(Z, KZ_ARRAY_S<KZ_MOLEFRACTION>, KZ_DIM(Components))         \
  M(LF1, Bound<KZ_FRACTION>)                                    \
  M(LF2, Bound<KZ_FRACTION>)                                    \
  M(H, KZ_ENTH_MOL)                                             \
  M(HL1, Bound<KZ_ENTH_MOL_LIQ>)                                \
  M(HL2, Bound<KZ_ENTH_MOL_LIQ>)
