// The library's global-structure reference instances.
#include "frame/global_structure.h"

#include "frame/library_types.h"

// KIND is pasted into the macro name, which decides whether a row's instantiation is emitted.
#define LIBRARY_TYPE(NAME, KIND) KZ_IF_STRUCTURE_##KIND(template class KZ_GLOBALSTRUCTUREREFNAME<KZ_##NAME>;)
#include "frame/library_types.def"
#undef LIBRARY_TYPE
