// The types of a model library as the driver finds them: each type NAME of
// which the library exports a function NAMEFactory.
#pragma once
#include <string>
#include <vector>

#include "dynamic_library.h"
#include "kz_refs.h"

// The library's factory of a type, or null when it has none.
HostLinks::TypeFactory FactoryOf(dynamic_library::Handle library, const std::string& type);

// The types NAME of the library's functions NAMEFactory, in the order of its
// exports.
std::vector<std::string> Types(dynamic_library::Handle library);
