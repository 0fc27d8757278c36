// The library's set-indexed array instances.
#include "frame/array_members.h"

#include "library/library_types.h"
#include "library/port_types.h"
#include "library/referenced_kinds.h"
#include "types/parameter_types.h"
#include "types/variable_types.h"

// The filter drops every row whose KIND is not Array; the variadic tail keeps commas inside a
// template argument list.
#define REFERENCED_TYPE(KIND, ID_CLASS, CLASS, ...) KZ_IF_ARRAY_##KIND(template class __VA_ARGS__;)
#include "library/referenced_types.def"
