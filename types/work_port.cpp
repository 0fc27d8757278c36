/*
 * Supplies the port's identifier text and expands its protocol definition.
 */
#include "types/work_port.h"

const char* KZ_WORKPORT::KZ_ContainerId() { return "Port WORKPORT\tV7.2"; }

KZ_DEFINE_PROTOCOL(KZ_WORKPORT, KZ_GENERICPORT)
