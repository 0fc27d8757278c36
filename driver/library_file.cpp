#include "library_file.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#include "exit_status.h"
#include "program_file_unknown.h"
#include "shown_path.h"

namespace {
namespace fs = std::filesystem;

const std::string kLibrary = "Tavrelo240_1";

// The folder of this program's own file, wherever it was started from (a
// link, a folder on PATH), and the lib folder beside it; none when the system
// does not tell.
std::vector<fs::path> ProgramFolders() {
  const fs::path directory = dynamic_library::ProgramFile().parent_path();
  if (directory.empty()) return {};
  return {directory, (directory / ".." / "lib").lexically_normal()};
}

// The file a library named without a folder is found in; empty for none.
std::string FindLibrary(const std::string& name) {
  std::vector<fs::path> candidates = {fs::path(".") / name};
  for (const fs::path& folder : ProgramFolders()) candidates.push_back(folder / name);
  for (const fs::path& candidate : candidates) {
    std::error_code error;
    if (fs::exists(candidate, error) || error == std::errc::too_many_symbolic_link_levels) return candidate.string();
  }
  return {};
}

// Why the system loader did not load the library, the file named by its
// path wherever the loader names it, but not before the reason, where the
// fault is the file's own: the message names it already.
std::string LoaderReason(const LibraryFile& library) {
  std::string reason = dynamic_library::LastError();
  const std::string loaded = library.file.LoadedName();
  for (size_t at = reason.find(loaded); at != std::string::npos; at = reason.find(loaded, at + library.path.size()))
    reason.replace(at, loaded.size(), library.path);
  if (reason.rfind(library.path + ": ", 0) == 0) reason.erase(0, library.path.size() + 2);
  return reason;
}
}  // namespace

LibraryFile DefaultLibrary() {
  const std::string path = dynamic_library::Find(ProgramFolders(), kLibrary).string();
  return {path, ShownPath(path), dynamic_library::File(path)};
}

int NamedLibrary(const std::string& path, LibraryFile& library) {
  const std::string file = fs::path(path).has_parent_path() ? path : FindLibrary(path);
  if (file.empty() && ProgramFolders().empty()) {
    std::fprintf(stderr, "vlnexp: no %s in the current directory, and none can be looked for beside this program: %s\n",
                 ShownPath(path).c_str(), kProgramFileUnknown);
    return kFailed;
  }
  if (file.empty()) {
    std::fprintf(stderr, "vlnexp: no %s in the current directory, nor beside this program or in its lib folder\n",
                 ShownPath(path).c_str());
    return kRefused;
  }
  library = {file, ShownPath(file), dynamic_library::File(file)};
  if (!library.file.Exists()) {
    std::fprintf(stderr, "vlnexp: there is no file %s\n", ShownPath(path).c_str());
    return kRefused;
  }
  if (const std::string fault = library.file.NoLibrary(); !fault.empty()) {
    std::fprintf(stderr, "vlnexp: %s is no library: %s\n", library.shown.c_str(), fault.c_str());
    return kRefused;
  }
  return 0;
}

dynamic_library::Handle Load(const LibraryFile& library) {
  if (library.path.empty()) {
    const std::vector<fs::path> folders = ProgramFolders();
    std::string shown;
    for (const fs::path& folder : folders) shown += (shown.empty() ? " in " : " nor in ") + ShownPath(folder.string());
    if (folders.empty())
      std::fprintf(stderr,
                   "vlnexp: no %s can be looked for beside this program: %s; --lib PATH names the model library\n",
                   dynamic_library::FileName(kLibrary).c_str(), kProgramFileUnknown);
    else
      std::fprintf(stderr, "vlnexp: no %s beside this program%s; --lib PATH names the model library\n",
                   dynamic_library::FileName(kLibrary).c_str(), shown.c_str());
    return nullptr;
  }
  // A file the system loader would map past its end, or outside what it
  // maps, would end the process: it is not handed to the loader.
  std::string reason = library.file.NoLibrary();
  if (reason.empty()) reason = library.file.CannotLoad();
  if (reason.empty()) {
    if (dynamic_library::Handle handle = library.file.Load()) return handle;
    reason = LoaderReason(library);
  }
  std::fprintf(stderr, "vlnexp: cannot load %s: %s\nvlnexp: --lib PATH names the model library\n",
               library.shown.c_str(), ShownReason(reason).c_str());
  return nullptr;
}

int PrintVersion(dynamic_library::Handle library, const std::string& file) {
  const auto version = dynamic_library::VersionOf(library, "TavreloVersionBlock");
  if (!version) {
    std::fprintf(stderr, "vlnexp: %s carries no version block\n", file.c_str());
    return kFailed;
  }
  std::printf("%s: file version %s, product version %s\n", file.c_str(), dynamic_library::Dotted(version->file).c_str(),
              dynamic_library::Dotted(version->product).c_str());
  return 0;
}
