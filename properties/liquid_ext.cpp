#include "properties/liquid_ext.h"

#include "properties/liquid_statements.h"

const char* KZ_PROPS_LIQUID_EXT::KZ_ContainerId() { return "Model PROPS_LIQUID_EXT\tV7.2"; }

// X is the linked model's.
void KZ_PROPS_LIQUID_EXT::GlobalDefaults(Assigner& a) { DefaultPropertyGlobals(*this, a); }
void KZ_PROPS_LIQUID_EXT::Statements(Assigner& a) { LiquidStatements(*this, a); }

template <class Walk>
void KZ_PROPS_LIQUID_EXT::EquationSection(Walk& w) {
  LiquidEquations(*this, w, kLiquidCalls.Column(LiquidForm::kBound));
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_LIQUID_EXT, KZ_GENERICMODEL)
