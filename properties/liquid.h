// The liquid-phase property sub-model: from T, P and the composition X its
// molar enthalpy H, molar and mass densities RHO and RHOM and molar weight
// MW, by the rigorous routines (or their polymer forms) or a local parameter
// set DSID.
#pragma once
#include "properties/property_members.h"
#include "types/protocol.h"

// Rows the entropy form shares in two runs around its S; T, P and X are the
// external-bound form's references.
#define KZ_LIQUID_STATE(M)                                    \
  KZ_PROPERTY_GLOBALS(M)                                      \
  M(PROPMODE, KZ_PROPERTYMODE, "Property calculation method") \
  M(T, Bound<KZ_TEMPERATURE>)                                 \
  M(P, Bound<KZ_PRESSURE>)                                    \
  M(X, Bound<KZ_ARRAY_S<KZ_MOLEFRACTION>>, Dim(Components))   \
  M(H, KZ_ENTH_MOL_LIQ)                                       \
  M(RHO, KZ_DENS_MOL_LIQ)                                     \
  M(MW, KZ_MOLWEIGHT)

#define KZ_LIQUID_LOCAL(M)  \
  M(RHOM, KZ_DENS_MASS_LIQ) \
  M(DSID, KZ_NOTYPE)

#define KZ_PROPS_LIQUID_MEMBERS(M) \
  KZ_LIQUID_STATE(M)               \
  KZ_LIQUID_LOCAL(M)               \
  KZ_POLYMER_MEMBERS(M)

class TAVRELO_API KZ_PROPS_LIQUID : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_PROPS_LIQUID, KZ_GENERICMODEL)
  static constexpr bool kEntropy = false;
  void GlobalDefaults(Assigner& a);
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);
};
