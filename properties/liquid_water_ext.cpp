#include "properties/liquid_water_ext.h"

#include "properties/liquid_water_statements.h"

namespace {
constexpr LiquidWaterCallIds kCallIds{.equilibrium3 = 88712080,
                                      .equilibrium4 = 88712688,
                                      .liquid2Enthalpy = 88713776,
                                      .liquid2Density = 88714384,
                                      .liquid1MolarWeight = 88714880,
                                      .liquid1Enthalpy = 88716712,
                                      .liquid1Density = 88717408,
                                      .kValue = 88718072,
                                      .polymerEnthalpy = {21, 88719088},
                                      .polymerDensity = {22, 88720024},
                                      .polymerKValue = {23, 88720936},
                                      .parameters = 88722544,
                                      .liquids = {88723240, 88723840, 88724416, 88725536, 88726096},
                                      .localKValue = 88727168};
}  // namespace

const char* KZ_PROPS_LWE_EXT::KZ_ContainerId() { return "Model PROPS_LWE_EXT\tV7.2"; }

// X1 and X2 are the holder's arrays.
void KZ_PROPS_LWE_EXT::GlobalDefaults(Assigner& a) { LiquidWaterGlobalDefaults(*this, a); }
void KZ_PROPS_LWE_EXT::Statements(Assigner& a) { LiquidWaterStatements(*this, a); }

template <class Walk>
void KZ_PROPS_LWE_EXT::EquationSection(Walk& w) {
  LiquidWaterEquations(*this, w, kCallIds);
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_LWE_EXT, KZ_GENERICMODEL)
