/*
 * Defines the liquid form with entropy, whose third rigorous call moves polymer numbering to 4.
 */
#include "properties/liquid_entropy.h"

#include "properties/liquid_statements.h"

KZ_DEFINE_FORM(PROPS_LIQ_ENTR, LIQUID)
