/*
 * Supplies the holder's identifying string and expands its protocol definitions.
 */
#include "support/flash2_holder_type.h"

const char* KZ_TESTFLASH2HOLDER::KZ_ContainerId() { return "Model TESTFLASH2HOLDER\tV7.2"; }

KZ_DEFINE_PROTOCOL(KZ_TESTFLASH2HOLDER, KZ_GENERICMODEL)
