/*
 * Sets up the single-point rate model with replaceable parts, passing the configuration to
 * whichever models fill them and sharing SinglePointEquations for the equations.
 */
#include "reactions/zovrxnratecustom.h"

#include "reactions/names_configuration.h"
#include "reactions/single_point_rate_model.h"

const char* KZ_ZOVRXNRATECUSTOM::KZ_ContainerId() { return "Model ZOVRXNRATECUSTOM\tV7.2"; }

void KZ_ZOVRXNRATECUSTOM::RecordDims() {
  // The array sits in a replaceable slot, so its binding is kept in a member of this object.
  BindFilled(IRXNCFGMODEL, KZ_IRXNCFGMODEL_SET1, m_IRXNCFGMODELBinding);
  if (NamesConfiguration(IRXNCFG)) Bind(*this, DHRXNREF, (*IRXNCFG).RXNSET);
  CheckReactionModelName(*this);
}

void KZ_ZOVRXNRATECUSTOM::IndexSets(Assigner& a) { a.IndexSet(1, KZ_IRXNCFGMODEL_SET1, KZ_IntSetValue("1\"")); }

void KZ_ZOVRXNRATECUSTOM::Statements(Assigner& a) {
  a.Set(2, SOLIDCATALYSTPRESENT, "No");
  a.Set(3, QRXNCORR, 0.0);
  NameConfigurationModel(*this, a, 4);
  // The slot may hold no base reaction model, in which case statement 5 is skipped.
  if (KZ_ZOVRXNBASEMODEL* rxm = Filled(IRXNMODEL)) NameConfiguration(a, 5, IRXNCFG, rxm->IRXNCFG);
}

template <class Walk>
void KZ_ZOVRXNRATECUSTOM::EquationSection(Walk& w) {
  SinglePointEquations(*this, w, {87360896, {87364160, 87365072}, true});
}

KZ_DEFINE_PROTOCOL(KZ_ZOVRXNRATECUSTOM, KZ_GENERICMODEL)
