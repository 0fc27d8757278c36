#include "properties/free_water_flash.h"

#include "properties/free_water_flash_equations.h"

const char* KZ_PROPS_FLASH2W::KZ_ContainerId() { return "Model PROPS_FLASH2W\tV7.2"; }

void KZ_PROPS_FLASH2W::GlobalDefaults(Assigner& a) { FreeWaterFlashGlobalDefaults(*this, a); }
void KZ_PROPS_FLASH2W::Statements(Assigner& a) { FreeWaterFlashStatements(*this, a); }

template <class Walk>
void KZ_PROPS_FLASH2W::EquationSection(Walk& w) {
  FreeWaterFlashEquations(*this, w, kFreeWaterCalls.Column(FreeWaterForm::kPlain));
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_FLASH2W, KZ_GENERICMODEL)
