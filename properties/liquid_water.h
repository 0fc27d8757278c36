// The liquid-water equilibrium: a liquid mixture of the component list split
// at T and P into a main liquid 1 (X1, LF1) and a free-water liquid 2 (X2,
// LF2) that holds only the component WATERID names, the water distributed
// by the ratio KLW and the efficiency EFF, with each liquid's enthalpy,
// densities and molar weight.
#pragma once
#include "properties/property_members.h"
#include "types/form.h"

// The forms, and the operations each forwards to
// properties/liquid_water_statements.h.
enum class LiquidWaterForm { kPlain, kBound, kCount };
#define KZ_LIQUID_WATER_OPERATIONS(A, E, Self)       \
  A(Self, GlobalDefaults, LiquidWaterGlobalDefaults) \
  A(Self, Statements, LiquidWaterStatements)         \
  E(Self, LiquidWaterEquations)

// T, P, X1, X2, LF1, LF2, HL1 and HL2 are the external-bound form's
// references (KZ_TWO_LIQUID_STATE).
#define KZ_PROPS_LWE_MEMBERS(M)                                              \
  KZ_FLASH_BASIS_GLOBALS(M)                                                  \
  M(GLOBALPROPMODE, KZ_Global<KZ_PROPERTYMODE>, "Global property mode")      \
  M(MWW, KZ_Global<KZ_REALPARAMETER>)                                        \
  KZ_LIMIT_GLOBALS(M)                                                        \
  M(WATERID, KZ_Global<KZ_STRINGPARAMETER>, "Water component ID", OfComponents()) \
  M(PROPMODE, KZ_PROPERTYMODE, "Physical property calculation method")       \
  M(FLASHBASIS, KZ_FLASHMODE, "Basis for solving flash")                     \
  M(FLASHSMOOTHTOL, KZ_FLASHSMOOTHTOL, "Tolerance for SmoothEquation Flash") \
  KZ_TWO_LIQUID_STATE(M)                                                     \
  M(RHOL1, KZ_DENS_MOL_LIQ)                                                  \
  M(RHOL2, KZ_DENS_MOL_LIQ)                                                  \
  M(MWL1, KZ_MOLWEIGHT)                                                      \
  M(MWL2, KZ_MOLWEIGHT)                                                      \
  M(EFF, KZ_POS_SMALL, "Water equilibrium efficiency")                       \
  M(KLW, KZ_K_VALUE)                                                         \
  M(RHOML1, KZ_DENS_MASS_LIQ)                                                \
  M(RHOML2, KZ_DENS_MASS_LIQ)                                                \
  M(L1FACTOR, KZ_PHASEFACTOR)                                                \
  M(L2FACTOR, KZ_PHASEFACTOR)                                                \
  M(ZFACTOR, KZ_NOTYPE)                                                      \
  M(DSID, KZ_NOTYPE)                                                         \
  KZ_POLYMER_MEMBERS(M)

KZ_FORM(PROPS_LWE, LIQUID_WATER, LiquidWaterForm::kPlain)
