// Loading libraries at run time, alike on Linux and Windows: opening a
// library, finding and listing what it exports, reading its version, and
// finding its file by library name and this program's own file.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dynamic_library {

// A loaded library; null for none.
using Handle = void*;

// Loads the library in `file` with every reference resolved at once; null
// when it cannot be loaded (LastError tells why).
Handle Open(const std::filesystem::path& file);
// The address of `name` as the library itself exports it, or null. A symbol
// that only a library it depends on exports is not the library's.
void* Symbol(Handle library, const char* name);
// The address of `name` as the loaded library whose image holds `address`
// exports it, or null.
void* SymbolBeside(const void* address, const char* name);
// The names the library itself exports, in the order its table holds them;
// empty for a null handle.
std::vector<std::string> Exports(Handle library);
// Whether an exported address is code rather than data.
bool IsFunction(const void* address);
template <class F>
F* Function(Handle library, const char* name) {
  return reinterpret_cast<F*>(Symbol(library, name));
}
void Close(Handle library);
// The system's account of the last failure, after a null from Open.
std::string LastError();

// A library's file, opened once: the check of its headers and its load
// read that open file, so that another put at its path in between is
// neither checked nor loaded. On Linux both reach it through /proc; on
// Windows the path is checked and loaded.
class File {
 public:
  File() = default;
  // Looks up what `path` names, without reading it: a device or a pipe is
  // not opened for reading.
  explicit File(const std::filesystem::path& path);
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  ~File();

  // Whether the path named something (a file, a folder, a loop of links).
  bool Exists() const;
  // Why it is no library this platform loads, as "it ..." says it: a
  // folder, no regular file, a file that cannot be read, or one whose
  // headers are not a library's (text, a program); on Linux also a loop of
  // symbolic links, a file built for another system or machine, one whose
  // headers the system loader refuses, and one whose headers place what the
  // loader reads past the file's end or outside what it maps, or ask for more
  // memory than a process of this machine can map. Empty when its headers are
  // a library's, or where what this system or process lacks keeps them from
  // being read or mapped (CannotLoad says what); Load tells what else keeps
  // it from loading.
  std::string NoLibrary() const;
  // What this system or this process lacks to load a file that is not found
  // to be no library, as a reason says it: on Linux a /proc that shows this
  // process's open files, or the memory its load segments ask for, under a
  // limit of the process's own (ulimit -v, ulimit -d). Empty when it lacks
  // nothing.
  std::string CannotLoad() const;
  // Loads the library from the file opened, with every reference resolved
  // at once; null when it cannot be loaded (CannotLoad tells why, or else
  // LastError, naming the file as LoadedName does).
  Handle Load() const;
  // The name the system loader knows the file by; on Linux empty where /proc
  // shows the file opened under none.
  std::string LoadedName() const;

 private:
#ifdef _WIN32
  std::filesystem::path path_;
#else
  int descriptor_ = -1;     // the file opened as a path only; -1 for none
  int error_ = 0;           // why it could not be (errno)
  std::string loadedName_;  // LoadedName
#endif
};

// The file and product versions a loaded library carries, four numbers each.
struct Version {
  std::uint16_t file[4], product[4];
};
// Read from the library's version resource on Windows; elsewhere from the
// version block (version_data.h) it exports as `data`. None when it carries
// none.
std::optional<Version> VersionOf(Handle library, const char* data);
// Four numbers between dots: "24.0.0.63".
std::string Dotted(const std::uint16_t (&numbers)[4]);

// The running program's own file, links followed; empty when the system does
// not tell.
std::filesystem::path ProgramFile();

// The file name a library gets on this platform: libNAME.so or NAME.dll.
std::string FileName(const std::string& library);
// Whether a file name is that of the library, ignoring case: libNAME.so or
// NAME.so on Linux, NAME.dll on Windows.
bool NamesLibrary(const std::string& fileName, const std::string& library);
// The entries of a directory, read through the system (the standard
// library's iterator ends the process when memory runs out); none when it
// cannot be read.
std::vector<std::filesystem::path> Entries(const std::filesystem::path& directory);
// The library's file in the first of `directories` that holds one; empty
// when none does. Directories that cannot be read are passed over.
std::filesystem::path Find(const std::vector<std::filesystem::path>& directories, const std::string& library);

}  // namespace dynamic_library
