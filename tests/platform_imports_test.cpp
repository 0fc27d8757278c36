// What the native library takes from the host's and the sibling's stand-ins:
// only the names the platform's interface gives (tools/dll_check/
// platform_imports.h), read from its undefined dynamic symbols. A symbol is
// taken from the stand-in that defines it; the rest is the system's.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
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

// Reading the marks of the host's headers.
bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)); }

// A header's text without its comments and its preprocessor lines (a macro's
// body included).
std::string WithoutCommentsAndDirectives(const std::string& text) {
  std::string kept;
  bool lineStart = true;
  for (std::size_t at = 0; at < text.size();) {
    if (text.compare(at, 2, "//") == 0 || (lineStart && text[at] == '#')) {
      while (at < text.size() && text[at] != '\n') at += text[at] == '\\' ? 2 : 1;
    } else if (text.compare(at, 2, "/*") == 0) {
      const std::size_t end = text.find("*/", at + 2);
      at = end == std::string::npos ? text.size() : end + 2;
    } else {
      lineStart = text[at] == '\n' || (lineStart && IsBlank(text[at]));
      kept += text[at++];
    }
  }
  return kept;
}

// After `class`, `struct` or `namespace`, which ends at `at`: the name of the
// scope it opens ("KZ_External<KZ_STRINGSET>"), or empty where it opens none
// (a declaration, a template's parameter).
std::string ScopeOpened(const std::string& text, std::size_t at) {
  std::string name;
  for (;;) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    std::size_t end = at;
    while (end < text.size() && IsWordCharacter(text[end])) ++end;
    if (end == at) break;
    const std::string word = text.substr(at, end - at);
    if (!word.ends_with("_API") && word != "final") name = word;
    at = end;
  }
  // An explicit specialisation's arguments.
  for (int depth = 0; at < text.size() && (depth > 0 || (name.size() && text[at] == '<')); ++at) {
    depth += text[at] == '<' ? 1 : text[at] == '>' ? -1 : 0;
    if (!IsBlank(text[at])) name += text[at];
  }
  while (at < text.size() && IsBlank(text[at])) ++at;
  const bool opens = at < text.size() && (text[at] == '{' || (text[at] == ':' && text.compare(at, 2, "::") != 0));
  return opens ? name : "";
}

// The name that a mark ending at `at` stands before, readable and qualified
// by the scopes it is in ("KZ_Containable::IsLive()"); empty for an
// enumerator, which is no symbol, and for a constructor, which goes with its
// class.
std::string MarkedName(const std::string& text, std::size_t at, const std::vector<std::string>& scopes) {
  const std::size_t stop = text.find_first_of("(=;{", at);
  if (stop == std::string::npos) return "";
  std::string declarator = text.substr(at, stop - at), name;
  if (const std::size_t op = declarator.find("operator"); op != std::string::npos) {
    std::copy_if(declarator.begin() + op, declarator.end(), std::back_inserter(name),
                 [](char c) { return !IsBlank(c); });
  } else {
    while (!declarator.empty() && IsBlank(declarator.back())) declarator.pop_back();
    std::size_t start = declarator.size();
    while (start > 0 && IsWordCharacter(declarator[start - 1])) --start;
    name = declarator.substr(start);
  }
  std::string owner, innermost;
  for (const std::string& scope : scopes)
    if (!scope.empty()) {
      owner += (owner.empty() ? "" : "::") + scope;
      innermost = scope.substr(0, scope.find('<'));
    }
  if (name.empty() || name == innermost) return "";
  return (owner.empty() ? "" : owner + "::") + name + (text[stop] == '(' ? "()" : "");
}

// The names that a header marks as the stand-in's own (VLNEXP_STANDIN),
// readable; not those a macro's body marks.
std::vector<std::string> StandInNames(const std::string& header) {
  const std::string text = WithoutCommentsAndDirectives(header);
  std::vector<std::string> scopes;  // one for each brace open: a class's or namespace's name, or empty
  std::string opening;              // the scope the next brace opens
  std::vector<std::string> names;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '{') {
      scopes.push_back(std::exchange(opening, ""));
    } else if (text[at] == '}') {
      if (!scopes.empty()) scopes.pop_back();
    } else if (text[at] == ';') {
      opening.clear();
    } else if (IsWordCharacter(text[at]) && (at == 0 || !IsWordCharacter(text[at - 1]))) {
      std::size_t end = at;
      while (end < text.size() && IsWordCharacter(text[end])) ++end;
      const std::string word = text.substr(at, end - at);
      if (word == "class" || word == "struct" || word == "namespace") {
        if (std::string name = ScopeOpened(text, end); !name.empty()) opening = std::move(name);
      } else if (word == "VLNEXP_STANDIN") {
        if (std::string name = MarkedName(text, end, scopes); !name.empty()) names.push_back(std::move(name));
      }
      at = end - 1;
    }
  }
  return names;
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

// The headers of host/include mark what the stand-in declares beyond the
// platform's interface; the interfaces the library is checked against offer
// none of it. A name of the stand-in's own put among them would let the
// library take it unseen, and the module would not load in the platform.
TEST(PlatformImports, NoNameTheHeadersMarkAsTheStandInsOwnIsOffered) {
  std::vector<std::string> marked, offered;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(build_paths::SourceTree()) / "host" / "include")) {
    std::ifstream file(entry.path());
    std::stringstream text;
    text << file.rdbuf();
    const PlatformPiece piece =
        entry.path().filename() == "pellicon.h" ? PlatformPiece::kSibling : PlatformPiece::kHost;
    for (const std::string& name : StandInNames(text.str())) {
      marked.push_back(name);
      if (FailedImports(CheckPlatformImports(piece, {name})).empty()) offered.push_back(name);
    }
  }
  // A name of each kind of declaration a mark stands before: members in
  // line and out of line, static ones, an operator, a data member, and free
  // functions in the host's and the sibling's namespaces; an enumerator and
  // a constructor are not names of their own.
  for (const char* name :
       {"KZ_Containable::IsLive()", "KZ_ProcedureCalls::Calls()", "KZ_ExternalBase::IsLinked()",
        "HostLinks::LinkTree()", "KZ_ProcedureEquationType::operatornew()", "KZ_ProcedureType::kPointerSlotBytes",
        "host_test::FailNextAllocations()", "sibling_test::SetBaseSetUpResult()"})
    EXPECT_EQ(std::count(marked.begin(), marked.end(), name), 1) << name;
  for (const std::string& name : marked)
    EXPECT_TRUE(name.find("kLibraryNotFound") == std::string::npos && name.find("KZ_Set::KZ_Set") == std::string::npos)
        << name;
  EXPECT_GT(marked.size(), 100u);
  EXPECT_EQ(offered, std::vector<std::string>{});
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
