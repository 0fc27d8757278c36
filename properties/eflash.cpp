#include "properties/eflash.h"

#include "properties/eflash_assignments.h"
#include "properties/eflash_dimensions.h"
#include "properties/eflash_equations.h"

namespace {
constexpr EflashSites kSites{
    .factorIsOne = 35, .saltFactor = 36, .noGeneration = 63, .calls = kEflashCalls.Column(EflashForm::kPlain)};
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
