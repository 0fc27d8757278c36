/*
 * Returns two paths that the build supplies as macros.
 */
#include "build_paths.h"

namespace bench {
const char* LibraryFile() { return BUILT_LIBRARY; }
const char* RoutineFolder() { return BUILT_ROUTINE_LIBRARIES; }
}  // namespace bench
