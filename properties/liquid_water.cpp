#include "properties/liquid_water.h"

#include "properties/liquid_water_statements.h"

const char* KZ_PROPS_LWE::KZ_ContainerId() { return "Model PROPS_LWE\tV7.2"; }

void KZ_PROPS_LWE::GlobalDefaults(Assigner& a) { LiquidWaterGlobalDefaults(*this, a); }
void KZ_PROPS_LWE::Statements(Assigner& a) { LiquidWaterStatements(*this, a); }

template <class Walk>
void KZ_PROPS_LWE::EquationSection(Walk& w) {
  LiquidWaterEquations(*this, w, kLiquidWaterCalls.Column(LiquidWaterForm::kPlain));
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_LWE, KZ_GENERICMODEL)
