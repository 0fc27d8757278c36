// The native library's export surface: what it promises on every platform
// (tools/dll_check/export_surface.h), read from its dynamic symbol table.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "export_surface.h"
#include "library/totals.h"
#include "listed_operations.h"
#include "support/build_paths.h"
#include "support/exported_symbols.h"

namespace {

// Read once: the library is large.
const std::vector<std::string>& LibraryExports() {
  static const std::vector<std::string> exports =
      ExportedSymbols(TAVRELO_LIBRARY_PATH).value_or(std::vector<std::string>{});
  return exports;
}

// What failed, each count of listed operations written N: the counts grow
// with every type a table lists.
std::vector<std::string> Failed(const std::vector<SurfaceCheck>& checks) {
  static const std::regex count("the [0-9]+ listed operations");
  std::vector<std::string> failed;
  for (const SurfaceCheck& check : checks)
    if (!check.ok) failed.push_back(std::regex_replace(check.what, count, "the N listed operations"));
  return failed;
}

TEST(ExportSurface, TheLibraryExportsEveryClassAndNothingThatStaysInside) {
  const std::vector<std::string>& exports = LibraryExports();
  ASSERT_FALSE(exports.empty()) << TAVRELO_LIBRARY_PATH;
  const std::vector<SurfaceCheck> checks = CheckExportSurface(exports);
  // A vtable for each of the types' and 172 declarations' classes at least.
  EXPECT_GT(checks.size(), 2u * 172u);
  EXPECT_EQ(Failed(checks), std::vector<std::string>{});
}

// Every class of a kind is listed with the same operations: for each of the
// types the tables list, those of its kind. The declarations' and the
// catalogue types' own operations differ by row.
TEST(ExportSurface, EachKindListsTheOperationsOfEveryClass) {
  const std::map<std::string, int> expected = {
      {"KZ_External<T>", 7 * totals::kReferencedTypes},
      {"KZ_Virtual<T>", 7 * totals::kReferencedTypes},
      {"set-indexed array", 9 * totals::kArrays},
      {"KZ_GLOBALSTRUCTUREREFNAME<S>", 8 * totals::kStructures},
      {"KZ_MULTIPORT<P>", 10 * totals::kPorts},
      {"multiport companion", 5 * totals::kCompanions},
      {"procedure declaration", 2625},
      {"procedure template instance", 45 * 172},
      {"variable and parameter type", 3620},
      {"model, stream, structure and port type", 17 * (totals::kListedTypes + totals::kPorts)}};
  std::map<std::string, int> listed;
  for (const ListedKind& kind : ListedOperations()) listed[kind.kind] = static_cast<int>(kind.operations.size());
  EXPECT_EQ(listed, expected);
}

// A module that forgets a mark (on a class or on a declaration's template
// instance), exports an allocation operator or a global
// reference or one of its own tables or helpers, or loses a declaration's
// procedure name is caught, each by name.
TEST(ExportSurface, EachBrokenPromiseIsReported) {
  std::vector<std::string> exports = LibraryExports();
  ASSERT_FALSE(exports.empty());
  const auto drop = [&](const std::string& symbol) {
    const auto at = std::find(exports.begin(), exports.end(), symbol);
    ASSERT_NE(at, exports.end()) << symbol;
    exports.erase(at);
  };
  drop("_ZTV13KZ_WORKSTREAM");
  drop("_ZTV20KZ_ProcedureTemplateI11KZProc_PPOWLi3ELi1ELi0E18KZ_ProcedureType_FLi4EE");
  drop("_ZTV18KZProc_PFLASH2_PAR");
  drop("_ZNK18KZProc_PFLASH2_PAR13ProcedureNameEv");
  exports.push_back("_Znwj");
  exports.push_back("_ZN9KZ_GlobalI8KZ_YESNOED1Ev");
  exports.push_back("kReconcileScript");
  exports.push_back("_Z12InstanceNameRK7KZ_Type");
  EXPECT_EQ(Failed(CheckExportSurface(exports)),
            (std::vector<std::string>{
                "the virtual table of KZ_WORKSTREAM is exported",
                "the virtual table of KZ_ProcedureTemplate<KZProc_PPOW,3,1,0,KZ_ProcedureType_F,4> is exported",
                "the virtual table of KZProc_PFLASH2_PAR is exported", "KZProc_PFLASH2_PAR::ProcedureName is exported",
                "procedure declaration: the N listed operations are exported; missing 2: "
                "KZProc_PFLASH2_PAR::ProcedureName()const vtableforKZProc_PFLASH2_PAR",
                "procedure template instance: the N listed operations are exported; missing 1: "
                "vtableforKZ_ProcedureTemplate<KZProc_PPOW,3,1,0,KZ_ProcedureType_F,4>",
                "model, stream, structure and port type: the N listed operations are exported; missing 1: "
                "vtableforKZ_WORKSTREAM",
                "no allocation operator is exported", "no global-parameter reference KZ_Global<T> is exported",
                "kReconcileScript stays inside the library", "InstanceName stays inside the library"}));
}

// A member missing from the exports is reported by its kind and its name:
// inline members, constructors, options, the statics of the default accessors
// and the descriptor tables alike. Constructors and destructors come as two
// symbols.
TEST(ExportSurface, EachMissingOperationIsReportedByKindAndName) {
  struct Case {
    std::vector<std::string> symbols;
    std::string reported;
  };
  const Case cases[] = {
      {{"_ZN11KZ_ExternalI9KZ_VOLUMEEdeEv"},
       "KZ_External<T>: the N listed operations are exported; missing 1: KZ_External<KZ_VOLUME>::operator*()"},
      {{"_ZN10KZ_VirtualI8KZ_ONOFFEaSERKS1_"},
       "KZ_Virtual<T>: the N listed operations are exported; missing 1: "
       "KZ_Virtual<KZ_ONOFF>::operator=(KZ_Virtual<KZ_ONOFF>const&)"},
      {{"_ZN10KZ_ARRAY_SI8KZ_ASSAYS0_EclEPKc"},
       "set-indexed array: the N listed operations are exported; missing 1: "
       "KZ_ARRAY_S<KZ_ASSAY,KZ_ASSAY>::operator()(charconst*)"},
      {{"_ZN25KZ_GLOBALSTRUCTUREREFNAMEI12KZ_ZOVRXNCFGEcvRS0_Ev"},
       "KZ_GLOBALSTRUCTUREREFNAME<S>: the N listed operations are exported; missing 1: "
       "KZ_GLOBALSTRUCTUREREFNAME<KZ_ZOVRXNCFG>::operatorKZ_ZOVRXNCFG&()"},
      {{"_ZN12KZ_MULTIPORTI11KZ_WORKPORTEdeEv"},
       "KZ_MULTIPORT<P>: the N listed operations are exported; missing 1: KZ_MULTIPORT<KZ_WORKPORT>::operator*()"},
      {{"_ZN16KZ_KZ_MIWORKPORTdeEv"},
       "multiport companion: the N listed operations are exported; missing 1: KZ_KZ_MIWORKPORT::operator*()"},
      {{"_ZNK11KZProc_PPOW7DLLNameEv"},
       "procedure declaration: the N listed operations are exported; missing 1: KZProc_PPOW::DLLName()const"},
      {{"_ZN15KZProc_PLLE_PAR7PrecallEb"},
       "procedure declaration: the N listed operations are exported; missing 1: KZProc_PLLE_PAR::Precall(bool)"},
      {{"_ZN11KZProc_PYKX18ReturnsDerivativesEv"},
       "procedure declaration: the N listed operations are exported; missing 1: "
       "KZProc_PYKX::ReturnsDerivatives()"},
      {{"_ZZN13KZProc_PFLASH4TypeEiE6iTypes"},
       "procedure declaration: the N listed operations are exported; missing 1: KZProc_PFLASH::Type(int)::iTypes"},
      {{"_ZN20KZ_ProcedureTemplateI11KZProc_PPOWLi3ELi1ELi0E18KZ_ProcedureType_FLi4EE6SetArgEb"},
       "procedure template instance: the N listed operations are exported; missing 1: "
       "KZ_ProcedureTemplate<KZProc_PPOW,3,1,0,KZ_ProcedureType_F,4>::SetArg(bool)"},
      {{"_ZNK20KZ_ProcedureTemplateI11KZProc_PPOWLi3ELi1ELi0E18KZ_ProcedureType_FLi4EE1PEv"},
       "procedure template instance: the N listed operations are exported; missing 1: "
       "KZ_ProcedureTemplate<KZProc_PPOW,3,1,0,KZ_ProcedureType_F,4>::P()const"},
      {{"_ZN8KZ_POWERC1Ev", "_ZN8KZ_POWERC2Ev"},
       "variable and parameter type: the N listed operations are exported; missing 1: KZ_POWER::KZ_POWER()"},
      {{"_ZZNK8KZ_ONOFF15KZ_DefaultVALIDEvE5Value"},
       "variable and parameter type: the N listed operations are exported; missing 1: "
       "KZ_ONOFF::KZ_DefaultVALID()const::Value"},
      {{"_ZN13KZ_WORKSTREAM18ExecuteAssignmentsEii"},
       "model, stream, structure and port type: the N listed operations are exported; missing 1: "
       "KZ_WORKSTREAM::ExecuteAssignments(int,int)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reported);
    std::vector<std::string> exports = LibraryExports();
    ASSERT_FALSE(exports.empty());
    for (const std::string& symbol : c.symbols) {
      const auto at = std::find(exports.begin(), exports.end(), symbol);
      ASSERT_NE(at, exports.end()) << symbol;
      exports.erase(at);
    }
    EXPECT_EQ(Failed(CheckExportSurface(exports)), std::vector<std::string>{c.reported});
  }
}

}  // namespace
