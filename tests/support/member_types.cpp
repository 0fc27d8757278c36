/*
 * Gives the test-only type its container id and expands its protocol macro.
 */
#include "support/member_types.h"

#include "frame/array_members.h"
#include "frame/global_members.h"

const char* KZ_TESTMEMBERS::KZ_ContainerId() { return "Model TESTMEMBERS\tV7.2"; }

KZ_DEFINE_PROTOCOL(KZ_TESTMEMBERS, KZ_GENERICMODEL)
