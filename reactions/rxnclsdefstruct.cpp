/*
 * Supplies the rate-law structure's container identifier and protocol definition, with no
 * assignments.
 */
#include "reactions/rxnclsdefstruct.h"

const char* KZ_RXNCLSDEFSTRUCT::KZ_ContainerId() { return "Structure RXNCLSDEFSTRUCT\tV7.2"; }

KZ_DEFINE_PROTOCOL(KZ_RXNCLSDEFSTRUCT, KZ_ZOVRXNATTRDEF)
