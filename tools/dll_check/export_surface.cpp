/*
 * Judges a list of exported symbols against the export surface the library must have and returns
 * one result per rule, leaving the printing to the caller. CheckExportSurface goes over the
 * symbols once, testing the raw mangled form for forbidden families and collecting the readable
 * forms in sets. The expected names, largely expanded from the .def tables, are then looked up in
 * those sets. Both sides must be spelled without blanks, as Readable produces them, or a lookup
 * misses.
 */
#include "export_surface.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <unordered_set>

#include "library/referenced_kinds.h"
#include "listed_operations.h"

namespace {

std::vector<std::string> ClassesWithTables() {
  std::vector<std::string> classes;
  // A referenced type needs three tables: its own and those of its two wrapper templates.
  auto withWrappers = [&](const std::string& type) {
    classes.push_back(type);
    classes.push_back("KZ_External<" + type + ">");
    classes.push_back("KZ_Virtual<" + type + ">");
  };
// The type is taken as variadic arguments so that commas inside a template argument list stay part
// of its name.
#define REFERENCED_TYPE(KIND, ID_CLASS, CLASS, ...) withWrappers(#__VA_ARGS__);
#include "library/referenced_types.def"
#define PORT_TYPE(NAME, ...) classes.push_back("KZ_MULTIPORT<KZ_" #NAME ">");
#include "library/port_types.def"
// KIND is pasted into a macro name, so the kind of each type picks the macro that receives the
// push_back.
#define LIBRARY_TYPE(NAME, KIND, ...) \
  KZ_IF_STRUCTURE_##KIND(classes.push_back("KZ_GLOBALSTRUCTUREREFNAME<KZ_" #NAME ">");)
#include "library/library_types.def"
// A procedure contributes its own class and its template base, whose arguments are joined without
// blanks to match the readable form.
#define PROCEDURE(NAME, NIN, NOUT, NDIMS, BASE, VER, ...)                                                         \
  classes.push_back("KZProc_" #NAME);                                                                             \
  classes.push_back("KZ_ProcedureTemplate<KZProc_" #NAME "," #NIN "," #NOUT "," #NDIMS ",KZ_ProcedureType_" #BASE \
                    "," #VER ">");
#include "procedures/declarations.def"
  return classes;
}

std::vector<std::string> Declarations() {
  return {
#define PROCEDURE(NAME, ...) "KZProc_" #NAME,
#include "procedures/declarations.def"
  };
}

// The replaceable operators new and delete in every form: the names begin
// alike whatever the width of std::size_t.
bool IsAllocationOperator(const std::string& symbol) {
  // These are the mangled beginnings of new, new[], delete and delete[].
  for (const char* prefix : {"_Znw", "_Zna", "_Zdl", "_Zda"})
    if (symbol.starts_with(prefix)) return true;
  return false;
}

// The library's own tables and helpers, which no module outside it uses, by
// name: a function in any of its signatures.
const char* const kKeptInside[] = {"kReconcileScript", "InstancePath", "InstanceName"};

// Cuts the parameter list: InstanceName(int) becomes InstanceName. Without a parenthesis find
// returns npos and the whole name stays, which suits variables.
std::string NameOf(const std::string& readable) { return readable.substr(0, readable.find('(')); }

// One check per kind of class: every operation the kind lists is exported.
// A failure names the first operations missing.
SurfaceCheck EveryListedOperation(const ListedKind& kind, const std::unordered_set<std::string>& exports) {
  std::vector<std::string> missing;
  for (const std::string& operation : kind.operations)
    if (exports.count(operation) == 0) missing.push_back(operation);
  std::string what = kind.kind + ": the " + std::to_string(kind.operations.size()) + " listed operations are exported";
  if (!missing.empty()) what += "; missing " + std::to_string(missing.size()) + ":";
  // At most three names are printed; the count before them gives the full number.
  for (std::size_t i = 0; i < missing.size() && i < 3; ++i) what += " " + missing[i];
  return {what, missing.empty()};
}

}  // namespace

std::string Readable(const std::string& symbol) {
  int status = 0;
  // The demangler allocates its result with malloc, so free must release it.
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status),
                                                        &std::free);
  // A name that is not mangled, such as a C symbol, fails to demangle and is kept. Removing blanks
  // then turns "vtable for X" into "vtableforX" and "() const" into "()const".
  std::string name = status == 0 ? demangled.get() : symbol;
  std::erase(name, ' ');
  return name;
}

std::vector<SurfaceCheck> CheckExportSurface(const std::vector<std::string>& exportedNames) {
  std::unordered_set<std::string> exports, names;
  bool noAllocationOperator = true, noGlobalReference = true;
  for (const std::string& symbol : exportedNames) {
    if (IsAllocationOperator(symbol)) noAllocationOperator = false;
    if (symbol.find("9KZ_GlobalI") != std::string::npos) noGlobalReference = false;
    const std::string readable = Readable(symbol);
    exports.insert(readable);
    names.insert(NameOf(readable));
  }
  std::vector<SurfaceCheck> checks;
  // Readable cannot demangle this text and merely strips its blanks, which the stringized type
  // names may contain.
  for (const std::string& c : ClassesWithTables())
    checks.push_back({"the virtual table of " + c + " is exported", exports.count(Readable("vtablefor" + c)) == 1});
  for (const std::string& d : Declarations())
    checks.push_back({d + "::ProcedureName is exported", exports.count(d + "::ProcedureName()const") == 1});
  for (const ListedKind& kind : ListedOperations()) checks.push_back(EveryListedOperation(kind, exports));
  checks.push_back({"no allocation operator is exported", noAllocationOperator});
  checks.push_back({"no global-parameter reference KZ_Global<T> is exported", noGlobalReference});
  // Looked up in names, without parameter lists, so an overload with another signature is caught
  // too.
  for (const char* inside : kKeptInside)
    checks.push_back({std::string(inside) + " stays inside the library", names.count(inside) == 0});
  return checks;
}
