#include "reactions/zovplugrxnratecustom.h"

#include "reactions/plug_flow_rate_model.h"

const char* KZ_ZOVPLUGRXNRATECUSTOM::KZ_ContainerId() { return "Model ZOVPLUGRXNRATECUSTOM\tV7.2"; }

void KZ_ZOVPLUGRXNRATECUSTOM::RecordDims() {
  BindFilled(IRXNCFGMODEL, KZ_IRXNCFGMODEL_SET1, m_IRXNCFGMODELBinding);
  BindFilled(IRXNMODEL, KZ_IRXNMODEL_SET1, m_IRXNMODELBinding);
  BindPointMembers(*this);
}

void KZ_ZOVPLUGRXNRATECUSTOM::IndexSets(Assigner& a) {
  const KZ_IntSetValue points = PointRange(*this, a);
  a.IndexSet(1, KZ_IRXNCFGMODEL_SET1, KZ_IntSetValue("1\""));
  a.IndexSet(2, KZ_IRXNMODEL_SET1, points);
  PointSets(*this, a, 3, points);
}

// QRXNCORR follows the sets built from NPOINTS before ordinal 9: a point it
// lacks yet is passed over, and the host's next round starts it.
void KZ_ZOVPLUGRXNRATECUSTOM::Statements(Assigner& a) {
  a.Set(9, NPOINTS, 1);
  a.Set(10, SOLIDCATALYSTPRESENT, "No");
  EachNumber(PointRange(*this, a), [&](int i) {
    if (KZ_HEAT_REACT* correction = Element(QRXNCORR, i)) a.Set(11, *correction, 0.0);
  });
  NameConfigurationModel(*this, a, 12);
  NameReactionModels(*this, a, 13);
}

template <class Walk>
void KZ_ZOVPLUGRXNRATECUSTOM::EquationSection(Walk& w) {
  PlugFlowEquations(*this, w, {87310424, {87311832, 87312720}});
}

KZ_DEFINE_PROTOCOL(KZ_ZOVPLUGRXNRATECUSTOM, KZ_GENERICMODEL)
