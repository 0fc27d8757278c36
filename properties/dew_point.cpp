#include "properties/points.h"

#include "properties/point_statements.h"

const char* KZ_PROPS_DEW2::KZ_ContainerId() { return "Model PROPS_DEW2\tV7.2"; }

void KZ_PROPS_DEW2::GlobalDefaults(Assigner& a) { DefaultPropertyGlobals(*this, a); }
void KZ_PROPS_DEW2::Statements(Assigner& a) { PointStatements(*this, a); }

// At the dew point the liquid's mole fractions sum to one.
template <class Walk>
void KZ_PROPS_DEW2::EquationSection(Walk& w) {
  PointEquations(*this, w, X, kPointCalls.Column(PointForm::kDew));
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_DEW2, KZ_GENERICMODEL)
