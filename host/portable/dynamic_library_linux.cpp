// Run-time loading on Linux, through the dynamic linker.
#include <dlfcn.h>
#include <link.h>

#include "dynamic_library.h"

namespace dynamic_library {

Handle Open(const std::filesystem::path& file) { return dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL); }

// dlsym also searches the libraries the library depends on; an address is
// the library's own only when it lies in the library's own image.
void* Symbol(Handle library, const char* name) {
  if (!library || !name) return nullptr;
  void* address = dlsym(library, name);
  if (!address) return nullptr;
  link_map* own = nullptr;
  link_map* holder = nullptr;
  Dl_info info;
  if (dlinfo(library, RTLD_DI_LINKMAP, &own) != 0 ||
      !dladdr1(address, &info, reinterpret_cast<void**>(&holder), RTLD_DL_LINKMAP) || holder != own)
    return nullptr;
  return address;
}

bool IsFunction(const void* address) {
  Dl_info info;
  void* entry = nullptr;
  if (!address || !dladdr1(address, &info, &entry, RTLD_DL_SYMENT) || !entry) return false;
  const int type = ELF64_ST_TYPE(static_cast<const ElfW(Sym)*>(entry)->st_info);
  return type == STT_FUNC || type == STT_GNU_IFUNC;
}

void Close(Handle library) {
  if (library) dlclose(library);
}

std::string LastError() {
  const char* error = dlerror();
  return error ? error : "";
}

}  // namespace dynamic_library
