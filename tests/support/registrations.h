// The members a type registered, as lines to compare with its member table.
#pragma once
#include <string>
#include <vector>

#include "kz_object.h"

// One line per member that `owner` itself registered, in registration order,
// its component list left out: NAME  "description"  direction D, with
// (none) for no description, then "  global" for a global reference and
// "  port type T" for a member marked with HostPortType.
std::vector<std::string> OwnMembers(const KZ_Containable* owner);
