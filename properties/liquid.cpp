/*
 * Defines the liquid form without entropy, so its polymer calls number from 3.
 */
#include "properties/liquid.h"

#include "properties/liquid_statements.h"

KZ_DEFINE_FORM(PROPS_LIQUID, LIQUID)
