// The symbols a native shared library exports and those it takes from other
// modules, as its dynamic symbol table lists them (what `nm -D --defined-only`
// and `nm -D --undefined-only` show).
#pragma once
#include <optional>
#include <string>
#include <vector>

// The names of the defined, visible dynamic symbols of the library file;
// nullopt when the file is no shared library of this machine's kind.
std::optional<std::vector<std::string>> ExportedSymbols(const std::string& libraryFile);
// The names of the undefined dynamic symbols of the library file, without
// their versions; nullopt when the file is no shared library of this
// machine's kind.
std::optional<std::vector<std::string>> UndefinedSymbols(const std::string& libraryFile);
