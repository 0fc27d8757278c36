#include "properties/eflash_ext.h"

#include "properties/eflash_assignments.h"
#include "properties/eflash_dimensions.h"

const char* KZ_PROPS_EFLASH_EXT::KZ_ContainerId() { return "Model PROPS_EFLASH_EXT\tV7.2"; }

void KZ_PROPS_EFLASH_EXT::SetDims() { EflashSetDims(*this); }
void KZ_PROPS_EFLASH_EXT::GlobalDefaults(Assigner& a) { EflashGlobals(*this, a); }
void KZ_PROPS_EFLASH_EXT::Statements(Assigner& a) { EflashStatements(*this, a); }

double KZ_PROPS_EFLASH_EXT::Prod80751704(KZ_IntegerSetIter& r, int leaveOut) {
  return EflashProduct(*this, r, leaveOut, false);
}
double KZ_PROPS_EFLASH_EXT::Prod80752648(KZ_IntegerSetIter& r, int leaveOut) {
  return EflashProduct(*this, r, leaveOut, true);
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_EFLASH_EXT, KZ_GENERICMODEL)
