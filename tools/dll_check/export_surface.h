// What the library's exports hold on every platform: a virtual table for
// every class of its tables (the model, stream and structure types, the
// variable, parameter and port types, the multiport companions, the arrays,
// the external, virtual-slot, multiport and global-structure instances, the
// procedure declarations and their template instances), the procedure name of
// every declaration, every operation that each kind of class lists
// (listed_operations.h), and neither an allocation operator nor a
// global-parameter reference. What else they export is not refused: the
// deleting destructors, which the compiler exports with their classes and
// which neither a module-definition file nor a linker option of the toolchain
// leaves out, and the statics and guard variables of the default accessors.
#pragma once
#include <string>
#include <vector>

struct SurfaceCheck {
  std::string what;
  bool ok;
};

// The name as C++ writes it, without blanks, so that "> >" and ">>" agree.
std::string Readable(const std::string& symbol);

// One check per promise, over the exported symbol names as the module gives
// them (mangled or plain).
std::vector<SurfaceCheck> CheckExportSurface(const std::vector<std::string>& exportedNames);
