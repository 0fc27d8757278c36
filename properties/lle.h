// The liquid-liquid split sub-model: from T, P and the overall composition Z
// the split into two liquids (LF1, LF2, X1, X2) with the equilibrium ratios K
// from a four-coefficient temperature correlation or the property routines
// (KLLSPEC), the relation written on a mole, mass or standard-volume basis
// (KLLBASIS), and each liquid's enthalpy, densities and molar weight.
#pragma once
#include "properties/lle_members.h"
#include "types/protocol.h"

#define KZ_PROPS_LLE_MEMBERS(M) KZ_LLE_MEMBERS(M, KZ_KLLSPECTYPE_PROPS_LLE, KZ_KLLBASISTYPE_PROPS_LLE)

class TAVRELO_API KZ_PROPS_LLE : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_PROPS_LLE, KZ_GENERICMODEL)
  static constexpr bool kBound = false;
  void GlobalDefaults(Assigner& a);
  void IndexSets(Assigner& a);
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);
};
