#include "support/flash_types.h"

#include "frame/array_members.h"
#include "frame/global_members.h"
#include "support/flash_statements.h"

namespace {
constexpr TestFlashCallIds kCallIds{201, 202, 203, 204, 205, 206};
}  // namespace

const char* KZ_TESTFLASH_EXT::KZ_ContainerId() { return "Model TESTFLASH_EXT\tV7.2"; }

void KZ_TESTFLASH_EXT::GlobalDefaults(Assigner& a) { TestFlashGlobalDefaults(*this, a); }
void KZ_TESTFLASH_EXT::Statements(Assigner& a) { TestFlashStatements(*this, a); }

template <class Walk>
void KZ_TESTFLASH_EXT::EquationSection(Walk& w) {
  TestFlashEquations(*this, w, kCallIds);
}

KZ_DEFINE_PROTOCOL(KZ_TESTFLASH_EXT, KZ_GENERICMODEL)
