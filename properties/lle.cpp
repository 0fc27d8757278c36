#include "properties/lle.h"

#include "properties/lle_statements.h"

const char* KZ_PROPS_LLE::KZ_ContainerId() { return "Model PROPS_LLE\tV7.2"; }

void KZ_PROPS_LLE::GlobalDefaults(Assigner& a) { LleGlobalDefaults(*this, a); }
void KZ_PROPS_LLE::IndexSets(Assigner& a) { LleIndexSets(*this, a); }
void KZ_PROPS_LLE::Statements(Assigner& a) { LleAssignments(*this, a); }

template <class Walk>
void KZ_PROPS_LLE::EquationSection(Walk& w) {
  LleStatements(*this, w, kLleCalls.Column(LleForm::kPlain)).Equations();
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_LLE, KZ_GENERICMODEL)
