// The template instances of the declarations in flash2.def.
#include "procedures/declarations.h"

#define KZ_PROC KZ_PROC_INSTANCE
#include "procedures/rows/flash2.def"
