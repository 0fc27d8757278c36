#include "support/flash_types.h"

#include "frame/array_members.h"
#include "frame/global_members.h"
#include "support/flash_statements.h"

namespace {
constexpr TestFlashCallIds kCallIds{101, 102, 103, 104, 105, 106};
}  // namespace

const char* KZ_TESTFLASH::KZ_ContainerId() { return "Model TESTFLASH\tV7.2"; }

void KZ_TESTFLASH::GlobalDefaults(Assigner& a) { TestFlashGlobalDefaults(*this, a); }
void KZ_TESTFLASH::Statements(Assigner& a) { TestFlashStatements(*this, a); }

template <class Walk>
void KZ_TESTFLASH::EquationSection(Walk& w) {
  TestFlashEquations(*this, w, kCallIds);
}

KZ_DEFINE_PROTOCOL(KZ_TESTFLASH, KZ_GENERICMODEL)
