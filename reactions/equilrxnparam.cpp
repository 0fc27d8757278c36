/*
 * Supplies the container identifier and protocol definition of a record without members.
 */
#include "reactions/equilrxnparam.h"

const char* KZ_EQUILRXNPARAM::KZ_ContainerId() { return "Structure EQUILRXNPARAM\tV7.2"; }

KZ_DEFINE_PROTOCOL(KZ_EQUILRXNPARAM, KZ_GENERICSTRUCTURE)
