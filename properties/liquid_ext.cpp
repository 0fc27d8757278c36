/*
 * Defines the liquid form whose even composition default lands on the linked X.
 */
#include "properties/liquid_ext.h"

#include "properties/liquid_statements.h"

KZ_DEFINE_FORM(PROPS_LIQUID_EXT, LIQUID)
