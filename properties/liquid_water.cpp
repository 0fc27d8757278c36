#include "properties/liquid_water.h"

#include "properties/liquid_water_statements.h"

namespace {
constexpr LiquidWaterCallIds kCallIds{.equilibrium3 = 88672120,
                                      .equilibrium4 = 88672728,
                                      .liquid2Enthalpy = 88673816,
                                      .liquid2Density = 88674424,
                                      .liquid1MolarWeight = 88674920,
                                      .liquid1Enthalpy = 88676752,
                                      .liquid1Density = 88677448,
                                      .kValue = 88678112,
                                      .polymerEnthalpy = {21, 88679128},
                                      .polymerDensity = {22, 88680064},
                                      .polymerKValue = {23, 88680976},
                                      .parameters = 88682584,
                                      .liquids = {88683280, 88683872, 88684448, 88685568, 88686128},
                                      .localKValue = 88687200};
}  // namespace

const char* KZ_PROPS_LWE::KZ_ContainerId() { return "Model PROPS_LWE\tV7.2"; }

void KZ_PROPS_LWE::GlobalDefaults(Assigner& a) { LiquidWaterGlobalDefaults(*this, a); }
void KZ_PROPS_LWE::Statements(Assigner& a) { LiquidWaterStatements(*this, a); }

template <class Walk>
void KZ_PROPS_LWE::EquationSection(Walk& w) {
  LiquidWaterEquations(*this, w, kCallIds);
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_LWE, KZ_GENERICMODEL)
