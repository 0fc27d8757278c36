/*
 * Defines the entropy flash, whose entropy balance moves later statements to block 4.
 */
#include "properties/flash2_entr.h"

#include "properties/flash2_statements.h"

KZ_DEFINE_FORM(PROPS_FLASH2_ENTR, FLASH2)
