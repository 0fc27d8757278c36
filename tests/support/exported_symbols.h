// The symbols a native shared library exports, as its dynamic symbol table
// lists them (what `nm -D --defined-only` shows).
#pragma once
#include <optional>
#include <string>
#include <vector>

// The names of the defined, visible dynamic symbols of the library file;
// nullopt when the file is no shared library of this machine's kind.
std::optional<std::vector<std::string>> ExportedSymbols(const std::string& libraryFile);
