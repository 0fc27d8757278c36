/*
 * Forwards the bound form's defaults, statements and equations to the shared templates, so a
 * change there reaches the plain form too.
 */
#include "support/flash_types.h"

#include "frame/array_members.h"
#include "frame/global_members.h"
#include "support/flash_statements.h"

const char* KZ_TESTFLASH_EXT::KZ_ContainerId() { return "Model TESTFLASH_EXT\tV7.2"; }

void KZ_TESTFLASH_EXT::GlobalDefaults(Assigner& a) { TestFlashGlobalDefaults(*this, a); }
void KZ_TESTFLASH_EXT::Statements(Assigner& a) { TestFlashStatements(*this, a); }

template <class Walk>
void KZ_TESTFLASH_EXT::EquationSection(Walk& w) {
  // This column holds identifiers such as 201, where the plain form has 101.
  TestFlashEquations(*this, w, kTestFlashCalls.Column(TestFlashForm::kBound));
}

KZ_DEFINE_PROTOCOL(KZ_TESTFLASH_EXT, KZ_GENERICMODEL)
