// Routine libraries: found by name ignoring case in the folder set for them,
// loaded once, and their routines resolved by symbol.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "dynamic_library.h"
#include "kz_procedure.h"

// The host's record of one routine: its library and symbol, and where and for
// which interface version it was last resolved. The library's handle and its
// answer to which versions it serves are kept once found, so that a call
// looks nothing up by name.
struct DLLFunction {
  std::string library;  // lower case
  std::string symbol;
  void* handle = nullptr;
  int32_t (*serves)() = nullptr;
  void* address = nullptr;
  int version = 0;
};

namespace {
// A library may tell which interface versions it serves, as a bit mask
// (bit v for version v); one that does not serves them all.
constexpr const char* kVersionQuery = "vlnexp_RoutineInterfaces";

std::filesystem::path& Folder() {
  static std::filesystem::path folder;
  return folder;
}
std::map<std::string, void*>& Loaded() {
  static std::map<std::string, void*> loaded;
  return loaded;
}
// Records keep their addresses for the life of the process.
std::deque<DLLFunction>& Records() {
  static std::deque<DLLFunction> records;
  return records;
}

std::string Lower(const char* text) {
  std::string lower = text ? text : "";
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

DLLFunction* RecordFor(const char* library, const char* symbol) {
  std::string key = Lower(library);
  for (DLLFunction& record : Records())
    if (record.library == key && record.symbol == (symbol ? symbol : "")) return &record;
  Records().push_back({key, symbol ? symbol : ""});
  return &Records().back();
}
}  // namespace

void KZ_RoutineLibraries::SetSearchFolder(const char* folder) { Folder() = folder ? folder : ""; }

void* KZ_RoutineLibraries::Handle(const char* library) {
  std::string key = Lower(library);
  if (key.empty()) return nullptr;
  auto at = Loaded().find(key);
  if (at != Loaded().end()) return at->second;
  std::filesystem::path file = dynamic_library::Find({Folder()}, key);
  if (file.empty()) return nullptr;
  void* handle = dynamic_library::Open(file);
  if (handle) Loaded()[key] = handle;
  return handle;
}

void KZ_RoutineLibraries::UnloadAll() {
  for (auto& [name, handle] : Loaded()) dynamic_library::Close(handle);
  Loaded().clear();
  for (DLLFunction& record : Records()) {
    record.handle = record.address = nullptr;
    record.serves = nullptr;
  }
}

int KZ_ProcedureType::EnsureCompatibleDLLLoaded(int version) {
  if (!m_dllFunction) m_dllFunction = RecordFor(DLLName(), ProcedureName());
  DLLFunction& function = *m_dllFunction;
  if (!function.handle) {
    function.handle = KZ_RoutineLibraries::Handle(DLLName());
    if (!function.handle) return kLibraryNotFound;
    function.serves = dynamic_library::Function<int32_t()>(function.handle, kVersionQuery);
  }
  if (function.serves && (version < 0 || version > 30 || !(function.serves() & (1 << version)))) return kVersionRefused;
  if (!function.address) function.address = dynamic_library::Symbol(function.handle, function.symbol.c_str());
  if (!function.address) return kRoutineNotFound;
  function.version = version;
  return 0;
}

KZ_Routine14* KZ_ProcedureType::GetProcedureAddress(DLLFunction* function) {
  if (!function || !function->address || function->version == 4) return nullptr;
  return reinterpret_cast<KZ_Routine14*>(function->address);
}

KZ_Routine16* KZ_ProcedureType::GetProcedure13Address(DLLFunction* function) {
  if (!function || !function->address || function->version != 4) return nullptr;
  return reinterpret_cast<KZ_Routine16*>(function->address);
}
