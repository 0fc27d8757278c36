#include "properties/liquid_water_ext.h"

#include "properties/liquid_water_statements.h"

const char* KZ_PROPS_LWE_EXT::KZ_ContainerId() { return "Model PROPS_LWE_EXT\tV7.2"; }

// X1 and X2 are the holder's arrays.
void KZ_PROPS_LWE_EXT::GlobalDefaults(Assigner& a) { LiquidWaterGlobalDefaults(*this, a); }
void KZ_PROPS_LWE_EXT::Statements(Assigner& a) { LiquidWaterStatements(*this, a); }

template <class Walk>
void KZ_PROPS_LWE_EXT::EquationSection(Walk& w) {
  LiquidWaterEquations(*this, w, kLiquidWaterCalls.Column(LiquidWaterForm::kBound));
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_LWE_EXT, KZ_GENERICMODEL)
