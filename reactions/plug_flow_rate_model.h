// What the plug-flow rate models, ZOVPLUGRXNRATE and ZOVPLUGRXNRATECUSTOM,
// do alike over their points 1..NPOINTS: the index sets of the per-point
// members, the configuration's name for every sub-model, and the equation
// system, written once over the form. The plain form (kCatalyst) links the
// catalyst bed to the configuration model, which moves every later
// statement two numbers and one block on; the forms' call identifiers
// differ too.
#pragma once
#include "reactions/names_configuration.h"
#include "reactions/rate_model_links.h"

// Binds the per-point members and those over the components and the
// configuration's reactions.
template <class M>
void BindPointMembers(M& m) {
  Bind(m, m.T, m.KZ_T_SET1);
  Bind(m, m.P, m.KZ_P_SET1);
  Bind(m, m.Z, *m.ComponentList(), m.KZ_Z_SET2);
  Bind(m, m.MWS, *m.ComponentList());
  Bind(m, m.RHO, m.KZ_RHO_SET1);
  Bind(m, m.RATE, *m.ComponentList(), m.KZ_RATE_SET2);
  if (NamesConfiguration(m.IRXNCFG)) Bind(m, m.DHRXNREF, (*m.IRXNCFG).RXNSET);
  Bind(m, m.QRXNCORR, m.KZ_QRXNCORR_SET1);
}

// Ordinals first to first + 5: the per-point members' index sets, T, P, Z,
// RHO, RATE and QRXNCORR.
template <class M>
void PointSets(M& m, Assigner& a, int first, const KZ_IntSetValue& points) {
  a.IndexSet(first, m.KZ_T_SET1, points);
  a.IndexSet(first + 1, m.KZ_P_SET1, points);
  a.IndexSet(first + 2, m.KZ_Z_SET2, points);
  a.IndexSet(first + 3, m.KZ_RHO_SET1, points);
  a.IndexSet(first + 4, m.KZ_RATE_SET2, points);
  a.IndexSet(first + 5, m.KZ_QRXNCORR_SET1, points);
}

// The configuration's name for the reaction model of each point, after
// NPOINTS is assigned. In the first pass of a run the array follows the
// sets built from NPOINTS before: a point it lacks yet is passed over, and
// the host's next round names it.
template <class M>
void NameReactionModels(M& m, Assigner& a, int ordinal) {
  EachNumber(PointRange(m, a), [&](int i) {
    if (auto* rxm = ElementAt(m.IRXNMODEL, i)) NameConfiguration(a, ordinal, m.IRXNCFG, rxm->IRXNCFG);
  });
}

struct PlugFlowForm {
  int molWeights;
  DensityCalls density;
};

template <class M, class Walk>
void PlugFlowEquations(M& m, Walk& w, const PlugFlowForm& form) {
  constexpr int shift = M::kCatalyst ? 1 : 0;
  KZ_COMPONENTLISTNAME* list = m.ComponentList();
  SkippedData skipped(m, "links", Walk::kReports);
  auto* cfgm = OnlyConfigurationModel(m);
  if (!cfgm) skipped.Note("IRXNCFGMODEL holds no configuration model 1");
  // The reaction model of point i, null (noted) when there is none.
  auto reactionModel = [&](int i) -> KZ_ZOVRXNBASEMODEL* {
    KZ_ZOVRXNBASEMODEL* rxm = ElementAt(m.IRXNMODEL, i);
    if (!rxm) skipped.Note("IRXNMODEL holds no reaction model at point %d", i);
    return rxm;
  };
  MolarWeights(m, w, form.molWeights);
  if (cfgm) {
    MolarWeightLinks(m, w, *cfgm);
    if constexpr (M::kCatalyst) CatalystLinks(m, w, *cfgm);
  }
  const KZ_IntSetValue points = PointRange(m, w);
  const int pointBlock = 3 + shift;
  const int density = 3 + 2 * shift;
  w.ForI(points, [&](KZ_IntegerSetIter& ii) {
    const int i = w.Val(ii);
    DensityCall(m, w, pointBlock, density, form.density, m.T(i), m.P(i), Over(SliceLast(m.Z, i), *list), m.RHO(i));
    KZ_ZOVRXNBASEMODEL* rxm = reactionModel(i);
    if (!rxm) return;
    Equal(w, pointBlock, density + 2, rxm->T, m.T(i));
    Equal(w, pointBlock, density + 3, rxm->P, m.P(i));
    PhaseStateLinks(
        m, w, *rxm, pointBlock, pointBlock, density + 4, [&](const char* c) -> KZ_VarParam& { return m.Z(c, i); },
        m.RHO(i), skipped);
    UnitHoldups(w, *rxm, pointBlock, density + 6, skipped);
  });
  w.ForI(points, [&](KZ_IntegerSetIter& ii) {
    const int i = w.Val(ii);
    if (KZ_ZOVRXNBASEMODEL* rxm = reactionModel(i))
      GenerationRateLinks(
          m, w, *rxm, 4 + shift, 10 + 2 * shift, [&](const char* c) -> KZ_VarParam& { return m.RATE(c, i); }, skipped);
  });
  ReferenceHeatLinks(m, w, cfgm, 5 + shift, 11 + 2 * shift);
  const char* phase = w.Val(m.PHASE);
  w.ForI(points, [&](KZ_IntegerSetIter& ii) {
    const int i = w.Val(ii);
    if (KZ_ZOVRXNBASEMODEL* rxm = reactionModel(i))
      Link(w, 6 + shift, 12 + 2 * shift, &m.QRXNCORR(i), HeatCorrectionIn(*rxm, phase), skipped, phase);
  });
}
