// The platform-neutral part of run-time loading: file names and the look-up in folders.
#include "dynamic_library.h"

namespace dynamic_library {
namespace {
std::string Lower(std::string text) {
  // Shifts ASCII capitals only, whatever the locale, so the bytes of other UTF-8 characters stay
  // as they are.
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}
}  // namespace

bool NamesLibrary(const std::string& fileName, const std::string& library) {
  // Without this, an empty name would match a file called ".dll" or "lib.so".
  if (library.empty()) return false;
  const std::string file = Lower(fileName), name = Lower(library);
#ifdef _WIN32
  return file == name + ".dll";
#else
  // "LibPellicon.SO" matches "pellicon"; "libpellicon.so.1" does not, as the whole name must
  // agree.
  return file == "lib" + name + ".so" || file == name + ".so";
#endif
}

std::string FileName(const std::string& library) {
#ifdef _WIN32
  return library + ".dll";
#else
  return "lib" + library + ".so";
#endif
}

std::string Dotted(const std::uint16_t (&numbers)[4]) {
  std::string text;
  for (const std::uint16_t number : numbers) text += (text.empty() ? "" : ".") + std::to_string(number);
  return text;
}

std::filesystem::path Find(const std::vector<std::filesystem::path>& directories, const std::string& library) {
  // An earlier directory wins over a later one, whichever form of the name it holds.
  for (const std::filesystem::path& directory : directories)
    for (const std::filesystem::path& entry : Entries(directory))
      if (NamesLibrary(entry.filename().string(), library)) return entry;
  return {};
}

}  // namespace dynamic_library
