// The types a model library can make: those it exports a factory for, listed
// by kind, and the names nearest to one it cannot make.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "dynamic_library.h"
#include "kz_refs.h"

// The names NAME of the library's exported functions NAMEFactory, sorted.
std::vector<std::string> TypeNames(dynamic_library::Handle library);

// The exported factory of a type, or null.
HostLinks::TypeFactory FactoryOf(dynamic_library::Handle library, const std::string& type);

// Prints the loaded library's types under their kinds (Model, Stream,
// Structure; each type is made once to be asked), one a line with what it
// is, headed by the library's file as messages show it. The exit status: 0,
// or 1 when it exports no type.
int ListTypes(dynamic_library::Handle library, const std::string& libraryFile);

// Tells, on `out`, the library's types nearest to `name`, case ignored: one
// that differs from it in case alone, else those a few edits away or holding
// it; else where the list is.
void SuggestTypes(std::FILE* out, dynamic_library::Handle library, const std::string& name);
