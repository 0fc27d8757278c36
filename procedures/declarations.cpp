// The template instances of the library's procedure declarations.
#include "procedures/declarations.h"

#define KZ_PROC(NAME, NIN, NOUT, NDIMS, BASE, VER, ...) \
  template class KZ_PROC_TEMPLATE(NAME, NIN, NOUT, NDIMS, BASE, VER);
#include "procedures/declarations.def"
#undef KZ_PROC
