/*
 * Defines the external-bound flash, which leaves linked EFFTYPE, X and Y without defaults.
 */
#include "properties/flash2_ext.h"

#include "properties/flash2_statements.h"

KZ_DEFINE_FORM(PROPS_FLASH2_EXT, FLASH2)
