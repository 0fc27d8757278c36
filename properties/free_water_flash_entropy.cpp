#include "properties/free_water_flash_entropy.h"

#include "properties/free_water_flash_equations.h"

const char* KZ_PROPS_FLASH2W_ENTR::KZ_ContainerId() { return "Model PROPS_FLASH2W_ENTR\tV7.2"; }

void KZ_PROPS_FLASH2W_ENTR::GlobalDefaults(Assigner& a) { FreeWaterFlashGlobalDefaults(*this, a); }
void KZ_PROPS_FLASH2W_ENTR::Statements(Assigner& a) { FreeWaterFlashStatements(*this, a); }

template <class Walk>
void KZ_PROPS_FLASH2W_ENTR::EquationSection(Walk& w) {
  FreeWaterFlashEquations(*this, w, kFreeWaterCalls.Column(FreeWaterForm::kEntropy));
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_FLASH2W_ENTR, KZ_GENERICMODEL)
