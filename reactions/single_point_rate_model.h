// The equations of the single-point rate models, ZOVRXNRATE and
// ZOVRXNRATECUSTOM, written once over the form: the molar weights and their
// links to the configuration model, the catalyst links, the reaction
// model's temperature, pressure and holdups, the density of PHASE, the
// reaction model's state for PHASE, the components' rates and the
// heat-of-reaction links. The forms differ in their call identifiers and
// in the order of the last two statements.
#pragma once
#include "reactions/rate_model_links.h"

// The reaction model is there before the first run of the rate model's
// assignments, and binds its arrays over the configuration its IRXNCFG
// names as it is dimensioned, before the rate model names it: a name of the
// user's is checked first (RefuseNameBeforeNaming).
template <class M>
void CheckReactionModelName(M& m) {
  KZ_ZOVRXNBASEMODEL* rxm = Filled(m.IRXNMODEL);
  if (!rxm) return;
  Assigner a(m, 0, 0);
  RefuseNameBeforeNaming(a, m.IRXNCFG, rxm->IRXNCFG);
}

struct SinglePointForm {
  int molWeights;
  DensityCalls density;
  // QRXNCORR's link as statement 13, the DHRXNREF links as 14.
  bool correctionFirst;
};

template <class M, class Walk>
void SinglePointEquations(M& m, Walk& w, const SinglePointForm& form) {
  SkippedData skipped(m, "links", Walk::kReports);
  auto* cfgm = OnlyConfigurationModel(m);
  KZ_ZOVRXNBASEMODEL* rxm = Filled(m.IRXNMODEL);
  if (!cfgm) skipped.Note("IRXNCFGMODEL holds no configuration model 1");
  if (!rxm) skipped.Note("IRXNMODEL holds no reaction model");
  MolarWeights(m, w, form.molWeights);
  if (cfgm) {
    MolarWeightLinks(m, w, *cfgm);
    CatalystLinks(m, w, *cfgm);
  }
  if (rxm) {
    Equal(w, 4, 5, rxm->T, m.T);
    Equal(w, 5, 6, rxm->P, m.P);
    UnitHoldups(w, *rxm, 6, 7, skipped);
  }
  DensityCall(m, w, 7, 8, form.density, m.T, m.P, Over(m.Z, *m.ComponentList()), m.RHO);
  const char* phase = w.Val(m.PHASE);
  auto correction = [&](int block, int statement) {
    if (rxm) Link(w, block, statement, &m.QRXNCORR, HeatCorrectionIn(*rxm, phase), skipped, phase);
  };
  if (rxm) {
    PhaseStateLinks(
        m, w, *rxm, 8, 9, 10, [&](const char* c) -> KZ_VarParam& { return m.Z(c); }, m.RHO, skipped);
    GenerationRateLinks(
        m, w, *rxm, 10, 12, [&](const char* c) -> KZ_VarParam& { return m.RATE(c); }, skipped);
  }
  if (form.correctionFirst) {
    correction(11, 13);
    ReferenceHeatLinks(m, w, cfgm, 12, 14);
  } else {
    ReferenceHeatLinks(m, w, cfgm, 11, 13);
    correction(12, 14);
  }
}
