#include "properties/liquid_entropy.h"

#include "properties/liquid_statements.h"

const char* KZ_PROPS_LIQ_ENTR::KZ_ContainerId() { return "Model PROPS_LIQ_ENTR\tV7.2"; }

void KZ_PROPS_LIQ_ENTR::GlobalDefaults(Assigner& a) { DefaultPropertyGlobals(*this, a); }
void KZ_PROPS_LIQ_ENTR::Statements(Assigner& a) { LiquidStatements(*this, a); }

template <class Walk>
void KZ_PROPS_LIQ_ENTR::EquationSection(Walk& w) {
  LiquidEquations(*this, w, kLiquidCalls.Column(LiquidForm::kEntropy));
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_LIQ_ENTR, KZ_GENERICMODEL)
