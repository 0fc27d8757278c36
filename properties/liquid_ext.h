// The liquid-phase property sub-model on another model's state: T, P and the
// composition X are external references to that model's objects; the
// statements are the liquid sub-model's (properties/liquid_statements.h).
#pragma once
#include "properties/liquid.h"

#define KZ_PROPS_LIQUID_EXT_MEMBERS(M) KZ_PROPS_LIQUID_MEMBERS(KZ_BOUND_FORM(M))

class TAVRELO_API KZ_PROPS_LIQUID_EXT : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_PROPS_LIQUID_EXT, KZ_GENERICMODEL)
  static constexpr bool kBound = true;
  static constexpr bool kEntropy = false;
  void GlobalDefaults(Assigner& a);
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);
};
