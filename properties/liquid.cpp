#include "properties/liquid.h"

#include "properties/liquid_statements.h"

namespace {
constexpr LiquidCallIds kCallIds{.rigEnthalpy = 87610760,
                                 .rigDensity = 87611456,
                                 .polymerEnthalpy = 87612464,
                                 .polymerDensity = 87613392,
                                 .rigMolWeight = 87613912,
                                 .locParameters = 87615016,
                                 .locEnthalpy = 87615712,
                                 .locMassDensity = 87616304,
                                 .locMolWeight = 87616880};
}  // namespace

const char* KZ_PROPS_LIQUID::KZ_ContainerId() { return "Model PROPS_LIQUID\tV7.2"; }

void KZ_PROPS_LIQUID::GlobalDefaults(Assigner& a) { DefaultPropertyGlobals(*this, a); }
void KZ_PROPS_LIQUID::Statements(Assigner& a) { LiquidStatements(*this, a); }

template <class Walk>
void KZ_PROPS_LIQUID::EquationSection(Walk& w) {
  LiquidEquations(*this, w, kCallIds);
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_LIQUID, KZ_GENERICMODEL)
