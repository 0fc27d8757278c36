// The three-phase flash sub-model: from T, P, the overall composition Z and
// the mixture enthalpy H the split into a vapour and two liquids (VF, LF1,
// LF2, Y, X1, X2), each phase's enthalpy, molar density and molar weight, the
// liquids' mass densities and K-values K1, K2, by an equation flash with
// rigorous or local properties or by one procedure flash. The liquids are told
// apart by density or by the key components KEYCOMPS. The material and
// polymer streams and the stream sensor link its members by name.
#pragma once
#include "properties/flash3_members.h"
#include "types/protocol.h"

#define KZ_PROPS_FLASH3_MEMBERS(M) \
  KZ_FLASH3_SPLIT(M)               \
  KZ_POLYMER_MEMBERS(M)

class TAVRELO_API KZ_PROPS_FLASH3 : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_PROPS_FLASH3, KZ_GENERICMODEL)
  static constexpr bool kBound = false;
  static constexpr bool kEntropy = false;
  void GlobalDefaults(Assigner& a);
  void IndexSets(Assigner& a);
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);
};
