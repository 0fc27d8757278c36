/*
 * Defines the plain form where its statement templates are visible.
 */
#include "properties/lle.h"

#include "properties/lle_statements.h"

KZ_DEFINE_FORM(PROPS_LLE, LLE)
