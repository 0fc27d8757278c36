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

// Rows the entropy form shares in two runs around its S; T, P and X are the
// external-bound form's references.
#define KZ_LIQUID_STATE(M)                                     \
  KZ_PROPERTY_GLOBALS(M)                                       \
  M(PROPMODE, KZ_PROPERTYMODE, "Property calculation method")  \
  M(T, Bound<KZ_TEMPERATURE>)                                  \
  M(P, Bound<KZ_PRESSURE>)                                     \
  M(X, Bound<KZ_ARRAY_S<KZ_MOLEFRACTION>>, KZ_DIM(Components)) \
  M(H, KZ_ENTH_MOL_LIQ)                                        \
  M(RHO, KZ_DENS_MOL_LIQ)                                      \
  M(MW, KZ_MOLWEIGHT)

#define KZ_LIQUID_LOCAL(M)  \
  M(RHOM, KZ_DENS_MASS_LIQ) \
  M(DSID, KZ_NOTYPE)

#define KZ_PROPS_LIQUID_MEMBERS(M) \
  KZ_LIQUID_STATE(M)               \
  KZ_LIQUID_LOCAL(M)               \
  KZ_POLYMER_MEMBERS(M)

KZ_FORM(PROPS_LIQUID, LIQUID, LiquidForm::kPlain)
