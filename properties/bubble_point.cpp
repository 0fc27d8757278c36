#include "properties/points.h"

#include "properties/point_statements.h"

const char* KZ_PROPS_BUB2::KZ_ContainerId() { return "Model PROPS_BUB2\tV7.2"; }

void KZ_PROPS_BUB2::GlobalDefaults(Assigner& a) { DefaultPropertyGlobals(*this, a); }
void KZ_PROPS_BUB2::Statements(Assigner& a) { PointStatements(*this, a); }

// At the bubble point the vapour's mole fractions sum to one.
template <class Walk>
void KZ_PROPS_BUB2::EquationSection(Walk& w) {
  PointEquations(*this, w, Y, kPointCalls.Column(PointForm::kBubble));
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_BUB2, KZ_GENERICMODEL)
