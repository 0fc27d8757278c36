#include "properties/eflash_ext.h"

#include "properties/eflash_assignments.h"
#include "properties/eflash_dimensions.h"
#include "properties/eflash_equations.h"

namespace {
constexpr EflashSites kSites{
    .factorIsOne = 34, .saltFactor = 35, .noGeneration = 62, .calls = kEflashCalls.Column(EflashForm::kBound)};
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
