#include "properties/eflash.h"

#include "properties/eflash_assignments.h"
#include "properties/eflash_dimensions.h"
#include "properties/eflash_equations.h"

namespace {
constexpr EflashSites kSites{.factorIsOne = 35,
                             .saltFactor = 36,
                             .noGeneration = 63,
                             .vapourOnly = {89299176, 89300024, 89300744, 89301240},
                             .liquidSaltMolarWeight = 89307056,
                             .liquidEnthalpy = 89309808,
                             .liquidEntropy = 89310632,
                             .liquidDensity = 89311424,
                             .liquidMolarWeight = 89312376,
                             .vapour = {89313200, 89314048, 89314768, 89315264},
                             .saltFactorCall = 89316320,
                             .saltEnthalpy = 89319104,
                             .saltEntropy = 89319944,
                             .saltDensity = 89320800,
                             .saltDensityStandard = 89321592,
                             .saltMolarWeight = 89322472,
                             .liquidFactorCall = 89324792,
                             .vapourFactorCall = 89325392,
                             .vle = 89329128,
                             .vleMurphree = 89330264,
                             .equilibrium = 89332224,
                             .saltEquilibrium = 89334600};
}  // namespace

const char* KZ_PROPS_EFLASH::KZ_ContainerId() { return "Model PROPS_EFLASH\tV7.2"; }

void KZ_PROPS_EFLASH::RecordDims() { EflashSetDims(*this); }
void KZ_PROPS_EFLASH::GlobalDefaults(Assigner& a) { EflashGlobals(*this, a); }
void KZ_PROPS_EFLASH::Statements(Assigner& a) { EflashStatements(*this, a); }

double KZ_PROPS_EFLASH::Prod81046096(KZ_IntegerSetIter& r, int leaveOut) {
  return EflashProduct(*this, r, leaveOut, false);
}
double KZ_PROPS_EFLASH::Prod81047032(KZ_IntegerSetIter& r, int leaveOut) {
  return EflashProduct(*this, r, leaveOut, true);
}

template <class Walk>
void KZ_PROPS_EFLASH::EquationSection(Walk& w) {
  EflashEquations(*this, w, kSites);
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_EFLASH, KZ_GENERICMODEL)
