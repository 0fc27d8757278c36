// The library's global-structure reference instances.
#include "frame/global_structure_members.h"

#include "library/library_types.h"
#include "library/referenced_kinds.h"

// Model and Stream rows expand to nothing; a further KIND needs its own KZ_IF_STRUCTURE_ macro.
#define LIBRARY_TYPE(NAME, KIND, ...) KZ_IF_STRUCTURE_##KIND(template class KZ_GLOBALSTRUCTUREREFNAME<KZ_##NAME>;)
#include "library/library_types.def"
