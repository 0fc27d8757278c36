// The two-phase vapour-liquid flash sub-model: from T, P and the overall
// composition Z the phase split (LF, VF, X, Y, the K-values K) and the phase
// properties (HL, HV, RHOL, RHOV, RHOML, MWL, MWV), by an equation flash with
// rigorous or local properties or by a procedure flash. The material and
// polymer streams and the stream sensor link its members by name.
#pragma once
#include "properties/flash2_members.h"
#include "types/protocol.h"

#define KZ_PROPS_FLASH2_MEMBERS(M) \
  KZ_FLASH2_SETTINGS(M)            \
  KZ_FLASH2_STATE(M)               \
  KZ_FLASH2_FACTORS(M)             \
  KZ_POLYMER_MEMBERS(M)            \
  KZ_FLASH2_VALIDPHASES(M)

class TAVRELO_API KZ_PROPS_FLASH2 : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_PROPS_FLASH2, KZ_GENERICMODEL)
  static constexpr bool kBound = false;
  static constexpr bool kEntropy = false;
  void GlobalDefaults(Assigner& a);
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);
};
