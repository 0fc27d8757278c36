#include "properties/eflash_ext.h"

#include "properties/eflash_assignments.h"
#include "properties/eflash_dimensions.h"
#include "properties/eflash_equations.h"

template <>
constexpr EflashSites kEflashSites<KZ_PROPS_EFLASH_EXT>{
    .factorIsOne = 34, .saltFactor = 35, .noGeneration = 62, .calls = kEflashCalls.Column(EflashForm::kBound)};

void KZ_PROPS_EFLASH_EXT::RecordDims() { EflashSetDims(*this); }

double KZ_PROPS_EFLASH_EXT::Prod80751704(KZ_IntegerSetIter& r, int leaveOut) {
  return EflashProduct(*this, r, leaveOut, false);
}
double KZ_PROPS_EFLASH_EXT::Prod80752648(KZ_IntegerSetIter& r, int leaveOut) {
  return EflashProduct(*this, r, leaveOut, true);
}

KZ_DEFINE_FORM(PROPS_EFLASH_EXT, EFLASH)
