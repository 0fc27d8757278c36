// The key components by which the liquid-liquid sub-models tell their two
// liquids apart: the set KEYCOMPS, one text per key component in KEYCOMPSA,
// and the internal index set KZ_KEYCOMPSA_SET1 of KEYCOMPSA.
//
// Members, applied in a type's member list (KEYCOMPSA's index set is built
// after it and registered just before it):
//   KZ_KEY_COMPONENT_MEMBERS(M)    KEYCOMPS "Key components", KEYCOMPSA,
//                                  KZ_KEYCOMPSA_SET1
// The key-component set: the set value of the literal "0" (the host reads it
// as the one element "0") united with the current value of KEYCOMPS. It is
// read through the pass's reader, built anew at each read:
//   KeyComponents(m)               a set the walkers and the assigner read
//   Over(m.KEYCOMPSA, KeyComponents(m))   the argument of a procedure call
// Assignments:
//   IndexKeyComponents(m, a, 10)   the index set, in both passes (IndexSets)
//   DefaultKeyComponents(m, a, 18) 18: KEYCOMPS the empty set; 19: each key
//                                  component's text in KEYCOMPSA its own name
// A user's key component outside the component list is refused by the row,
// before the index set is built from KEYCOMPS.
#pragma once
#include "properties/property_members.h"
#include "types/protocol.h"

#define KZ_KEY_COMPONENT_MEMBERS(M)                                       \
  M(KEYCOMPS, KZ_STRINGSET, "Key components", OfComponents())             \
  M(KEYCOMPSA, KZ_ARRAY_S<KZ_STRINGPARAMETER>, KZ_DIM(KZ_KEYCOMPSA_SET1)) \
  M(KZ_KEYCOMPSA_SET1, KZ_STRINGSET)

template <class M>
class KeyComponentSet {
 public:
  explicit KeyComponentSet(M& m) : m_(m) {}
  KZ_StrSetValue v() const { return Of(ReadsCurrent::Val(m_.KEYCOMPS)); }
  KZ_StrSetValue fv() const { return Of(ReadsConstant::Val(m_.KEYCOMPS)); }

 private:
  static KZ_StrSetValue Of(const KZ_SetValue& keys) {
    KZ_StrSetValue set("0");
    set += keys;
    return set;
  }
  M& m_;
};

template <class M>
KeyComponentSet<M> KeyComponents(M& m) {
  return KeyComponentSet<M>(m);
}

// Handed over as a general value, as the union leaves it.
template <class M>
void IndexKeyComponents(M& m, Assigner& a, int ordinal) {
  const KZ_StrSetValue set = KeyComponents(m).v();
  a.IndexSet(ordinal, m.KZ_KEYCOMPSA_SET1, static_cast<const YWValue&>(set));
}

// The names are those of KEYCOMPS as the empty default leaves it: a user's
// key components stand against it.
template <class M>
void DefaultKeyComponents(M& m, Assigner& a, int first) {
  a.Set(first, m.KEYCOMPS, KZ_SetValue(YWValue::kSet));
  KZ_StringSetIter k(a.Val(m.KEYCOMPS));
  while (k.Next()) a.Set(first + 1, m.KEYCOMPSA(a.Val(k)), a.Val(k));
}
