// The template instances of the declarations in flash3.def.
#include "procedures/declarations.h"

#define KZ_PROC KZ_PROC_INSTANCE
#include "procedures/rows/flash3.def"
