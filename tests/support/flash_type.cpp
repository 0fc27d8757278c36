/*
 * Forwards the plain form's defaults, statements and equations to the templates shared with the
 * bound form.
 */
#include "support/flash_types.h"

#include "frame/array_members.h"
#include "frame/global_members.h"
#include "support/flash_statements.h"

const char* KZ_TESTFLASH::KZ_ContainerId() { return "Model TESTFLASH\tV7.2"; }

void KZ_TESTFLASH::GlobalDefaults(Assigner& a) { TestFlashGlobalDefaults(*this, a); }
void KZ_TESTFLASH::Statements(Assigner& a) { TestFlashStatements(*this, a); }

template <class Walk>
void KZ_TESTFLASH::EquationSection(Walk& w) {
  // The column must match the form, since the two forms' call identifiers differ.
  TestFlashEquations(*this, w, kTestFlashCalls.Column(TestFlashForm::kPlain));
}

KZ_DEFINE_PROTOCOL(KZ_TESTFLASH, KZ_GENERICMODEL)
