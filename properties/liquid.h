// The liquid-phase property sub-model: from T, P and the composition X its
// molar enthalpy H, molar and mass densities RHO and RHOM and molar weight
// MW, by the rigorous routines (or their polymer forms) or a local parameter
// set DSID.
#pragma once
#include "properties/property_members.h"
#include "types/form.h"

// The forms, and the operations each forwards to properties/liquid_statements.h.
enum class LiquidForm { kPlain, kBound, kEntropy, kCount };
#define KZ_LIQUID_OPERATIONS(A, E, Self)          \
  A(Self, GlobalDefaults, DefaultPropertyGlobals) \
  A(Self, Statements, LiquidStatements)           \
  E(Self, LiquidEquations)

// The results, after the state; the external-bound form's too.
#define KZ_LIQUID_RESULTS(M) \
  M(H, KZ_ENTH_MOL_LIQ)      \
  M(RHO, KZ_DENS_MOL_LIQ)    \
  M(MW, KZ_MOLWEIGHT)        \
  M(RHOM, KZ_DENS_MASS_LIQ)  \
  M(DSID, KZ_NOTYPE)

#define KZ_PROPS_LIQUID_MEMBERS(M)                            \
  KZ_PROPERTY_GLOBALS(M)                                      \
  M(PROPMODE, KZ_PROPERTYMODE, "Property calculation method") \
  M(T, KZ_TEMPERATURE)                                        \
  M(P, KZ_PRESSURE)                                           \
  M(X, KZ_ARRAY_S<KZ_MOLEFRACTION>, Dim(Components))          \
  KZ_LIQUID_RESULTS(M)                                        \
  KZ_POLYMER_MEMBERS(M)

KZ_FORM(PROPS_LIQUID, LIQUID, LiquidForm::kPlain)
