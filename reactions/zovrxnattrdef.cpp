/*
 * Supplies the root structure's container identifier and protocol definition, nothing else.
 */
#include "reactions/zovrxnattrdef.h"

const char* KZ_ZOVRXNATTRDEF::KZ_ContainerId() { return "Structure ZOVRXNATTRDEF\tV7.2"; }

KZ_DEFINE_PROTOCOL(KZ_ZOVRXNATTRDEF, KZ_GENERICSTRUCTURE)
