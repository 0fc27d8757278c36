// The template instances of the declarations in density.def.
#include "procedures/declarations.h"

#define KZ_PROC KZ_PROC_INSTANCE
#include "procedures/rows/density.def"
