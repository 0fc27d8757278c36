/*
 * Defines the free-water split, whose equations stop at a refusal when water is lacking.
 */
#include "properties/liquid_water.h"

#include "properties/liquid_water_statements.h"

KZ_DEFINE_FORM(PROPS_LWE, LIQUID_WATER)
