// The external-bound liquid-liquid split: the split of PROPS_LLE stated on the
// enclosing model's own T, P, X1, X2, LF1, LF2, HL1 and HL2, which its
// references are bound to; it also bounds the holder's T and P by the global
// limits and starts the holder's X1 and X2 at 1/n.
#pragma once
#include "properties/lle_members.h"
#include "types/protocol.h"

#define KZ_PROPS_LLE_EXT_MEMBERS(M) \
  KZ_LLE_MEMBERS(KZ_BOUND_FORM(M), KZ_KLLSPECTYPE_PROPS_LLE_EXT, KZ_KLLBASISTYPE_PROPS_LLE_EXT)

class TAVRELO_API KZ_PROPS_LLE_EXT : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_PROPS_LLE_EXT, KZ_GENERICMODEL)
  static constexpr bool kBound = true;
  void GlobalDefaults(Assigner& a);
  void IndexSets(Assigner& a);
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);
};
