// A named petroleum blend of a stream: its given mole composition on a mass
// and a standard-liquid-volume basis (analysis/named_composition.h).
#pragma once
#include "analysis/named_composition.h"

#define KZ_BLEND_MEMBERS(M) KZ_NAMED_COMPOSITION_MEMBERS(M)

class TAVRELO_API KZ_BLEND : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_BLEND, KZ_GENERICMODEL)
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);
};
