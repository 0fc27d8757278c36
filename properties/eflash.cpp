#include "properties/eflash.h"

#include "properties/eflash_assignments.h"
#include "properties/eflash_dimensions.h"

const char* KZ_PROPS_EFLASH::KZ_ContainerId() { return "Model PROPS_EFLASH\tV7.2"; }

void KZ_PROPS_EFLASH::SetDims() { EflashSetDims(*this); }
void KZ_PROPS_EFLASH::GlobalDefaults(Assigner& a) { EflashGlobals(*this, a); }
void KZ_PROPS_EFLASH::Statements(Assigner& a) { EflashStatements(*this, a); }

double KZ_PROPS_EFLASH::Prod81046096(KZ_IntegerSetIter& r, int leaveOut) {
  return EflashProduct(*this, r, leaveOut, false);
}
double KZ_PROPS_EFLASH::Prod81047032(KZ_IntegerSetIter& r, int leaveOut) {
  return EflashProduct(*this, r, leaveOut, true);
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_EFLASH, KZ_GENERICMODEL)
