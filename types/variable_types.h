// The variable types: classes on the host's real variable, or on one another,
// that answer the host's questions about their defaults.
#pragma once
#include "types/catalogue_rows.h"

#define VARTYPE KZ_CATALOGUE_CLASS
#include "types/variable_types.def"
