#include "support/build_paths.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {
// A path of this build tree as the tests reach it: where TAVRELO_BUILD_TREE
// names a folder (a link to the tree or a copy of it), through that folder,
// so that the tests run the built files from another path, as from a
// checkout there (tests/any_folder/). A path outside the tree cannot be
// reached so: the tests stop rather than run it from where it was built.
// Each is kept for the process's life.
const char* Built(const char* path) {
  static std::map<std::string, std::string> reached;
  const char* elsewhere = std::getenv("TAVRELO_BUILD_TREE");
  if (!elsewhere) return path;
  const std::string built = path, tree = BUILD_TREE;
  if (!built.starts_with(tree + "/")) {
    std::fprintf(stderr, "%s lies outside the build tree %s, which TAVRELO_BUILD_TREE stands for\n", path,
                 tree.c_str());
    std::exit(1);
  }
  return reached.try_emplace(built, elsewhere + built.substr(tree.size())).first->second.c_str();
}
}  // namespace

namespace build_paths {
const char* Library() { return Built(BUILT_LIBRARY); }
const char* Driver() { return Built(BUILT_DRIVER); }
const char* DriverProgram() { return Built(BUILT_DRIVER_PROGRAM); }
const char* PlatformLibrary() { return Built(BUILT_PLATFORM_LIBRARY); }
const char* SiblingLibrary() { return Built(BUILT_SIBLING_LIBRARY); }
const char* DataFactory() { return Built(BUILT_DATA_FACTORY); }
const char* UnresolvedSymbol() { return Built(BUILT_UNRESOLVED_SYMBOL); }
const char* LongNamedNeeded() { return Built(BUILT_LONG_NAMED_NEEDED); }
const char* FailingTypes() { return Built(BUILT_FAILING_TYPES); }
const char* FailingNew() { return Built(BUILT_FAILING_NEW); }
const char* ServicesHidden() { return Built(BUILT_SERVICES_HIDDEN); }
const char* RenameBeforeLoad() { return Built(BUILT_RENAME_BEFORE_LOAD); }
const char* RoutineLibraries() { return Built(BUILT_ROUTINE_LIBRARIES); }
const char* SourceTree() { return SOURCE_TREE; }
}  // namespace build_paths
