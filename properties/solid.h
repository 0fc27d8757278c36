// The solid-phase property sub-model: from T, P and the composition X the
// solid's molar enthalpy H, molar density RHO and molar weight MW, always by
// the rigorous routines. PROPMODE is copied from the global mode like every
// property sub-model's, but the solid has no local parameter set. The
// material stream links these members by name.
#pragma once
#include "properties/property_members.h"
#include "types/protocol.h"

#define KZ_PROPS_SOLID_MEMBERS(M)                             \
  KZ_PROPERTY_GLOBALS(M)                                      \
  M(PROPMODE, KZ_PROPERTYMODE, "Property calculation method") \
  M(T, KZ_TEMPERATURE)                                        \
  M(P, KZ_PRESSURE)                                           \
  M(X, KZ_ARRAY_S<KZ_MOLEFRACTION>, KZ_DIM(Components))       \
  M(H, KZ_ENTH_MOL_SOL)                                       \
  M(RHO, KZ_DENS_MOL_SOL)                                     \
  M(MW, KZ_MOLWEIGHT)

class TAVRELO_API KZ_PROPS_SOLID : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_PROPS_SOLID, KZ_GENERICMODEL)
  void GlobalDefaults(Assigner& a);
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);
};
