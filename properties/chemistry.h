// The electrolyte chemistry: a flowsheet-wide structure listing numbered
// reactions (type, status, form, reactants, products, coefficients), the
// type of every component and the salt reaction a salt component belongs
// to, a scale factor and the smoothing tolerances. Its assignments derive
// the reactants and products by coefficient magnitude (R1, R2, P1, P2) and
// the reactions every component takes part in (RXNSET). The electrolyte
// flashes read it through a global-structure reference; nothing assigns it.
#pragma once
#include "frame/arrays.h"
#include "pellicon.h"
#include "types/parameter_types.h"
#include "types/protocol.h"
#include "types/skipped_data.h"

#define KZ_CHEMISTRY_MEMBERS(M)                                                                         \
  M(NRXN, KZ_INTEGERSET, "Total number of reactions", kNumbersFromZero)                                 \
  M(NSRXN, KZ_INTEGERSET, "Number of salt reactions", kNumbersFromZero)                                 \
  M(METHOD, KZ_COMPONENTS, "Log-transformed formulation option")                                        \
  M(STATUS, KZ_STATUSTYPE_CHEMISTRY, "Reaction Status")                                                 \
  M(CTYPE, KZ_ARRAY_S<KZ_CTYPETYPE>, "Component types", KZ_DIM(Components))                             \
  M(CSALT, KZ_ARRAY_S<KZ_INTEGERPARAMETER>, "Index of corresponding salt reaction number by component", \
    KZ_DIM(Components), kNumbersFromZero)                                                               \
  M(RXN_STATUS, KZ_ARRAY_I<KZ_STATUSTYPE>, "Reaction status", KZ_DIM(NRXN))                             \
  M(RXN_TYPE, KZ_ARRAY_I<KZ_RXN_TYPETYPE>, "Reaction type", KZ_DIM(NRXN))                               \
  M(RXN_FORM, KZ_ARRAY_I<KZ_RXN_FORMTYPE>, "Reaction form", KZ_DIM(NRXN))                               \
  M(STOIC, KZ_ARRAY_IS<KZ_REALPARAMETER>, "Reaction stoichiomerty", KZ_DIM(NRXN, Components))           \
  M(REAC, KZ_ARRAY_I<KZ_STRINGSET>, "List of reactants", KZ_DIM(NRXN))                                  \
  M(PROD, KZ_ARRAY_I<KZ_STRINGSET>, "List of products", KZ_DIM(NRXN))                                   \
  M(ESCALE, KZ_REALPARAMETER, "Equation Scale Factor")                                                  \
  M(XTOL, KZ_REALPARAMETER, "Composition smoothing tolerance")                                          \
  M(XTOL2, KZ_REALPARAMETER, "Composition smoothing tolerance squared")                                 \
  M(STOL, KZ_REALPARAMETER, "Salt smoothing tolerance")                                                 \
  M(ALOG, KZ_REALPARAMETER, "Log of composition smoothing tolerance")                                   \
  M(DLOG, KZ_REALPARAMETER, "Inverse of Composition smoothing tolerance")                               \
  M(R1ARRAY, KZ_ARRAY_IS<KZ_STRINGPARAMETER>, KZ_DIM(NRXN, Components))                                 \
  M(R2ARRAY, KZ_ARRAY_IS<KZ_STRINGPARAMETER>, KZ_DIM(NRXN, Components))                                 \
  M(P1ARRAY, KZ_ARRAY_IS<KZ_STRINGPARAMETER>, KZ_DIM(NRXN, Components))                                 \
  M(P2ARRAY, KZ_ARRAY_IS<KZ_STRINGPARAMETER>, KZ_DIM(NRXN, Components))                                 \
  M(R1, KZ_ARRAY_I<KZ_STRINGSET>, KZ_DIM(NRXN))                                                         \
  M(R2, KZ_ARRAY_I<KZ_STRINGSET>, KZ_DIM(NRXN))                                                         \
  M(P1, KZ_ARRAY_I<KZ_STRINGSET>, KZ_DIM(NRXN))                                                         \
  M(P2, KZ_ARRAY_I<KZ_STRINGSET>, KZ_DIM(NRXN))                                                         \
  M(GENARRAY, KZ_ARRAY_IS<KZ_INTEGERPARAMETER>, KZ_DIM(NRXN, Components))                               \
  M(RXNSET, KZ_ARRAY_S<KZ_INTEGERSET>, KZ_DIM(Components))

class TAVRELO_API KZ_CHEMISTRY : public KZ_GENERICSTRUCTURE {
  KZ_GENERATED_TYPE(KZ_CHEMISTRY, KZ_GENERICSTRUCTURE)
  void Statements(Assigner& a);
  // Once every run is over, the salt reactions NSRXN given with the
  // chemistry must be reactions of NRXN whose RXN_TYPE is "Salt": another
  // value is refused, and the chemistry holds none (ordinal 2's empty set),
  // on which the electrolyte flashes build.
  void ChecksAfterTheRuns(Assigner& a);
  // Whether `reaction` may be a salt reaction of the chemistry: one of its
  // NRXN whose RXN_TYPE is "Salt", compared ignoring case; read through `r`.
  template <class Reader>
  bool IsSaltReaction(Reader& r, int reaction);
  // Whether every reaction of `salts` is one (IsSaltReaction).
  template <class Reader>
  bool AreSaltReactions(Reader& r, const YWValue& salts);
  // Whether it builds on salt reactions, and which: those of NSRXN where
  // each is one, as its values tell whether or not its check of NSRXN
  // (ChecksAfterTheRuns) has run yet, or those it builds on in place of a
  // value it refused; else none.
  template <class Reader>
  bool BuildsOnSaltReactions(Reader& r);
  template <class Reader>
  KZ_SetValue SaltReactions(Reader& r);

  // Each result is one set shared by all chemistries, cleared on every call:
  // the union over the reactants c of REAC(i) of R1ARRAY(i, c), of R2ARRAY(i, c);
  // over the products of PROD(i) of P1ARRAY(i, c), of P2ARRAY(i, c); and over
  // the reactions i of NRXN of GENARRAY(i, c). A species that is no component
  // has no element and adds nothing.
  KZ_SetValue& UnionFn78366128(KZ_IntegerSetIter& i);
  KZ_SetValue& UnionFn78367280(KZ_IntegerSetIter& i);
  KZ_SetValue& UnionFn78388536(KZ_IntegerSetIter& i);
  KZ_SetValue& UnionFn78389688(KZ_IntegerSetIter& i);
  KZ_SetValue& UnionFn78400176(KZ_StringSetIter& c);

 private:
  using Working = KZ_ARRAY_IS<KZ_STRINGPARAMETER>;
  void SortSpecies(Assigner& a, int i, KZ_ARRAY_I<KZ_STRINGSET>& species, Working& ones, Working& twos, int ordinal);
};

template <class Reader>
bool KZ_CHEMISTRY::IsSaltReaction(Reader& r, int reaction) {
  if (!(r.Val(NRXN) >= reaction)) return false;
  KZ_RXN_TYPETYPE* type = Element(RXN_TYPE, reaction);
  return type && TextIs(r.Val(*type), "Salt");
}

template <class Reader>
bool KZ_CHEMISTRY::AreSaltReactions(Reader& r, const YWValue& salts) {
  KZ_IntegerSetIter i(salts);
  while (i.Next())
    if (!IsSaltReaction(r, i.v())) return false;
  return true;
}

template <class Reader>
bool KZ_CHEMISTRY::BuildsOnSaltReactions(Reader& r) {
  return refused_values::KeepsArraysOff(NSRXN) ? refused_values::Of(NSRXN).SetSize() > 0
                                               : AreSaltReactions(r, NSRXN.v());
}

template <class Reader>
KZ_SetValue KZ_CHEMISTRY::SaltReactions(Reader& r) {
  if (!BuildsOnSaltReactions(r)) return KZ_SetValue(YWValue::kSet);
  return refused_values::KeepsArraysOff(NSRXN) ? refused_values::Of(NSRXN) : NSRXN.v();
}
