#include "properties/eflash.h"

#include "properties/eflash_assignments.h"
#include "properties/eflash_dimensions.h"
#include "properties/eflash_equations.h"

template <>
constexpr EflashSites kEflashSites<KZ_PROPS_EFLASH>{
    .factorIsOne = 35, .saltFactor = 36, .noGeneration = 63, .calls = kEflashCalls.Column(EflashForm::kPlain)};

void KZ_PROPS_EFLASH::RecordDims() { EflashSetDims(*this); }

double KZ_PROPS_EFLASH::Prod81046096(KZ_IntegerSetIter& r, int leaveOut) {
  return EflashProduct(*this, r, leaveOut, false);
}
double KZ_PROPS_EFLASH::Prod81047032(KZ_IntegerSetIter& r, int leaveOut) {
  return EflashProduct(*this, r, leaveOut, true);
}

KZ_DEFINE_FORM(PROPS_EFLASH, EFLASH)
