/*
 * Defines the PROPS_BUB2 form with one macro expansion, relying on the headers included first.
 */
#include "properties/points.h"

#include "properties/point_statements.h"

KZ_DEFINE_FORM(PROPS_BUB2, POINT)
