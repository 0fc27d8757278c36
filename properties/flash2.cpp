#include "properties/flash2.h"

#include "properties/flash2_statements.h"

const char* KZ_PROPS_FLASH2::KZ_ContainerId() { return "Model PROPS_FLASH2\tV7.2"; }

void KZ_PROPS_FLASH2::GlobalDefaults(Assigner& a) { DefaultFlashGlobals(*this, a); }
void KZ_PROPS_FLASH2::Statements(Assigner& a) { Flash2Statements(*this, a); }

template <class Walk>
void KZ_PROPS_FLASH2::EquationSection(Walk& w) {
  Flash2Equations(*this, w, kFlash2Calls.Column(Flash2Form::kPlain));
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_FLASH2, KZ_GENERICMODEL)
