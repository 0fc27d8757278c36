/*
 * Defines the plain two-phase flash, which alone defaults YIN to 1/n.
 */
#include "properties/flash2.h"

#include "properties/flash2_statements.h"

KZ_DEFINE_FORM(PROPS_FLASH2, FLASH2)
