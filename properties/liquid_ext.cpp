#include "properties/liquid_ext.h"

#include "properties/liquid_statements.h"

namespace {
constexpr LiquidCallIds kCallIds{.rigEnthalpy = 87629376,
                                 .rigDensity = 87630072,
                                 .polymerEnthalpy = 87631080,
                                 .polymerDensity = 87632008,
                                 .rigMolWeight = 87632528,
                                 .locParameters = 87633632,
                                 .locEnthalpy = 87634328,
                                 .locMassDensity = 87634920,
                                 .locMolWeight = 87635496};
}  // namespace

const char* KZ_PROPS_LIQUID_EXT::KZ_ContainerId() { return "Model PROPS_LIQUID_EXT\tV7.2"; }

// X is the linked model's.
void KZ_PROPS_LIQUID_EXT::GlobalDefaults(Assigner& a) { DefaultPropertyGlobals(*this, a); }
void KZ_PROPS_LIQUID_EXT::Statements(Assigner& a) { LiquidStatements(*this, a); }

template <class Walk>
void KZ_PROPS_LIQUID_EXT::EquationSection(Walk& w) {
  LiquidEquations(*this, w, kCallIds);
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_LIQUID_EXT, KZ_GENERICMODEL)
