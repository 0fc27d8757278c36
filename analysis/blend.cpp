/*
 * Gives the BLEND form its definition, built on NAMED_COMPOSITION.
 */
#include "analysis/blend.h"

KZ_DEFINE_FORM(BLEND, NAMED_COMPOSITION)
