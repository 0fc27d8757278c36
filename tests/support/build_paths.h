// Where this build tree put what the tests load and run, reached through
// the folder TAVRELO_BUILD_TREE names where it is set, and where the sources
// are. The paths are compiled into build_paths.cpp alone, so that every
// other test file is the same in every build tree and a compiler cache can
// share it.
#pragma once

namespace build_paths {
const char* Library();           // the model library
const char* Driver();            // the host driver
const char* DriverProgram();     // the driver's program, which the driver starts beside it
const char* PlatformLibrary();   // the platform's library, which the driver links
const char* SiblingLibrary();    // the sibling library, which the driver links
const char* DataFactory();       // a library whose factory symbol is data
const char* UnresolvedSymbol();  // a library that cannot be loaded: it calls a function defined nowhere
const char* LongNamedNeeded();   // a library that cannot be loaded: it needs one by a name of 5,000 bytes
const char* FailingTypes();      // a library of types that fail inside
const char* FailingNew();        // an operator new to preload that fails on request
const char* ServicesHidden();    // a module to preload that hides the host's services to the library
const char* RenameBeforeLoad();  // a module to preload whose dlopen renames a file over another first
const char* RoutineLibraries();  // the folder of the stand-in routine libraries
const char* SourceTree();        // the project's sources
}  // namespace build_paths

#define TAVRELO_LIBRARY_PATH (build_paths::Library())
#define VLNEXP_DRIVER_PATH (build_paths::Driver())
#define DATA_FACTORY_PATH (build_paths::DataFactory())
#define UNRESOLVED_SYMBOL_PATH (build_paths::UnresolvedSymbol())
#define LONG_NAMED_NEEDED_PATH (build_paths::LongNamedNeeded())
#define FAILING_TYPES_PATH (build_paths::FailingTypes())
#define FAILING_NEW_PATH (build_paths::FailingNew())
#define SERVICES_HIDDEN_PATH (build_paths::ServicesHidden())
#define RENAME_BEFORE_LOAD_PATH (build_paths::RenameBeforeLoad())
#define ROUTINE_LIBRARY_DIR (build_paths::RoutineLibraries())
