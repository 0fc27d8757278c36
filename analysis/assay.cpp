#include "analysis/assay.h"

const char* KZ_ASSAY::KZ_ContainerId() { return "Model ASSAY\tV7.2"; }

void KZ_ASSAY::Statements(Assigner& a) { NamedCompositionStatements(*this, a); }

template <class Walk>
void KZ_ASSAY::EquationSection(Walk& w) {
  NamedCompositionEquations(*this, w);
}

KZ_DEFINE_PROTOCOL(KZ_ASSAY, KZ_GENERICMODEL)
