// The liquid-water equilibrium on its holder's state: T, P, the liquids'
// compositions X1, X2, fractions LF1, LF2 and enthalpies HL1, HL2 are
// references to the holder's objects, on which its equations, calls and
// assignments act.
#pragma once
#include "properties/liquid_water.h"

#define KZ_PROPS_LWE_EXT_MEMBERS(M) KZ_PROPS_LWE_MEMBERS(KZ_BOUND_FORM(M))

class TAVRELO_API KZ_PROPS_LWE_EXT : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_PROPS_LWE_EXT, KZ_GENERICMODEL)
  static constexpr bool kBound = true;
  void GlobalDefaults(Assigner& a);
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);
};
