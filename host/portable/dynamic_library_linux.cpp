// Run-time loading on Linux, through the dynamic linker.
#include <dirent.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <system_error>

#include "dynamic_library.h"
#include "library_header.h"
#include "version_data.h"

// This module's own ELF header, as the linker names it: the class, byte
// order and machine a library must share with this program.
extern "C" const ElfW(Ehdr) __ehdr_start __attribute__((visibility("hidden")));

namespace dynamic_library {

Handle Open(const std::filesystem::path& file) { return dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL); }

std::vector<std::filesystem::path> Entries(const std::filesystem::path& directory) {
  std::vector<std::filesystem::path> entries;
  DIR* folder = opendir(directory.c_str());
  if (!folder) return entries;
  struct Closer {
    DIR* folder;
    ~Closer() { closedir(folder); }
  } closer{folder};
  while (const dirent* entry = readdir(folder)) entries.push_back(directory / entry->d_name);
  return entries;
}

namespace {

// A loaded object: where it is loaded, and its file ("" for the program).
struct Image {
  ElfW(Addr) base = 0;
  const char* file = nullptr;
};

// The loaded object one of whose segments holds `address`, found from the
// objects' program headers: dladdr would search all its symbols as well, for
// the one nearest the address.
std::optional<Image> ImageHolding(const void* address) {
  struct Search {
    std::uintptr_t address;
    std::optional<Image> found;
  } search{reinterpret_cast<std::uintptr_t>(address), std::nullopt};
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* data) {
        auto& search = *static_cast<Search*>(data);
        for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
          const ElfW(Phdr)& segment = info->dlpi_phdr[i];
          const std::uintptr_t start = info->dlpi_addr + segment.p_vaddr;
          if (segment.p_type == PT_LOAD && search.address - start < segment.p_memsz) {
            search.found = Image{info->dlpi_addr, info->dlpi_name};
            return 1;
          }
        }
        return 0;
      },
      &search);
  return search.found;
}

// Whether a shared object is a program, as a position-independent
// executable is: its dynamic section marks it so.
bool MarkedAsProgram(std::istream& file, const ElfW(Ehdr) & header) {
  for (ElfW(Half) i = 0; i < header.e_phnum; ++i) {
    ElfW(Phdr) segment;
    if (!ReadAt(file, header.e_phoff + std::uint64_t{i} * header.e_phentsize, segment)) return false;
    if (segment.p_type != PT_DYNAMIC) continue;
    for (std::uint64_t at = segment.p_offset; at + sizeof(ElfW(Dyn)) <= segment.p_offset + segment.p_filesz;
         at += sizeof(ElfW(Dyn))) {
      ElfW(Dyn) entry;
      if (!ReadAt(file, at, entry) || entry.d_tag == DT_NULL) return false;
      if (entry.d_tag == DT_FLAGS_1) return (entry.d_un.d_val & DF_1_PIE) != 0;
    }
  }
  return false;
}

// Why the file ends before what its headers place in it, as "it ..." says
// it; empty when it holds it all. The system loader maps each segment from
// the file, and a page past the file's end ends the process when read.
std::string CutShort(std::istream& file, const ElfW(Ehdr) & header) {
  file.clear();
  const std::uint64_t size = static_cast<std::uint64_t>(file.seekg(0, std::ios::end).tellg());
  const auto pastTheEnd = [size](std::uint64_t offset, std::uint64_t length) {
    return offset > size || length > size - offset;
  };
  const auto fault = [size](const std::string& what, std::uint64_t offset, std::uint64_t length) {
    return "it is cut short: " + what + " ends at byte " + std::to_string(offset + length) + ", the file at byte " +
           std::to_string(size);
  };
  const std::uint64_t segments = std::uint64_t{header.e_phnum} * header.e_phentsize;
  if (pastTheEnd(header.e_phoff, segments)) return fault("its program header table", header.e_phoff, segments);
  for (ElfW(Half) i = 0; i < header.e_phnum; ++i) {
    ElfW(Phdr) segment;
    ReadAt(file, header.e_phoff + std::uint64_t{i} * header.e_phentsize, segment);
    if (segment.p_filesz > 0 && pastTheEnd(segment.p_offset, segment.p_filesz))
      return fault("its segment " + std::to_string(i), segment.p_offset, segment.p_filesz);
  }
  const std::uint64_t sections = std::uint64_t{header.e_shnum} * header.e_shentsize;
  if (header.e_shnum > 0 && pastTheEnd(header.e_shoff, sections))
    return fault("its section header table", header.e_shoff, sections);
  return {};
}

}  // namespace

// A library is an ELF shared object of this program's class, byte order and
// machine that is no program, and that holds all its headers place in it.
std::string HeaderFault(std::istream& file) {
  unsigned char ident[EI_NIDENT];
  if (!ReadAt(file, 0, ident) || std::memcmp(ident, ELFMAG, SELFMAG) != 0) return "it is no ELF file";
  if (ident[EI_CLASS] != __ehdr_start.e_ident[EI_CLASS])
    return ident[EI_CLASS] == ELFCLASS32   ? "it is built for another machine: a 32-bit one"
           : ident[EI_CLASS] == ELFCLASS64 ? "it is built for another machine: a 64-bit one"
                                           : "its ELF class is unknown (" + std::to_string(ident[EI_CLASS]) + ")";
  if (ident[EI_DATA] != __ehdr_start.e_ident[EI_DATA])
    return ident[EI_DATA] == ELFDATA2MSB   ? "it is built for another machine: a big-endian one"
           : ident[EI_DATA] == ELFDATA2LSB ? "it is built for another machine: a little-endian one"
                                           : "its ELF byte order is unknown (" + std::to_string(ident[EI_DATA]) + ")";
  ElfW(Ehdr) header;
  if (!ReadAt(file, 0, header)) return "its ELF header is cut short";
  if (header.e_type == ET_EXEC) return "it is a program";
  if (header.e_type != ET_DYN) return "it is no shared object";
  if (header.e_machine != __ehdr_start.e_machine)
    return "it is built for another machine: ELF machine " + std::to_string(header.e_machine) +
           ", where this program's is " + std::to_string(__ehdr_start.e_machine);
  if (header.e_phnum > 0 && header.e_phentsize != sizeof(ElfW(Phdr)))
    return "its program headers are of " + std::to_string(header.e_phentsize) + " bytes, not " +
           std::to_string(sizeof(ElfW(Phdr)));
  if (std::string fault = CutShort(file, header); !fault.empty()) return fault;
  if (MarkedAsProgram(file, header)) return "it is a program";
  return {};
}

// dlsym also searches the libraries the library depends on; an address is
// the library's own only when it lies in the library's own image.
void* Symbol(Handle library, const char* name) {
  if (!library || !name) return nullptr;
  void* address = dlsym(library, name);
  if (!address) return nullptr;
  link_map* own = nullptr;
  if (dlinfo(library, RTLD_DI_LINKMAP, &own) != 0 || !own) return nullptr;
  const std::optional<Image> image = ImageHolding(address);
  if (!image || image->base != own->l_addr || std::strcmp(image->file, own->l_name) != 0) return nullptr;
  return address;
}

// The program itself has no library beside its code.
void* SymbolBeside(const void* address, const char* name) {
  const std::optional<Image> image = address ? ImageHolding(address) : std::nullopt;
  if (!image || !*image->file) return nullptr;
  Handle library = dlopen(image->file, RTLD_LAZY | RTLD_NOLOAD);
  void* symbol = Symbol(library, name);
  Close(library);
  return symbol;
}

namespace {

// The number of entries of the dynamic symbol table, from its hash table:
// the classic one holds it; the GNU one ends each chain with a marked entry,
// and the last chain ends the table.
std::size_t SymbolCount(const std::uint32_t* hash, const std::uint32_t* gnuHash) {
  if (hash) return hash[1];
  if (!gnuHash) return 0;
  const std::uint32_t buckets = gnuHash[0], first = gnuHash[1], bloomWords = gnuHash[2];
  const auto* bucket =
      reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const ElfW(Addr)*>(gnuHash + 4) + bloomWords);
  const std::uint32_t* chain = bucket + buckets;
  std::uint32_t last = 0;
  for (std::uint32_t b = 0; b < buckets; ++b) last = std::max(last, bucket[b]);
  if (last < first) return first;
  while (!(chain[last - first] & 1)) ++last;
  return last + 1;
}

}  // namespace

// The tables are read from the loaded image: the dynamic linker has made
// their addresses absolute.
std::vector<std::string> Exports(Handle library) {
  link_map* map = nullptr;
  if (!library || dlinfo(library, RTLD_DI_LINKMAP, &map) != 0 || !map) return {};
  const ElfW(Sym)* symbols = nullptr;
  const char* names = nullptr;
  const std::uint32_t* hash = nullptr;
  const std::uint32_t* gnuHash = nullptr;
  for (const ElfW(Dyn)* entry = map->l_ld; entry->d_tag != DT_NULL; ++entry) {
    const auto address = entry->d_un.d_ptr;
    if (entry->d_tag == DT_SYMTAB) symbols = reinterpret_cast<const ElfW(Sym)*>(address);
    if (entry->d_tag == DT_STRTAB) names = reinterpret_cast<const char*>(address);
    if (entry->d_tag == DT_HASH) hash = reinterpret_cast<const std::uint32_t*>(address);
    if (entry->d_tag == DT_GNU_HASH) gnuHash = reinterpret_cast<const std::uint32_t*>(address);
  }
  std::vector<std::string> exported;
  if (!symbols || !names) return exported;
  const std::size_t count = SymbolCount(hash, gnuHash);
  for (std::size_t i = 1; i < count; ++i) {
    const ElfW(Sym)& symbol = symbols[i];
    const int binding = ELF64_ST_BIND(symbol.st_info), visibility = ELF64_ST_VISIBILITY(symbol.st_other);
    if (symbol.st_shndx != SHN_UNDEF && (binding == STB_GLOBAL || binding == STB_WEAK) &&
        (visibility == STV_DEFAULT || visibility == STV_PROTECTED))
      exported.emplace_back(names + symbol.st_name);
  }
  return exported;
}

bool IsFunction(const void* address) {
  Dl_info info;
  void* entry = nullptr;
  if (!address || !dladdr1(address, &info, &entry, RTLD_DL_SYMENT) || !entry) return false;
  const int type = ELF64_ST_TYPE(static_cast<const ElfW(Sym)*>(entry)->st_info);
  return type == STT_FUNC || type == STT_GNU_IFUNC;
}

std::optional<Version> VersionOf(Handle library, const char* data) {
  const auto* block = static_cast<const VersionBlock*>(Symbol(library, data));
  if (!block || IsFunction(block)) return std::nullopt;
  Version version;
  std::copy(std::begin(block->fileVersion), std::end(block->fileVersion), version.file);
  std::copy(std::begin(block->productVersion), std::end(block->productVersion), version.product);
  return version;
}

std::filesystem::path ProgramFile() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error);
}

void Close(Handle library) {
  if (library) dlclose(library);
}

std::string LastError() {
  const char* error = dlerror();
  return error ? error : "";
}

}  // namespace dynamic_library
