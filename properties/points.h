// The bubble- and dew-point sub-models: the vapour-liquid equilibrium
// Y = K * X of every component and one summation (Y sums to one at the
// bubble point, X at the dew point), with the K-values and both phases'
// properties by rigorous routines or a local parameter set DSID. They differ
// only in the summed composition and their call identifiers.
#pragma once
#include "properties/property_members.h"
#include "types/form.h"

// The forms, and the operations each forwards to properties/point_statements.h.
enum class PointForm { kBubble, kDew, kCount };
#define KZ_POINT_OPERATIONS(A, E, Self)           \
  A(Self, GlobalDefaults, DefaultPropertyGlobals) \
  A(Self, Statements, PointStatements)            \
  E(Self, PointEquations)

#define KZ_PROPS_POINT_MEMBERS(M)                                      \
  KZ_PROPERTY_GLOBALS(M)                                               \
  M(PROPMODE, KZ_PROPERTYMODE, "Physical property calculation method") \
  M(T, KZ_TEMPERATURE)                                                 \
  M(P, KZ_PRESSURE)                                                    \
  M(X, KZ_ARRAY_S<KZ_MOLEFRACTION>, KZ_DIM(Components))                \
  M(Y, KZ_ARRAY_S<KZ_MOLEFRACTION>, KZ_DIM(Components))                \
  M(HALF, KZ_FRACTION)                                                 \
  M(HL, KZ_ENTH_MOL_LIQ)                                               \
  M(HV, KZ_ENTH_MOL_VAP)                                               \
  M(RHOL, KZ_DENS_MOL_LIQ)                                             \
  M(RHOV, KZ_DENS_MOL_VAP)                                             \
  M(MWL, KZ_MOLWEIGHT)                                                 \
  M(MWV, KZ_MOLWEIGHT)                                                 \
  M(K, KZ_ARRAY_S<KZ_K_VALUE>, KZ_DIM(Components))                     \
  M(RHOML, KZ_DENS_MASS_LIQ)                                           \
  M(DSID, KZ_NOTYPE)
#define KZ_PROPS_BUB2_MEMBERS(M) KZ_PROPS_POINT_MEMBERS(M)
#define KZ_PROPS_DEW2_MEMBERS(M) KZ_PROPS_POINT_MEMBERS(M)

KZ_FORM(PROPS_BUB2, POINT, PointForm::kBubble)
KZ_FORM(PROPS_DEW2, POINT, PointForm::kDew)
