// The options that give the flowsheet its input: --fill, --list and --set.
#pragma once
#include <string>
#include <vector>

#include "command_line.h"
#include "dynamic_library.h"
#include "kz_flowsheet.h"

// A global structure as --set reaches it: "NAME.MEMBER".
struct Structure {
  std::string name;
  KZ_ModelType* instance = nullptr;
};

// Applies each --fill, then each --list, then each --set, the component
// lists of held models last; the exit status: 0, a refusal when any was
// refused (each reported), a failure when memory ran out (reported), where
// the options stop. A component-list option is one that the library's types
// read, where the library says which (option_names.h).
int ApplyOptions(Flowsheet& flowsheet, KZ_ModelType* instance, const std::vector<Structure>& structures,
                 dynamic_library::Handle library, const CommandLine& line);
