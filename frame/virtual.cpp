// The library's virtual-slot instances: one over every type it defines and
// every array it builds.
#include "frame/virtual.h"

#include "frame/library_types.h"
#include "frame/multiport.h"
#include "frame/port_types.h"
#include "types/parameter_types.h"
#include "types/variable_types.h"

#define REFERENCED_TYPE(KIND, ID_CLASS, CLASS, ...) template class KZ_Virtual<__VA_ARGS__>;
#include "frame/referenced_types.def"
