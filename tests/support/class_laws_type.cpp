/*
 * Names the test structure's container and defines its protocol over ZOVRXNBASECFG.
 */
#include "support/class_laws_type.h"

const char* KZ_TESTCLASSLAWS::KZ_ContainerId() { return "Structure TESTCLASSLAWS\tV7.2"; }

KZ_DEFINE_PROTOCOL(KZ_TESTCLASSLAWS, KZ_ZOVRXNBASECFG)
