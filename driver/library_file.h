// The model library the driver loads: the one beside this program, or the
// one --lib names.
#pragma once
#include <string>

#include "dynamic_library.h"

// A model library's file, how messages show it (ShownPath), and the file
// opened once, which it is checked and loaded through.
struct LibraryFile {
  std::string path, shown;
  dynamic_library::File file;
};

// The model library beside this program (as a DLL is) or in its lib folder
// (as a shared object is); an empty path when neither holds it.
LibraryFile DefaultLibrary();

// The library file a --lib PATH names: a PATH without a folder is looked
// for in the current directory, then beside this program and in its lib
// folder; a path is taken as given. 0, or the exit status, reported: a
// refusal when it names no file or a file that is no library
// (dynamic_library::File::NoLibrary); a failure when it names none here and
// the system does not tell where this program is.
int NamedLibrary(const std::string& path, LibraryFile& library);

// The model library loaded from the file opened, or null, reported with the
// way to name another: a file that is no library
// (dynamic_library::File::NoLibrary) is not handed to the system loader.
dynamic_library::Handle Load(const LibraryFile& library);

// Prints the versions the library carries, as its version block gives them;
// the exit status. `file` is the library's file as messages show it.
int PrintVersion(dynamic_library::Handle library, const std::string& file);
