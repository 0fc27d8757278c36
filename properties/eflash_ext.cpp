#include "properties/eflash_ext.h"

#include "properties/eflash_assignments.h"
#include "properties/eflash_dimensions.h"
#include "properties/eflash_equations.h"

namespace {
constexpr EflashSites kSites{.factorIsOne = 34,
                             .saltFactor = 35,
                             .noGeneration = 62,
                             .vapourOnly = {89156376, 0, 89157072, 89157568},
                             .liquidSaltMolarWeight = 89163392,
                             .liquidEnthalpy = 89166152,
                             .liquidEntropy = 89166976,
                             .liquidDensity = 89167768,
                             .liquidMolarWeight = 89168720,
                             .vapour = {89169544, 89170400, 89171120, 89171616},
                             .saltFactorCall = 89172672,
                             .saltEnthalpy = 89175456,
                             .saltEntropy = 89176296,
                             .saltDensity = 89177152,
                             .saltDensityStandard = 89177944,
                             .saltMolarWeight = 89178824,
                             .liquidFactorCall = 89181144,
                             .vapourFactorCall = 89181744,
                             .vle = 89185472,
                             .vleMurphree = 89186600,
                             .equilibrium = 89188560,
                             .saltEquilibrium = 89190936};
}  // namespace

const char* KZ_PROPS_EFLASH_EXT::KZ_ContainerId() { return "Model PROPS_EFLASH_EXT\tV7.2"; }

void KZ_PROPS_EFLASH_EXT::RecordDims() { EflashSetDims(*this); }
void KZ_PROPS_EFLASH_EXT::GlobalDefaults(Assigner& a) { EflashGlobals(*this, a); }
void KZ_PROPS_EFLASH_EXT::Statements(Assigner& a) { EflashStatements(*this, a); }

double KZ_PROPS_EFLASH_EXT::Prod80751704(KZ_IntegerSetIter& r, int leaveOut) {
  return EflashProduct(*this, r, leaveOut, false);
}
double KZ_PROPS_EFLASH_EXT::Prod80752648(KZ_IntegerSetIter& r, int leaveOut) {
  return EflashProduct(*this, r, leaveOut, true);
}

template <class Walk>
void KZ_PROPS_EFLASH_EXT::EquationSection(Walk& w) {
  EflashEquations(*this, w, kSites);
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_EFLASH_EXT, KZ_GENERICMODEL)
