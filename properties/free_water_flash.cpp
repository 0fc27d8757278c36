/*
 * Defines the PROPS_FLASH2W form of FREE_WATER_FLASH over the shared equation walk.
 */
#include "properties/free_water_flash.h"

#include "properties/free_water_flash_equations.h"

KZ_DEFINE_FORM(PROPS_FLASH2W, FREE_WATER_FLASH)
