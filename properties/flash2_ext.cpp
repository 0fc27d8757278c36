#include "properties/flash2_ext.h"

#include "properties/flash2_statements.h"

const char* KZ_PROPS_FLASH2_EXT::KZ_ContainerId() { return "Model PROPS_FLASH2_EXT\tV7.2"; }

void KZ_PROPS_FLASH2_EXT::GlobalDefaults(Assigner& a) { DefaultFlashGlobals(*this, a); }
void KZ_PROPS_FLASH2_EXT::Statements(Assigner& a) { Flash2Statements(*this, a); }

template <class Walk>
void KZ_PROPS_FLASH2_EXT::EquationSection(Walk& w) {
  Flash2Equations(*this, w, kFlash2Calls.Column(Flash2Form::kBound));
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_FLASH2_EXT, KZ_GENERICMODEL)
