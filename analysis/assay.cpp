/*
 * Gives the ASSAY form its definition, built on NAMED_COMPOSITION.
 */
#include "analysis/assay.h"

KZ_DEFINE_FORM(ASSAY, NAMED_COMPOSITION)
