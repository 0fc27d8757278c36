/*
 * Defines the free-water split on linked state, taking call identifiers from the second column.
 */
#include "properties/liquid_water_ext.h"

#include "properties/liquid_water_statements.h"

KZ_DEFINE_FORM(PROPS_LWE_EXT, LIQUID_WATER)
