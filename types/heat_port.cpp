/*
 * Gives the heat port its container id and its protocol definition.
 */
#include "types/heat_port.h"

const char* KZ_HEATPORT::KZ_ContainerId() { return "Port HEATPORT\tV7.2"; }

KZ_DEFINE_PROTOCOL(KZ_HEATPORT, KZ_GENERICPORT)
