/*
 * Supplies the power-law coefficient record's container identifier and its protocol definition.
 */
#include "reactions/powerlawrxnparam.h"

const char* KZ_POWERLAWRXNPARAM::KZ_ContainerId() { return "Structure POWERLAWRXNPARAM\tV7.2"; }

KZ_DEFINE_PROTOCOL(KZ_POWERLAWRXNPARAM, KZ_GENERICSTRUCTURE)
