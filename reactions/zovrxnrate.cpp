/*
 * Sets up a one-phase, single-point rate model by passing the named configuration to its
 * configuration model and its reaction model, and leaves the equations to the shared
 * SinglePointEquations.
 */
#include "reactions/zovrxnrate.h"

#include "reactions/names_configuration.h"
#include "reactions/single_point_rate_model.h"

const char* KZ_ZOVRXNRATE::KZ_ContainerId() { return "Model ZOVRXNRATE\tV7.2"; }

void KZ_ZOVRXNRATE::RecordDims() {
  // RXNSET belongs to the configuration, so DHRXNREF can be bound only once IRXNCFG names one.
  if (NamesConfiguration(IRXNCFG)) Bind(*this, DHRXNREF, (*IRXNCFG).RXNSET);
  CheckReactionModelName(*this);
}

void KZ_ZOVRXNRATE::IndexSets(Assigner& a) { a.IndexSet(1, KZ_IRXNCFGMODEL_SET1, KZ_IntSetValue("1\"")); }

void KZ_ZOVRXNRATE::Statements(Assigner& a) {
  a.Set(2, SOLIDCATALYSTPRESENT, "No");
  NameConfigurationModel(*this, a, 3);
  NameConfiguration(a, 4, IRXNCFG, IRXNMODEL.IRXNCFG);
}

template <class Walk>
void KZ_ZOVRXNRATE::EquationSection(Walk& w) {
  SinglePointEquations(*this, w, {87336560, {87340944, 87341856}, false});
}

KZ_DEFINE_PROTOCOL(KZ_ZOVRXNRATE, KZ_GENERICMODEL)
