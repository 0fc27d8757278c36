/*
 * Fits the shared plug-flow templates to this type. One range from PointRange sizes both the point
 * sets and the reaction models, so point i has its own model i, while the configuration model has
 * the single index 1.
 */
#include "reactions/zovplugrxnrate.h"

#include "reactions/plug_flow_rate_model.h"

const char* KZ_ZOVPLUGRXNRATE::KZ_ContainerId() { return "Model ZOVPLUGRXNRATE\tV7.2"; }

void KZ_ZOVPLUGRXNRATE::RecordDims() { BindPointMembers(*this); }

void KZ_ZOVPLUGRXNRATE::IndexSets(Assigner& a) {
  const KZ_IntSetValue points = PointRange(*this, a);
  PointSets(*this, a, 1, points);
  // PointSets started at ordinal 1 and the type has six point sets, hence 7 here.
  a.IndexSet(7, KZ_IRXNCFGMODEL_SET1, KZ_IntSetValue("1\""));
  a.IndexSet(8, KZ_IRXNMODEL_SET1, points);
}

void KZ_ZOVPLUGRXNRATE::Statements(Assigner& a) {
  a.Set(9, NPOINTS, 1);
  a.Set(10, SOLIDCATALYSTPRESENT, "No");
  NameConfigurationModel(*this, a, 11);
  NameReactionModels(*this, a, 12);
}

template <class Walk>
void KZ_ZOVPLUGRXNRATE::EquationSection(Walk& w) {
  PlugFlowEquations(*this, w, {87277496, {87282064, 87282952}});
}

KZ_DEFINE_PROTOCOL(KZ_ZOVPLUGRXNRATE, KZ_GENERICMODEL)
