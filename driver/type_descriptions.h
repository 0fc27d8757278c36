// What each type of the model library is, in one short line for --types.
#pragma once
#include <string>

// The line for a type's name, or empty for a name the table does not know.
std::string TypeDescription(const std::string& type);
