#include "properties/liquid_entropy.h"

#include "properties/liquid_statements.h"

namespace {
constexpr LiquidCallIds kCallIds{.rigEnthalpy = 87650392,
                                 .rigDensity = 87651088,
                                 .rigEntropy = 87651760,
                                 .polymerEnthalpy = 87652768,
                                 .polymerDensity = 87653696,
                                 .polymerEntropy = 87654600,
                                 .rigMolWeight = 87655120,
                                 .locParameters = 87656224,
                                 .locEntropyParameters = 87656928,
                                 .locEnthalpy = 87657592,
                                 .locMassDensity = 87658184,
                                 .locMolWeight = 87658760,
                                 .locEntropy = 87659896};
}  // namespace

const char* KZ_PROPS_LIQ_ENTR::KZ_ContainerId() { return "Model PROPS_LIQ_ENTR\tV7.2"; }

void KZ_PROPS_LIQ_ENTR::GlobalDefaults(Assigner& a) { DefaultPropertyGlobals(*this, a); }
void KZ_PROPS_LIQ_ENTR::Statements(Assigner& a) { LiquidStatements(*this, a); }

template <class Walk>
void KZ_PROPS_LIQ_ENTR::EquationSection(Walk& w) {
  LiquidEquations(*this, w, kCallIds);
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_LIQ_ENTR, KZ_GENERICMODEL)
