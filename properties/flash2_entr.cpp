#include "properties/flash2_entr.h"

#include "properties/flash2_statements.h"

const char* KZ_PROPS_FLASH2_ENTR::KZ_ContainerId() { return "Model PROPS_FLASH2_ENTR\tV7.2"; }

void KZ_PROPS_FLASH2_ENTR::GlobalDefaults(Assigner& a) { DefaultFlashGlobals(*this, a); }
void KZ_PROPS_FLASH2_ENTR::Statements(Assigner& a) { Flash2Statements(*this, a); }

template <class Walk>
void KZ_PROPS_FLASH2_ENTR::EquationSection(Walk& w) {
  Flash2Equations(*this, w, kFlash2Calls.Column(Flash2Form::kEntropy));
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_FLASH2_ENTR, KZ_GENERICMODEL)
