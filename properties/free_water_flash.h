// The free-water flash: a mixture of the component list split at T and P
// into a vapour (Y, VF), a main liquid 1 (X1, LF1) and a free-water liquid 2
// (X2, LF2) that holds only the component WATERID names, with each phase's
// enthalpy, density and molar weight; by open equations or a procedure
// flash, from the rigorous routines or a local parameter set DSID.
#pragma once
#include "properties/flash3_members.h"
#include "types/form.h"

// The forms, and the operations each forwards to
// properties/free_water_flash_statements.h; the plain and entropy forms'
// equations are properties/free_water_flash_equations.h, the bound form's its
// own.
enum class FreeWaterForm { kPlain, kBound, kEntropy, kCount };
#define KZ_FREE_WATER_FLASH_OPERATIONS(A, E, Self)      \
  A(Self, GlobalDefaults, FreeWaterFlashGlobalDefaults) \
  A(Self, Statements, FreeWaterFlashStatements)         \
  E(Self, FreeWaterFlashEquations)

// Rows the other forms share: the entropy form in three runs around its
// added members, the external-bound form (declared bound) every run but the
// polymer group. The state from T and the phases' properties are the
// three-phase flash's rows; EFFTYPE, T, P, X1, X2, Y, LF1, LF2, VF, HL1, HL2,
// HV, RHOV and MWV are the external-bound form's references.
#define KZ_FLASH2W_GLOBALS(M)                                           \
  KZ_FLASH_SWITCH_GLOBALS(M)                                            \
  M(GLOBALPROPMODE, KZ_Global<KZ_PROPERTYMODE>, "Global property mode") \
  M(MWW, KZ_Global<KZ_REALPARAMETER>)                                   \
  KZ_LIMIT_GLOBALS(M)                                                   \
  M(WATERID, KZ_Global<KZ_STRINGPARAMETER>, "Water component ID", OfComponents())

#define KZ_FLASH2W_SWITCHES(M)                            \
  M(FLASHBASIS, KZ_FLASHMODE, "Basis for solving flash")  \
  M(RIGOR, KZ_STRINGPARAMETER)                            \
  M(PROPDAMPING, KZ_ONOFF, "Local property damping flag") \
  M(FLASHSMOOTHTOL, KZ_FLASHSMOOTHTOL, "Tolerance for SmoothEquation Flash")

#define KZ_FLASH2W_STATE(M)                                   \
  KZ_FLASH2W_GLOBALS(M)                                       \
  M(PROPMODE, KZ_PROPERTYMODE, "Property calculation method") \
  M(EFFTYPE, Bound<KZ_EFFICTYPE>, "Efficiency type")          \
  KZ_FLASH2W_SWITCHES(M)                                      \
  KZ_FLASH3_STATE(M)

#define KZ_FLASH2W_RESULTS(M)                                                            \
  M(EFF1, KZ_ARRAY_S<KZ_POS_SMALL>, "Liquid 1 component efficiency", KZ_DIM(Components)) \
  M(EFF2, KZ_POS_SMALL, "Liquid 2 component efficiency")                                 \
  M(YIN, KZ_ARRAY_S<KZ_MOLEFRACTION>, KZ_DIM(Components))                                \
  M(RESID, KZ_ARRAY_S<KZ_NOTYPE>, KZ_DIM(Components))                                    \
  M(K1, KZ_ARRAY_S<KZ_K_VALUE>, KZ_DIM(Components))                                      \
  M(K1W, KZ_K_VALUE)                                                                     \
  M(K2W, KZ_K_VALUE)                                                                     \
  M(RHOML1, KZ_DENS_MASS_LIQ)                                                            \
  M(RHOML2, KZ_DENS_MASS_LIQ)                                                            \
  M(VFACTOR, KZ_PHASEFACTOR)                                                             \
  M(L1FACTOR, KZ_PHASEFACTOR)                                                            \
  M(L2FACTOR, KZ_PHASEFACTOR)                                                            \
  M(ZFACTOR, KZ_NOTYPE)                                                                  \
  M(DSID, KZ_NOTYPE)

#define KZ_FLASH2W_SPLIT(M) \
  KZ_FLASH2W_STATE(M)       \
  KZ_FLASH3_PROPERTIES(M)   \
  KZ_FLASH2W_RESULTS(M)

#define KZ_PROPS_FLASH2W_MEMBERS(M) \
  KZ_FLASH2W_SPLIT(M)               \
  KZ_POLYMER_MEMBERS(M)

KZ_FORM(PROPS_FLASH2W, FREE_WATER_FLASH, FreeWaterForm::kPlain)
