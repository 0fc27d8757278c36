// The library's procedure declarations, one class per row of declarations.def.
#pragma once
#include "procedures/declaration.h"

#define PROCEDURE KZ_PROC_CLASS
#include "procedures/declarations.def"

// Their template instances and their operations, and with these their
// virtual tables, are compiled once, into the library: one file beside each
// file of rows (procedures/rows/*.cpp) makes them with KZ_PROC_INSTANCE.
#define PROCEDURE(NAME, NIN, NOUT, NDIMS, BASE, VER, ...) \
  extern template class KZ_PROC_TEMPLATE(NAME, NIN, NOUT, NDIMS, BASE, VER);
#include "procedures/declarations.def"
#define KZ_PROC_INSTANCE(NAME, NIN, NOUT, NDIMS, BASE, VER, ...)      \
  template class KZ_PROC_TEMPLATE(NAME, NIN, NOUT, NDIMS, BASE, VER); \
  KZ_PROC_MEMBERS(NAME, NIN, NOUT, NDIMS, BASE, VER, __VA_ARGS__)
