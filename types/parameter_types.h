// The parameter types: classes on the host's string, real and integer
// parameters that answer the host's questions about their defaults.
#pragma once
#include "types/catalogue_rows.h"

#define PARAMTYPE KZ_CATALOGUE_CLASS
#include "types/parameter_types.def"
