#include "properties/liquid.h"

#include "properties/liquid_statements.h"

const char* KZ_PROPS_LIQUID::KZ_ContainerId() { return "Model PROPS_LIQUID\tV7.2"; }

void KZ_PROPS_LIQUID::GlobalDefaults(Assigner& a) { DefaultPropertyGlobals(*this, a); }
void KZ_PROPS_LIQUID::Statements(Assigner& a) { LiquidStatements(*this, a); }

template <class Walk>
void KZ_PROPS_LIQUID::EquationSection(Walk& w) {
  LiquidEquations(*this, w, kLiquidCalls.Column(LiquidForm::kPlain));
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_LIQUID, KZ_GENERICMODEL)
