/*
 * Defines the container name and protocol of a record whose statements stand in its header.
 */
#include "reactions/glhhwrxnparam.h"

const char* KZ_GLHHWRXNPARAM::KZ_ContainerId() { return "Structure GLHHWRXNPARAM\tV7.2"; }

KZ_DEFINE_PROTOCOL(KZ_GLHHWRXNPARAM, KZ_GENERICSTRUCTURE)
