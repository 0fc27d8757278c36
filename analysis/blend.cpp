#include "analysis/blend.h"

const char* KZ_BLEND::KZ_ContainerId() { return "Model BLEND\tV7.2"; }

void KZ_BLEND::Statements(Assigner& a) { NamedCompositionStatements(*this, a); }

template <class Walk>
void KZ_BLEND::EquationSection(Walk& w) {
  NamedCompositionEquations(*this, w);
}

KZ_DEFINE_PROTOCOL(KZ_BLEND, KZ_GENERICMODEL)
