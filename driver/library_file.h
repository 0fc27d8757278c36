// The model library the driver loads: the one beside this program, or the
// one --lib names.
#pragma once
#include <string>

#include "dynamic_library.h"

// The model library beside this program (as a DLL is) or in its lib folder
// (as a shared object is); empty when neither holds it.
std::string DefaultLibrary();

// The library file a --lib PATH names: a PATH without a folder is looked
// for in the current directory, then beside this program and in its lib
// folder; a path is taken as given. False, reported, when it names no file.
bool NamedLibrary(const std::string& path, std::string& file);

// The model library loaded, or null, reported with the way to name another.
dynamic_library::Handle Load(const std::string& library);

// Prints the versions the library carries, as its version block gives them;
// the exit status.
int PrintVersion(dynamic_library::Handle library, const std::string& file);
