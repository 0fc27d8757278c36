#include "support/flash_types.h"

const char* KZ_TESTFLASHHOLDER::KZ_ContainerId() { return "Model TESTFLASHHOLDER\tV7.2"; }

void KZ_TESTFLASHHOLDER::RecordDims() {
  (*X).SetDim(*ComponentList());
  (*Y).SetDim(*ComponentList());
}

KZ_DEFINE_PROTOCOL(KZ_TESTFLASHHOLDER, KZ_GENERICMODEL)
