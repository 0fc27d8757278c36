// The member list of the liquid-liquid split sub-models, PROPS_LLE and, declared
// bound, PROPS_LLE_EXT, which holds T, P, X1, X2, LF1, LF2, HL1 and HL2 as
// references (KZ_TWO_LIQUID_STATE):
//   KZ_LLE_MEMBERS(M, SPEC, BASIS)  KLLSPEC and KLLBASIS of the form's own
//                                   parameter types
// and its runs:
//   KZ_LLE_GLOBALS(M)             C_TO_K, the flash-basis globals,
//                                 GLOBALLLSTABILITYCHECK, the property globals
//   KZ_LLE_OPTIONS(M, SPEC, BASIS)  PROPMODE to LIQIDMETHOD
//   KZ_LLE_PROPERTIES(M)          RHOL1 to VLSTDC, then the polymer group
#pragma once
#include "properties/key_components.h"

// LleGlobalDefaults numbers its statements in this order, C_TO_K first and GLOBALLLSTABILITYCHECK
// fourth, so a global added or moved here shifts the ordinals there. C_TO_K is set to 273.15 and
// turns T into the absolute temperature of the K correlation: T = 25 gives 298.15.
#define KZ_LLE_GLOBALS(M)                                                                                         \
  M(C_TO_K, KZ_Global<KZ_REALPARAMETER>)                                                                          \
  KZ_FLASH_BASIS_GLOBALS(M)                                                                                       \
  M(GLOBALLLSTABILITYCHECK, KZ_Global<KZ_ONOFF>, "Check for liquid-liquid stability - requires tearing = Update") \
  KZ_PROPERTY_GLOBALS(M)

// The first four switches are copied from their globals, but LleAssignments gives KLLSPEC and
// KLLBASIS no value. A KLLSPEC that names neither property method selects the correlation, while a
// KLLBASIS outside "Mole", "Mass" and "StdVol" leaves Equilibrium1 unstated. LLSTABILITYCHECK
// matters in rigorous mode alone, since local mode makes the parameter call in any case.
#define KZ_LLE_OPTIONS(M, SPEC, BASIS)                                       \
  M(PROPMODE, KZ_PROPERTYMODE, "Physical property calculation method")       \
  M(FLASHBASIS, KZ_FLASHMODE, "Basis for solving flash")                     \
  M(FLASHSMOOTHTOL, KZ_FLASHSMOOTHTOL, "Tolerance for SmoothEquation Flash") \
  M(LLSTABILITYCHECK, KZ_ONOFF, "Check for liquid-liquid stability")         \
  M(KLLSPEC, SPEC, "KLL calculation option")                                 \
  M(KLLBASIS, BASIS, "KLL basis")                                            \
  KZ_KEY_COMPONENT_MEMBERS(M)                                                \
  M(LIQIDMETHOD, KZ_LIQIDMETHODPARAM, "Liquid phase identification method")

#define KZ_LLE_PROPERTIES(M)                                                               \
  M(RHOL1, KZ_DENS_MOL_LIQ)                                                                \
  M(RHOL2, KZ_DENS_MOL_LIQ)                                                                \
  M(MWL1, KZ_MOLWEIGHT)                                                                    \
  M(MWL2, KZ_MOLWEIGHT)                                                                    \
  M(EFF, KZ_ARRAY_S<KZ_POS_SMALL>, "Component equilibrium efficiency", KZ_DIM(Components)) \
  M(KLL_A, KZ_ARRAY_S<KZ_NOTYPE>, "First polynominal coefficient", KZ_DIM(Components))     \
  M(KLL_B, KZ_ARRAY_S<KZ_NOTYPE>, "Second polynominal coefficient", KZ_DIM(Components))    \
  M(KLL_C, KZ_ARRAY_S<KZ_NOTYPE>, "Third polynominal coefficient", KZ_DIM(Components))     \
  M(KLL_D, KZ_ARRAY_S<KZ_NOTYPE>, "Fourth polynominal coefficient", KZ_DIM(Components))    \
  M(K, KZ_ARRAY_S<KZ_K_VALUE>, KZ_DIM(Components))                                         \
  M(RHOML1, KZ_DENS_MASS_LIQ)                                                              \
  M(RHOML2, KZ_DENS_MASS_LIQ)                                                              \
  M(LOCK1, KZ_NOTYPE)                                                                      \
  M(LOCK2, KZ_NOTYPE)                                                                      \
  M(L1FACTOR, KZ_PHASEFACTOR)                                                              \
  M(L2FACTOR, KZ_PHASEFACTOR)                                                              \
  M(ZFACTOR, KZ_NOTYPE)                                                                    \
  M(DSID, KZ_NOTYPE)                                                                       \
  M(MWC, KZ_ARRAY_S<KZ_MOLWEIGHT>, "Component molar weight", KZ_DIM(Components))           \
  M(VLSTDC, KZ_ARRAY_S<KZ_VOL_MOL_LIQ>, "Component std. liq. volume", KZ_DIM(Components))  \
  KZ_POLYMER_MEMBERS(M)

// Both forms expand this one list, so a member added to a run reaches PROPS_LLE and PROPS_LLE_EXT
// alike. The statement templates use the members by name, so a renamed member must be renamed
// there too.
#define KZ_LLE_MEMBERS(M, SPEC, BASIS) \
  KZ_LLE_GLOBALS(M)                    \
  KZ_LLE_OPTIONS(M, SPEC, BASIS)       \
  KZ_TWO_LIQUID_STATE(M)               \
  KZ_LLE_PROPERTIES(M)
