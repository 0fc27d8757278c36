/*
 * Defines PROPS_FLASH2W_ENTR over that walk, with its entropy branches compiled in.
 */
#include "properties/free_water_flash_entropy.h"

#include "properties/free_water_flash_equations.h"

KZ_DEFINE_FORM(PROPS_FLASH2W_ENTR, FREE_WATER_FLASH)
