/*
 * Defines the bound form from the same templates as PROPS_LLE.
 */
#include "properties/lle_ext.h"

#include "properties/lle_statements.h"

KZ_DEFINE_FORM(PROPS_LLE_EXT, LLE)
