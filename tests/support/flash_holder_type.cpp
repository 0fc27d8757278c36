/*
 * Supplies the holder's identifying string and expands its protocol definitions.
 */
#include "support/flash_types.h"

const char* KZ_TESTFLASHHOLDER::KZ_ContainerId() { return "Model TESTFLASHHOLDER\tV7.2"; }

KZ_DEFINE_PROTOCOL(KZ_TESTFLASHHOLDER, KZ_GENERICMODEL)
