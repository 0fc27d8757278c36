// A framework model's SetDims binds the arrays it indexes through its
// configuration reference only once the reference names a configuration
// that is set up. The first SetDims runs before any assignment, and a
// reference that its holder's assignments name has nothing to bind to
// before; the host's next round binds them. A host may set the model up
// before the configuration it names: nothing is bound over that, so that no
// part is made over its sets, and the model refuses its equations.
//
//   if (NamesConfiguration(IRXNCFG)) Bind(*this, HREAC, (*IRXNCFG).RXNSET);
//   if (KZ_ZOVRXNCFG* cfg = NamedConfiguration(IRXNCFG)) Read(cfg->RXNPARAM);  // the same, one look-up
//   NameConfiguration(a, 8, IRXNCFG, sub.IRXNCFG);  // a holder names its sub-model's
#pragma once
#include "frame/global_structure.h"
#include "kz_refs.h"
#include "types/assigner.h"
#include "types/member_list.h"

// `yielded`, which `reference` has just yielded, where the reference names
// a configuration that is set up, or a name the host holds no configuration
// of (the stand-in); else null.
template <class S>
S* NamedConfiguration(KZ_GLOBALSTRUCTUREREFNAME<S>& reference, S& yielded) {
  return *reference.v() && !YieldedNotSetUp(reference, yielded) ? &yielded : nullptr;
}
// The same of what `reference` yields: the name is looked up once, for the
// test and the reading both.
template <class S>
S* NamedConfiguration(KZ_GLOBALSTRUCTUREREFNAME<S>& reference) {
  return *reference.v() ? NamedConfiguration(reference, *reference) : nullptr;
}
template <class S>
bool NamesConfiguration(KZ_GLOBALSTRUCTUREREFNAME<S>& reference) {
  return NamedConfiguration(reference) != nullptr;
}

// The name of the configuration `reference` names; "" for none.
template <class S>
const char* ConfigurationName(KZ_GLOBALSTRUCTUREREFNAME<S>& reference) {
  return static_cast<KZ_StructureType&>(*reference).v();
}

// Names for a held model's IRXNCFG the configuration that `own` names: the
// name, assigned to the structure the held reference has just yielded. The
// holder's name is the held model's: another of the user's is refused.
template <class S, class H>
void NameConfiguration(Assigner& a, int ordinal, KZ_GLOBALSTRUCTUREREFNAME<S>& own,
                       KZ_GLOBALSTRUCTUREREFNAME<H>& held) {
  const char* name = ConfigurationName(own);
  KZ_StructureType& named = *held;
  a.Set(ordinal, named, name);
  a.HandedThrough(held, name);
  a.TakesDerivedFrom(held, name, own);
}

// A held model that reads its configuration before its holder names it
// (one the second pass of its holder's run makes, which the holder names in
// the next round's first, or one there before the holder's first run, whose
// SetDims reads it first) takes a name of the user's as it is made: one
// other than the name `own` holds is refused at once, and the held model
// names none until its holder names it.
template <class S, class H>
void RefuseNameBeforeNaming(Assigner& a, KZ_GLOBALSTRUCTUREREFNAME<S>& own, KZ_GLOBALSTRUCTUREREFNAME<H>& held) {
  if (NamesConfiguration(held)) a.RefuseBeforeHanding(held, ConfigurationName(own), own, YWValue(""));
}
