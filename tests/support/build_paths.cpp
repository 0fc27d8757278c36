#include "support/build_paths.h"

namespace build_paths {
const char* Library() { return BUILT_LIBRARY; }
const char* Driver() { return BUILT_DRIVER; }
const char* DataFactory() { return BUILT_DATA_FACTORY; }
const char* UnresolvedSymbol() { return BUILT_UNRESOLVED_SYMBOL; }
const char* LongNamedNeeded() { return BUILT_LONG_NAMED_NEEDED; }
const char* FailingTypes() { return BUILT_FAILING_TYPES; }
const char* FailingNew() { return BUILT_FAILING_NEW; }
const char* ServicesHidden() { return BUILT_SERVICES_HIDDEN; }
const char* RenameBeforeLoad() { return BUILT_RENAME_BEFORE_LOAD; }
const char* RoutineLibraries() { return BUILT_ROUTINE_LIBRARIES; }
const char* SourceTree() { return SOURCE_TREE; }
}  // namespace build_paths
