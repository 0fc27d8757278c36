#include "reactions/calcdhrxn.h"

#include "reactions/reaction_terms.h"
#include "types/data_access.h"

const char* KZ_CALCDHRXN::KZ_ContainerId() { return "Model CALCDHRXN\tV7.2"; }

void KZ_CALCDHRXN::GlobalDefaults(Assigner& a) { a.Set(1, *C_TO_K, 273.15); }

// Until the configuration is named the arrays over its reactions are not
// bound, and their elements are passed over: the next round reaches them.
// Each component of a reaction is a reactant, a product or an inert, and
// takes its zero equations from that alone: a user's INERTS would write
// them twice or drop them, so it is derived.
void KZ_CALCDHRXN::Statements(Assigner& a) {
  KZ_ZOVRXNCFG& cfg = *IRXNCFG;
  const YWValue& components = a.Val(*ComponentList());
  EachName(a.Val(cfg.RXNSET), [&](const char* r) {
    EachName(components, [&](const char* c) {
      if (KZ_MOLEFRACTION* z = Element(ZREAC, r, c)) a.Set(2, *z, 0.0);
    });
  });
  EachName(a.Val(cfg.RXNSET), [&](const char* r) {
    EachName(components, [&](const char* c) {
      if (KZ_MOLEFRACTION* z = Element(ZPROD, r, c)) a.Set(3, *z, 0.0);
    });
  });
  a.Set(4, PROPOPTION, "Rigorous");
  EachName(a.Val(cfg.RXNSET), [&](const char* r) {
    KZ_ZOVRXNPARAMUNION* reaction = Element(cfg.RXNPARAM, r);
    KZ_STRINGSET* inerts = Element(INERTS, r);
    if (!reaction || !inerts) return;
    YWValue rest = components;
    rest -= a.Val(reaction->PRODUCTS);
    rest -= a.Val(reaction->REACTANTS);
    a.Derive(5, *inerts, KZ_SetValue(rest), "the component list less its reaction's PRODUCTS and REACTANTS");
  });
}

template <class Walk>
void KZ_CALCDHRXN::CheckReactions(Walk& w, Refusal& refusal) {
  KZ_ZOVRXNCFG& cfg = *IRXNCFG;
  EachName(w.Val(cfg.RXNSET), [&](const char* r) {
    if (refusal) return;
    KZ_ZOVRXNPARAMUNION* record = Element(cfg.RXNPARAM, r);
    if (!record)
      return refusal.Note("configuration \"%s\" has no record of reaction %s", Shown(cfg.v()).text, Shown(r).text);
    const YWValue components = ReactantsAndProducts(w, *record);
    EachName(components, [&](const char* c) {
      if (!refusal && !Element(ZREAC, r, c))
        refusal.Note("component %s of reaction %s is not in the component list", Shown(c).text, Shown(r).text);
    });
    CheckCoefficients(w, cfg, *record, r, components, refusal);
  });
}

// A reaction the statements cannot form (a component outside the list, a
// coefficient not given) refuses the equations, naming it.
template <class Walk>
void KZ_CALCDHRXN::EquationSection(Walk& w) {
  Refusal refusal;
  CheckReactions(w, refusal);
  if (refusal) return RefuseEquations(w, refusal);
  Mixtures(w);
  Heats(w);
}

KZ_DEFINE_PROTOCOL(KZ_CALCDHRXN, KZ_GENERICMODEL)
