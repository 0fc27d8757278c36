// The entry points of every type in the library's type table.
#include "frame/entry_points.h"
#include "library/library_types.h"

#define LIBRARY_TYPE(NAME, KIND, ...) TAVRELO_ENTRY_POINTS(NAME, KIND)
#include "library/library_types.def"
