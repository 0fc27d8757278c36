// What the native library takes from the host's and the sibling's stand-ins:
// only the names the platform's interface gives (tools/dll_check/
// platform_imports.h), read from its undefined dynamic symbols. A symbol is
// taken from the stand-in that defines it; the rest is the system's.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kz_memory.h"
#include "pellicon.h"
#include "platform_imports.h"
#include "support/build_paths.h"
#include "support/exported_symbols.h"

namespace {

// The file of the loaded module that holds the address.
std::string ModuleOf(const void* address) {
  Dl_info info{};
  return dladdr(address, &info) && info.dli_fname ? info.dli_fname : "";
}

std::vector<std::string> FailedImports(const std::vector<SurfaceCheck>& checks) {
  std::vector<std::string> failed;
  for (const SurfaceCheck& check : checks)
    if (!check.ok) failed.push_back(check.what);
  return failed;
}

// The library's undefined symbols that the module of `file` defines.
std::vector<std::string> TakenFrom(const std::string& file) {
  const std::vector<std::string> undefined =
      UndefinedSymbols(TAVRELO_LIBRARY_PATH).value_or(std::vector<std::string>{});
  std::vector<std::string> defined = ExportedSymbols(file).value_or(std::vector<std::string>{});
  std::sort(defined.begin(), defined.end());
  std::vector<std::string> taken;
  for (const std::string& symbol : undefined)
    if (std::binary_search(defined.begin(), defined.end(), symbol)) taken.push_back(symbol);
  return taken;
}

TEST(PlatformImports, TheLibraryTakesFromTheHostAndTheSiblingOnlyWhatTheyOffer) {
  const std::vector<std::string> host = TakenFrom(ModuleOf(reinterpret_cast<const void*>(&MyAllocate)));
  const std::vector<std::string> sibling =
      TakenFrom(ModuleOf(reinterpret_cast<const void*>(&KZ_GENERICMODEL::KZ_ContainerId)));
  ASSERT_GT(host.size(), 100u);
  ASSERT_GT(sibling.size(), 10u);
  EXPECT_EQ(FailedImports(CheckPlatformImports(PlatformPiece::kHost, host)), std::vector<std::string>{});
  EXPECT_EQ(FailedImports(CheckPlatformImports(PlatformPiece::kSibling, sibling)), std::vector<std::string>{});
}

// What the library defines of the host's and the sibling's classes, its
// copies of what their headers give in line and the tables of classes that
// have no operation out of line, is within their interfaces too: a member
// of the stand-in's own that the library used would be compiled into it
// without showing among what it takes.
TEST(PlatformImports, TheLibraryDefinesOfTheHostsAndTheSiblingsClassesOnlyWhatTheyOffer) {
  const std::vector<std::string> defined = ExportedSymbols(TAVRELO_LIBRARY_PATH).value_or(std::vector<std::string>{});
  const auto exportsOf = [](const void* address) {
    return ExportedSymbols(ModuleOf(address)).value_or(std::vector<std::string>{});
  };
  const std::vector<std::string> host = exportsOf(reinterpret_cast<const void*>(&MyAllocate));
  const std::vector<std::string> sibling = exportsOf(reinterpret_cast<const void*>(&KZ_GENERICMODEL::KZ_ContainerId));
  ASSERT_GT(host.size(), 100u);
  ASSERT_GT(sibling.size(), 10u);
  for (PlatformPiece piece : {PlatformPiece::kHost, PlatformPiece::kSibling})
    EXPECT_EQ(FailedImports(CheckPlatformMembersDefined(piece, defined, host, sibling)), std::vector<std::string>{});

  // A member of the stand-in's own is refused, one the interface gives in
  // line passes, and the library's own classes are not the host's.
  const std::vector<std::string> hostClasses = {"_ZN15KZ_VarParamProp10AssignUserERK7YWValue", "_ZTV7KZ_Type"};
  const std::vector<std::string> refused = FailedImports(CheckPlatformMembersDefined(
      PlatformPiece::kHost,
      {"_ZNK15KZ_VarParamProp11IsUserGivenEv", "_ZN7KZ_Type7SetDimsEv", "_ZN14KZ_TEMPERATUREC1Eb"}, hostClasses, {}));
  EXPECT_EQ(refused,
            (std::vector<std::string>{"defines KZ_VarParamProp::IsUserGiven()const of vlnexp, which does not offer it",
                                      "every name the library defines of vlnexp's classes (2) is offered"}));
}

// A name taken from a piece that does not give it is refused by name: a
// helper of the stand-in, an operation of a class the piece gives that its
// interface does not, the table of a class it does not give, the sibling's
// own template, and any name that passes a standard-library type. The
// names the interfaces give pass: operations, data, tables and the thunks
// of a secondary base's operations.
TEST(PlatformImports, ANameThePieceDoesNotOfferIsRefusedByName) {
  struct Case {
    PlatformPiece piece;
    std::string symbol;
    std::string refused;  // empty: offered
  };
  const Case cases[] = {
      {PlatformPiece::kHost, "_Z13CompareNoCasePKcS0_", "CompareNoCase(charconst*,charconst*)"},
      {PlatformPiece::kHost, "_ZN6KZ_Set5ApplyERK7YWValue", "KZ_Set::Apply(YWValueconst&)"},
      {PlatformPiece::kHost, "_ZTV21KZ_ExpressionRecorderI12KZ_ModelTypeE",
       "vtableforKZ_ExpressionRecorder<KZ_ModelType>"},
      {PlatformPiece::kHost, "_ZN8KZ_ValueC1ERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEj",
       "KZ_Value::KZ_Value(std::__cxx11::basic_string<char,std::char_traits<char>,std::allocator<char>>const&,"
       "unsignedint)"},
      {PlatformPiece::kSibling, "_ZN14KZ_GenericBaseI15KZ_ModelTypeEx2E9ConstructEv",
       "KZ_GenericBase<KZ_ModelTypeEx2>::Construct()"},
      {PlatformPiece::kSibling, "_ZN12KZ_ModelType13m_stLastGroupE", "KZ_ModelType::m_stLastGroup"},
      {PlatformPiece::kHost, "_ZN12KZ_ModelType13m_stLastGroupE", ""},
      {PlatformPiece::kHost, "_ZTV15KZ_REALVARIABLE", ""},
      {PlatformPiece::kHost, "_ZThn88_N14KZ_ModelTypeEx5AddOpE3EOpi", ""},
      {PlatformPiece::kHost, "_ZN27KZ_ComponentListOptionArrayclEPKc", ""},
      {PlatformPiece::kHost, "_ZN11KZ_ExternalI12KZ_STRINGSETEC1Ev", ""},
      {PlatformPiece::kSibling, "_ZN15KZ_GENERICMODEL9ConstructEv", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.symbol);
    const std::string library = c.piece == PlatformPiece::kHost ? "vlnexp" : "Pellicon240_1";
    const std::vector<std::string> expected =
        c.refused.empty()
            ? std::vector<std::string>{}
            : std::vector<std::string>{"takes " + c.refused + " from " + library + ", which does not offer it",
                                       "every name taken from " + library + " (1) is offered"};
    EXPECT_EQ(FailedImports(CheckPlatformImports(c.piece, {c.symbol})), expected);
  }
}

}  // namespace
