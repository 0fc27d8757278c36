// The library's global-parameter reference instances.
#include "frame/global_members.h"

#include "types/parameter_types.h"
#include "types/variable_types.h"

#define GLOBAL(NAME) template class KZ_Global<KZ_##NAME>;
#include "library/global.def"
