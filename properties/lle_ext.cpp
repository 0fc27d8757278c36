#include "properties/lle_ext.h"

#include "properties/lle_statements.h"

const char* KZ_PROPS_LLE_EXT::KZ_ContainerId() { return "Model PROPS_LLE_EXT\tV7.2"; }

// X1 and X2 are the holder's arrays.
void KZ_PROPS_LLE_EXT::GlobalDefaults(Assigner& a) { LleGlobalDefaults(*this, a); }
void KZ_PROPS_LLE_EXT::IndexSets(Assigner& a) { LleIndexSets(*this, a); }
void KZ_PROPS_LLE_EXT::Statements(Assigner& a) { LleAssignments(*this, a); }

template <class Walk>
void KZ_PROPS_LLE_EXT::EquationSection(Walk& w) {
  LleStatements(*this, w, kLleCalls.Column(LleForm::kBound)).Equations();
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_LLE_EXT, KZ_GENERICMODEL)
