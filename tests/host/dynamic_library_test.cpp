// Run-time loading as the host, the driver and the tests use it: library file
// names, the look-up in folders, the directory scan, the name a library loaded from
// its file opened is known by, and what a library exports.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "dynamic_library.h"
#include "support/shell_quoted.h"

namespace {

namespace fs = std::filesystem;

TEST(DynamicLibrary, LibraryFileNamesAreMatchedIgnoringCase) {
  struct Case {
    const char* file;
    const char* library;
    bool names;
  };
  const Case cases[] = {
      {"libqtr.so", "qtr", true},   {"qtr.so", "qtr", true},
      {"LIBQTR.SO", "qtr", true},   {"libQuillset.so", "QUILLSET", true},
      {"qtr.dll", "qtr", false},    {"libqtr.so.1", "qtr", false},
      {"libqtr.a", "qtr", false},   {"xqtr.so", "qtr", false},
      {"libqtrx.so", "qtr", false}, {"lib.so", "", false},
      {".so", "", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dynamic_library::NamesLibrary(c.file, c.library), c.names) << c.file << " for " << c.library;
  EXPECT_TRUE(dynamic_library::NamesLibrary(dynamic_library::FileName("Tavrelo240_1"), "tavrelo240_1"));
}

// Two folders of library files and a folder that does not exist.
class LibraryFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("dynamic_library_test_" + std::to_string(getpid()));
    fs::remove_all(root);
    for (const char* file : {"first/libother.so", "first/QTR.SO", "second/libqtr.so", "second/libquillset.so"}) {
      fs::create_directories((root / file).parent_path());
      std::ofstream(root / file) << "not a library";
    }
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
};

TEST_F(LibraryFolders, TheFirstFolderHoldingTheLibraryWins) {
  const std::vector<fs::path> path = {root / "missing", root / "first", root / "second"};
  EXPECT_EQ(dynamic_library::Find(path, "Qtr"), root / "first" / "QTR.SO");
  EXPECT_EQ(dynamic_library::Find(path, "QUILLSET"), root / "second" / "libquillset.so");
  EXPECT_EQ(dynamic_library::Find({root / "second", root / "first"}, "qtr"), root / "second" / "libqtr.so");
  EXPECT_EQ(dynamic_library::Find(path, "qt"), fs::path());
  EXPECT_EQ(dynamic_library::Find({root / "missing"}, "qtr"), fs::path());
  EXPECT_EQ(dynamic_library::Find({}, "qtr"), fs::path());
}

TEST_F(LibraryFolders, AFileThatIsNoLibraryIsNotLoadedAndTheSystemSaysWhy) {
  EXPECT_EQ(dynamic_library::Open(root / "first" / "QTR.SO"), nullptr);
  EXPECT_NE(dynamic_library::LastError().find("QTR.SO"), std::string::npos);
  EXPECT_EQ(dynamic_library::Open(root / "missing" / "libqtr.so"), nullptr);
  EXPECT_NE(dynamic_library::LastError().find("libqtr.so"), std::string::npos);
}

// A stand-in routine library: its own services are found, the C library's,
// which it depends on, are not, as on a platform that looks in one library.
TEST(DynamicLibrary, SymbolsAreThoseTheLibraryItselfExports) {
  const fs::path file = dynamic_library::Find({ROUTINE_LIBRARY_DIR}, "tavrelo");
  ASSERT_FALSE(file.empty());
  dynamic_library::Handle library = dynamic_library::Open(file);
  ASSERT_NE(library, nullptr) << dynamic_library::LastError();
  EXPECT_NE(dynamic_library::Symbol(library, "standin_CallCount"), nullptr);
  auto* count = dynamic_library::Function<int()>(library, "standin_CallCount");
  ASSERT_NE(count, nullptr);
  EXPECT_GE(count(), 0);
  EXPECT_EQ(dynamic_library::Symbol(library, "malloc"), nullptr);
  EXPECT_EQ(dynamic_library::Symbol(library, "standin_NoSuchService"), nullptr);
  EXPECT_EQ(dynamic_library::Symbol(library, nullptr), nullptr);
  EXPECT_EQ(dynamic_library::Symbol(nullptr, "standin_CallCount"), nullptr);
  dynamic_library::Close(library);
}

// The list holds what the library defines and exports, nothing it imports
// or keeps to itself, and each name in it is found.
TEST(DynamicLibrary, TheExportsListedAreTheLibrarysOwn) {
  const fs::path file = dynamic_library::Find({ROUTINE_LIBRARY_DIR}, "tavrelo");
  ASSERT_FALSE(file.empty());
  dynamic_library::Handle library = dynamic_library::Open(file);
  ASSERT_NE(library, nullptr) << dynamic_library::LastError();
  const std::vector<std::string> exports = dynamic_library::Exports(library);
  auto holds = [&](const char* name) { return std::find(exports.begin(), exports.end(), name) != exports.end(); };
  EXPECT_TRUE(holds("standin_CallCount"));
  EXPECT_TRUE(holds("standin_ClearLog"));
  EXPECT_FALSE(holds("malloc"));
  EXPECT_FALSE(holds(""));
  for (const std::string& name : exports) EXPECT_NE(dynamic_library::Symbol(library, name.c_str()), nullptr) << name;
  dynamic_library::Close(library);

  dynamic_library::Handle c = dynamic_library::Open("libc.so.6");
  ASSERT_NE(c, nullptr) << dynamic_library::LastError();
  const std::vector<std::string> ofC = dynamic_library::Exports(c);
  for (const char* name : {"malloc", "environ", "printf"})
    EXPECT_NE(std::find(ofC.begin(), ofC.end(), name), ofC.end()) << name;
  dynamic_library::Close(c);
  EXPECT_TRUE(dynamic_library::Exports(nullptr).empty());
}

// A library loaded from the file opened is known to the system loader by a
// name that leads to that file from another process too, as a debugger
// reads the loaded files by their names from its own: a program started
// anew, which the descriptor does not outlive, finds the same file there.
TEST(DynamicLibrary, TheFileLoadedIsNamedSoThatAnotherProcessFindsIt) {
  const fs::path file = dynamic_library::Find({ROUTINE_LIBRARY_DIR}, "tavrelo");
  ASSERT_FALSE(file.empty());
  const dynamic_library::File opened(file);
  ASSERT_EQ(opened.NoLibrary() + opened.CannotLoad(), "");
  dynamic_library::Handle library = opened.Load();
  ASSERT_NE(library, nullptr) << dynamic_library::LastError();
  link_map* loaded = nullptr;
  ASSERT_EQ(dlinfo(library, RTLD_DI_LINKMAP, &loaded), 0);
  const std::string name = loaded->l_name;
  EXPECT_EQ(name, opened.LoadedName());
  struct stat own;
  ASSERT_EQ(stat(file.c_str(), &own), 0);
  std::FILE* other = popen(("exec stat -L -c '%d %i' " + ShellQuoted(name) + " 2>&1").c_str(), "r");
  ASSERT_NE(other, nullptr);
  char found[256] = "";
  if (!std::fgets(found, sizeof found, other)) found[0] = '\0';
  pclose(other);
  EXPECT_EQ(std::string(found), std::to_string(own.st_dev) + " " + std::to_string(own.st_ino) + "\n") << name;
  dynamic_library::Close(library);
}

TEST(DynamicLibrary, ExportedCodeIsToldFromExportedData) {
  dynamic_library::Handle c = dynamic_library::Open("libc.so.6");
  ASSERT_NE(c, nullptr) << dynamic_library::LastError();
  EXPECT_TRUE(dynamic_library::IsFunction(dynamic_library::Symbol(c, "malloc")));
  void* environment = dynamic_library::Symbol(c, "environ");
  ASSERT_NE(environment, nullptr);
  EXPECT_FALSE(dynamic_library::IsFunction(environment));
  EXPECT_FALSE(dynamic_library::IsFunction(nullptr));
  dynamic_library::Close(c);
}

}  // namespace
