// The template instances of the declarations in transport.def.
#include "procedures/declarations.h"

#define KZ_PROC KZ_PROC_INSTANCE
#include "procedures/rows/transport.def"
