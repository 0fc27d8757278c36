// The vapour-phase property sub-model: from T, P and the composition Y its
// molar enthalpy H and molar density RHO, by the rigorous routines (or their
// polymer forms) or a local parameter set DSID, and its molar weight MW. The
// streams and the stream sensor link these members by name.
#pragma once
#include "properties/property_members.h"
#include "types/protocol.h"

#define KZ_PROPS_VAPOR_MEMBERS(M)                             \
  KZ_PROPERTY_GLOBALS(M)                                      \
  M(PROPMODE, KZ_PROPERTYMODE, "Property calculation method") \
  M(T, KZ_TEMPERATURE)                                        \
  M(P, KZ_PRESSURE)                                           \
  M(Y, KZ_ARRAY_S<KZ_MOLEFRACTION>, KZ_DIM(Components))       \
  M(H, KZ_ENTH_MOL_VAP)                                       \
  M(RHO, KZ_DENS_MOL_VAP)                                     \
  M(MW, KZ_MOLWEIGHT)                                         \
  M(DSID, KZ_NOTYPE)                                          \
  KZ_POLYMER_MEMBERS(M)

class TAVRELO_API KZ_PROPS_VAPOR : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_PROPS_VAPOR, KZ_GENERICMODEL)
  void GlobalDefaults(Assigner& a);
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);
};
