/*
 * Instantiates the POINT form PROPS_DEW2 through the shared form macro.
 */
#include "properties/points.h"

#include "properties/point_statements.h"

KZ_DEFINE_FORM(PROPS_DEW2, POINT)
