// What the rate models (single-point and plug-flow, each with fixed or
// replaceable sub-models) do alike: reach their configuration model
// (element 1 of IRXNCFGMODEL) and their reaction models, name the
// configuration for them, call the molar-weight and density routines, and
// link the sub-models' members to their own, each link an equality
// written left − right.
//
// A rate model holds its sub-models directly or in replaceable members; a
// sub-model that is missing (a slot filled with another kind, an element not
// made yet), or a reaction model that lacks an element for PHASE, leaves out
// the links that would read it, noted in a SkippedData that the counting
// pass reports.
#pragma once
#include "frame/value_helpers.h"
#include "frame/virtual.h"
#include "procedures/declarations.h"
#include "reactions/names_configuration.h"
#include "reactions/reaction_terms.h"
#include "reactions/zovrxnbasemodel.h"
#include "types/counted_range.h"
#include "types/data_access.h"
#include "types/equation_shapes.h"
#include "types/skipped_data.h"

// The sub-model in a member: the member itself, or the model that fills a
// replaceable member, null while the slot holds another kind.
template <class T>
T* Filled(T& member) {
  return &member;
}
template <class T>
T* Filled(KZ_Virtual<T>& slot) {
  return dynamic_cast<T*>(slot.VirtualLink());
}

// Element i of a sub-model array, held directly or in a replaceable member;
// null when missing. A slot over an array of a base type may hold an array
// of a derived type, so the array that fills it is read as its host base.
template <class E>
E* ElementAt(KZ_ARRAY_I<E>& array, int i) {
  return Element(array, i);
}
template <class E>
E* ElementAt(KZ_Virtual<KZ_ARRAY_I<E>>& slot, int i) {
  auto* array = dynamic_cast<KZ_BASE_I*>(slot.VirtualLink());
  return array ? dynamic_cast<E*>(ElementIn(*array, i)) : nullptr;
}
// Binds the array that fills a replaceable member to its index set, and
// records the binding: the array's own, or, for an array of a class of the
// host's, the one `kept` holds for the slot.
template <class E>
void BindFilled(KZ_Virtual<KZ_ARRAY_I<E>>& slot, KZ_Set& set, KeptBinding& kept) {
  auto* array = dynamic_cast<KZ_BASE_I*>(slot.VirtualLink());
  if (!array) return;
  array->SetDim(set);
  KZ_Set* sets[] = {&set};
  kept.Keep(slot, *array).RecordSets(sets, 1);
}

// The one configuration model, element 1 of IRXNCFGMODEL, addressed by the
// literal index; null when missing.
template <class M>
auto* OnlyConfigurationModel(M& m) {
  return ElementAt(m.IRXNCFGMODEL, 1);
}

// The points 1..NPOINTS of a plug-flow model, whose row bounds the count.
template <class M, class Reader>
KZ_IntSetValue PointRange(M& m, Reader& r) {
  return CountedRange(r.Val(m.NPOINTS));
}

// Names the rate model's configuration for the configuration model.
template <class M>
void NameConfigurationModel(M& m, Assigner& a, int ordinal) {
  if (auto* cfgm = OnlyConfigurationModel(m)) NameConfiguration(a, ordinal, m.IRXNCFG, cfgm->IRXNCFG);
}

// KZ_Eqn<statement> in `block`, left = right, where both elements exist;
// else noted as a reaction model without that element for PHASE.
template <class Walk>
void Link(Walk& w, int block, int statement, KZ_VarParam* left, KZ_VarParam* right, SkippedData& skipped,
          const char* phase) {
  if (left && right) return Equal(w, block, statement, *left, *right);
  skipped.Note("the reaction model has no element of phase %s for KZ_Eqn%d", Shown(phase).text, statement);
}

// KZ_Eqn1 in block 1: the molar weights of the components, one output each.
template <class M, class Walk>
void MolarWeights(M& m, Walk& w, int callId) {
  KZ_COMPONENTLISTNAME* list = m.ComponentList();
  w.Call(Decl<KZProc_PMOLWEIGHTS>, 1, 1, callId, 0, list, Over(m.MWS, *list));
}

// KZ_Eqn2 in block 2: the configuration model's molar weight of each
// component of its list that the rate model's list holds.
template <class M, class C, class Walk>
void MolarWeightLinks(M& m, Walk& w, C& cfgm) {
  w.ForS(Common(w, *cfgm.ComponentList(), *m.ComponentList()),
         [&](KZ_StringSetIter& c) { Equal(w, 2, 2, cfgm.MWS(w.Val(c)), m.MWS(w.Val(c))); });
}

// KZ_Eqn3 and KZ_Eqn4 in block 3, with a solid catalyst: the bed's density
// and voidage.
template <class M, class C, class Walk>
void CatalystLinks(M& m, Walk& w, C& cfgm) {
  if (!TextIs(w.Val(m.SOLIDCATALYSTPRESENT), "Yes")) return;
  Equal(w, 3, 3, cfgm.CATDENSITY, m.CATDENSITY);
  Equal(w, 3, 4, cfgm.BEDVOIDAGE, m.BEDVOIDAGE);
}

// The density routine of PHASE: the liquid one for "Liquid", "Liquid1" or
// "Liquid2" (statement `statement`), the vapour one for "Vapor" (the next
// statement), none for any other phase.
struct DensityCalls {
  int liquid, vapor;
};
template <class M, class Walk, class... Args>
void DensityCall(M& m, Walk& w, int block, int statement, DensityCalls ids, Args&&... args) {
  KZ_COMPONENTLISTNAME* list = m.ComponentList();
  const char* phase = w.Val(m.PHASE);
  if (ValueContains(phase, KZ_StrSetValue("Liquid\"Liquid1\"Liquid2\"")))
    w.Call(Decl<KZProc_PDENS_MOL_LIQ>, block, statement, ids.liquid, 0, list, args...);
  else if (TextIs(phase, "Vapor"))
    w.Call(Decl<KZProc_PDENS_MOL_VAP>, block, statement + 1, ids.vapor, 0, list, args...);
}

// Every active phase of the reaction model's configuration at a holdup of
// 1, written (−1) + HOLDUP(k).
template <class Walk>
void UnitHoldups(Walk& w, KZ_ZOVRXNBASEMODEL& rxm, int block, int statement, SkippedData& skipped) {
  KZ_ZOVRXNBASECFG& cfg = *rxm.IRXNCFG;
  w.ForS(w.Val(cfg.ACTIVEPHASE), [&](KZ_StringSetIter& k) {
    KZ_FRACTION* holdup = ArraysHold(cfg.ACTIVEPHASE, w.Val(k)) ? Element(rxm.HOLDUP, w.Val(k)) : nullptr;
    if (!holdup) return skipped.Note("the reaction model has no HOLDUP(%s)", Shown(w.Val(k)).text);
    IsOne(w, block, statement, *holdup);
  });
}

// The reaction model's state for PHASE: its composition of each component
// of the rate model's list is `z(c)` (statement `statement` in `zBlock`),
// its density `rho` (the next statement, in `rhoBlock`).
template <class M, class Walk, class Composition>
void PhaseStateLinks(M& m, Walk& w, KZ_ZOVRXNBASEMODEL& rxm, int zBlock, int rhoBlock, int statement, Composition z,
                     KZ_VarParam& rho, SkippedData& skipped) {
  const char* phase = w.Val(m.PHASE);
  const bool held = ArraysHold((*rxm.IRXNCFG).ACTIVEPHASE, phase);
  w.ForS(w.Val(*m.ComponentList()), [&](KZ_StringSetIter& c) {
    Link(w, zBlock, statement, held ? Element(rxm.Z, phase, w.Val(c)) : nullptr, &z(w.Val(c)), skipped, phase);
  });
  Link(w, rhoBlock, statement + 1, held ? Element(rxm.RHO, phase) : nullptr, &rho, skipped, phase);
}

// The reaction model's heat-of-reaction correction in PHASE; null where its
// arrays over the configuration's phases hold none.
inline auto* HeatCorrectionIn(KZ_ZOVRXNBASEMODEL& rxm, const char* phase) {
  return ArraysHold((*rxm.IRXNCFG).ACTIVEPHASE, phase) ? Element(rxm.QRXNCORRPHASE, phase) : nullptr;
}

// The rate of each component is the reaction model's net generation rate
// in PHASE, `rate(c)`.
template <class M, class Walk, class Rates>
void GenerationRateLinks(M& m, Walk& w, KZ_ZOVRXNBASEMODEL& rxm, int block, int statement, Rates rate,
                         SkippedData& skipped) {
  const char* phase = w.Val(m.PHASE);
  const bool held = ArraysHold((*rxm.IRXNCFG).ACTIVEPHASE, phase);
  w.ForS(w.Val(*m.ComponentList()), [&](KZ_StringSetIter& c) {
    Link(w, block, statement, &rate(w.Val(c)), held ? Element(rxm.COMPRATE, phase, w.Val(c)) : nullptr, skipped, phase);
  });
}

// With heats of reaction in the rate model's configuration, the reference
// heat of each reaction it shares with the configuration model's.
template <class M, class C, class Walk>
void ReferenceHeatLinks(M& m, Walk& w, C* cfgm, int block, int statement) {
  auto& cfg = *m.IRXNCFG;
  if (!cfgm || !TextIs(w.Val(cfg.CALCHEATOFREACTION), "Yes")) return;
  KZ_ZOVRXNBASECFG& modelled = *cfgm->IRXNCFG;
  w.ForS(Common(w, cfg.RXNSET, modelled.RXNSET),
         [&](KZ_StringSetIter& r) { Equal(w, block, statement, m.DHRXNREF(w.Val(r)), cfgm->DHRXNREF(w.Val(r))); });
}
