// Run-time loading on Windows, through the system's library loader.
#include <windows.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include "dynamic_library.h"
#include "library_header.h"

namespace dynamic_library {

// The libraries a library depends on are looked for beside it first.
Handle Open(const std::filesystem::path& file) {
  // The altered search starts in the folder of the file being loaded, which the system defines
  // only for a full path. Null means failure, with the reason left for LastError.
  return LoadLibraryExW(file.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

// Lists whatever the system reports, unfiltered and in its order, so subfolders and the "." and
// ".." entries can be among the results. A folder that cannot be searched gives an empty list.
std::vector<std::filesystem::path> Entries(const std::filesystem::path& directory) {
  std::vector<std::filesystem::path> entries;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((directory / L"*").c_str(), &found);
  // This return comes before the closer exists, because an invalid handle must not reach
  // FindClose.
  if (search == INVALID_HANDLE_VALUE) return entries;
  // Growing the vector or joining a path can throw, so a destructor ends the search on every way
  // out.
  struct Closer {
    HANDLE search;
    ~Closer() { FindClose(search); }
  } closer{search};
  // FindFirstFileW has already filled in the first entry, so it is stored before the next one is
  // asked for.
  do entries.push_back(directory / found.cFileName);
  while (FindNextFileW(search, &found));
  return entries;
}

File::File(const std::filesystem::path& path) : path_(path) {}
File::File(File&& other) noexcept = default;
File& File::operator=(File&& other) noexcept = default;
File::~File() = default;

bool File::Exists() const {
  std::error_code unknown;
  // The overload with an error code does not throw; a path that cannot be examined counts as
  // absent.
  return std::filesystem::exists(path_, unknown);
}

std::string File::NoLibrary() const {
  std::error_code unknown;
  // A failed query throws nothing and yields a status that is neither folder nor regular file, so
  // a missing path ends at "it is no regular file".
  const std::filesystem::file_status status = std::filesystem::status(path_, unknown);
  if (std::filesystem::is_directory(status)) return "it is a folder";
  if (!std::filesystem::is_regular_file(status)) return "it is no regular file";
  // Cleared so that the message below cannot report an error left over from an earlier call.
  errno = 0;
  std::ifstream content(path_, std::ios::binary);
  if (!content) return std::string("it cannot be read: ") + std::strerror(errno);
  return HeaderFault(content);
}

std::string File::CannotLoad() const { return {}; }

Handle File::Load() const { return Open(path_); }

// This is the path given to the constructor, not a name asked of the loader.
std::string File::LoadedName() const { return path_.string(); }

// A library is a PE image marked as a DLL.
std::string HeaderFault(std::istream& file) {
  IMAGE_DOS_HEADER dos;
  DWORD signature = 0;
  IMAGE_FILE_HEADER header;
  // The order matters, as each read relies on the checks before it. A negative e_lfanew is refused
  // before it can become a huge unsigned offset. With e_lfanew 128 the four signature bytes are
  // read at 128 and the file header at 132. A file that ends too early fails in ReadAt and gets
  // the same answer.
  if (!ReadAt(file, 0, dos) || dos.e_magic != IMAGE_DOS_SIGNATURE || dos.e_lfanew < 0 ||
      !ReadAt(file, dos.e_lfanew, signature) || signature != IMAGE_NT_SIGNATURE ||
      !ReadAt(file, std::uint64_t(dos.e_lfanew) + sizeof signature, header))
    return "it is no PE image";
  if (!(header.Characteristics & IMAGE_FILE_DLL)) return "it is a program";
  return {};
}

void* Symbol(Handle library, const char* name) {
  if (!library || !name) return nullptr;
  FARPROC procedure = GetProcAddress(static_cast<HMODULE>(library), name);
  void* address = nullptr;
  static_assert(sizeof procedure == sizeof address);
  // The bits are copied because standard C++ does not guarantee a cast from a function pointer to
  // an object pointer; the assertion above keeps the sizes equal.
  std::memcpy(&address, &procedure, sizeof address);
  return address;
}

void* SymbolBeside(const void* address, const char* name) {
  HMODULE module = nullptr;
  // The first flag makes the second argument an address inside the module instead of a name. The
  // other leaves the reference count alone, so no Close is owed for this handle.
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          static_cast<LPCWSTR>(address), &module))
    return nullptr;
  return Symbol(module, name);
}

// The export directory of the loaded image: its table of names, in order.
std::vector<std::string> Exports(Handle library) {
  std::vector<std::string> exported;
  if (!library) return exported;
  // The handle of a loaded module is its base address, and the offsets in its headers count from
  // there.
  const auto* base = static_cast<const unsigned char*>(library);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& directory = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  if (directory.VirtualAddress == 0 || directory.Size == 0) return exported;
  const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + directory.VirtualAddress);
  const auto* names = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
  // Functions exported by ordinal alone have no entry in the name table and so do not appear.
  for (DWORD i = 0; i < exports->NumberOfNames; ++i)
    exported.emplace_back(reinterpret_cast<const char*>(base + names[i]));
  return exported;
}

bool IsFunction(const void* address) {
  MEMORY_BASIC_INFORMATION memory;
  if (!address || !VirtualQuery(address, &memory, sizeof memory)) return false;
  const DWORD executable = PAGE_EXECUTE | PAGE_EXECUTE_READ | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
  // The test is on the protection of the whole page, so an address in the middle of a function
  // passes too.
  return (memory.Protect & executable) != 0;
}

// The version resource is a tree of blocks whose root holds the fixed part,
// VS_FIXEDFILEINFO, on a 32-bit boundary after the root's key; its
// signature marks it.
std::optional<Version> VersionOf(Handle library, const char*) {
  const auto module = static_cast<HMODULE>(library);
  const LPCWSTR versionType = MAKEINTRESOURCEW(16);  // RT_VERSION, in its wide form
  // A null from any step passes through the following ones, leaving a single check on the bytes.
  HRSRC found = module ? FindResourceW(module, MAKEINTRESOURCEW(VS_VERSION_INFO), versionType) : nullptr;
  HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
  const auto* bytes = static_cast<const unsigned char*>(loaded ? LockResource(loaded) : nullptr);
  if (!bytes) return std::nullopt;
  const DWORD size = SizeofResource(module, found);
  // Steps of 4 follow the 32-bit boundary. The fixed part takes 52 bytes, so in a resource of 100
  // the last position tried is 48, and one under 52 is never read.
  for (DWORD at = 0; at + sizeof(VS_FIXEDFILEINFO) <= size; at += 4) {
    VS_FIXEDFILEINFO fixed;
    std::memcpy(&fixed, bytes + at, sizeof fixed);
    if (fixed.dwSignature != VS_FFI_SIGNATURE) continue;
    const DWORD file[] = {fixed.dwFileVersionMS, fixed.dwFileVersionLS};
    const DWORD product[] = {fixed.dwProductVersionMS, fixed.dwProductVersionLS};
    Version version;
    for (int i = 0; i < 4; ++i) {
      // Each 32-bit half holds two numbers, high word first. File halves 0x000A0002 and 0x00030004
      // give 10, 2, 3, 4; the cast drops the upper word where the shift is 0.
      const int shift = i % 2 == 0 ? 16 : 0;
      version.file[i] = static_cast<std::uint16_t>(file[i / 2] >> shift);
      version.product[i] = static_cast<std::uint16_t>(product[i / 2] >> shift);
    }
    return version;
  }
  return std::nullopt;
}

std::filesystem::path ProgramFile() {
  std::wstring file(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, file.data(), static_cast<DWORD>(file.size()));
    if (length == 0) return {};
    // A length equal to the buffer's size means the path was cut off, so a result of 260 in 260
    // characters leads to another try with 520. A complete path is always shorter, as its length
    // leaves out the terminator.
    if (length < file.size()) return file.substr(0, length);
    file.resize(file.size() * 2);
  }
}

void Close(Handle library) {
  // This gives back one reference; the module stays loaded while others remain.
  if (library) FreeLibrary(static_cast<HMODULE>(library));
}

std::string LastError() {
  // Read before anything else, since later system calls may replace the value. For the same reason
  // callers should ask straight after the failure.
  const DWORD error = GetLastError();
  char* text = nullptr;
  // The system allocates the text, so the buffer argument is really the address of the pointer,
  // hence the cast. Inserts are ignored because no arguments are supplied for them.
  const DWORD length =
      FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  // A code without a system text still gives a message, such as "error 1234".
  std::string message = length ? std::string(text, length) : "error " + std::to_string(error);
  LocalFree(text);
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) message.pop_back();
  return message;
}

}  // namespace dynamic_library
