// The template instances of the declarations in enthalpy.def.
#include "procedures/declarations.h"

#define KZ_PROC KZ_PROC_INSTANCE
#include "procedures/rows/enthalpy.def"
