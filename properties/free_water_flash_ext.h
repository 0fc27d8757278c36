// The free-water flash on its holder's state: EFFTYPE, T, P, the phase
// compositions X1, X2, Y, fractions LF1, LF2, VF and enthalpies HL1, HL2, HV,
// RHOV and MWV are references to the holder's objects, on which its
// equations, calls and bounds act. It has no polymer part.
#pragma once
#include "properties/free_water_flash.h"

#define KZ_PROPS_FLASH2W_EXT_MEMBERS(M) KZ_FLASH2W_SPLIT(KZ_BOUND_FORM(M))

class TAVRELO_API KZ_PROPS_FLASH2W_EXT : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_PROPS_FLASH2W_EXT, KZ_GENERICMODEL)
  static constexpr bool kBound = true;
  static constexpr bool kEntropy = false;
  void GlobalDefaults(Assigner& a);
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);
};
