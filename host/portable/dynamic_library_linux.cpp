// Run-time loading on Linux, through the dynamic linker.
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "dynamic_library.h"
#include "library_header.h"
#include "version_data.h"

// This module's own ELF header, as the linker names it: the class, byte
// order and machine a library must share with this program.
extern "C" const ElfW(Ehdr) __ehdr_start __attribute__((visibility("hidden")));

namespace dynamic_library {

Handle Open(const std::filesystem::path& file) { return dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL); }

namespace {

// The name under which /proc shows an open file of this process, to it and
// to any other process that reads the same /proc, as a debugger reads the
// loaded files by their names: by the process's number as that /proc counts
// it, which inside a PID namespace is not the one getpid() gives. Empty
// where /proc shows the file under no such name: none is mounted, or it is
// another PID namespace's, which does not show this process.
std::string NameInProc(int descriptor) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self", error);
  if (error) return {};
  const std::string name = "/proc/" + self.string() + "/fd/" + std::to_string(descriptor);
  struct stat named, opened;
  if (stat(name.c_str(), &named) != 0 || fstat(descriptor, &opened) != 0 || named.st_dev != opened.st_dev ||
      named.st_ino != opened.st_ino)
    return {};
  return name;
}

// The limits on the memory this process maps that it runs under, as the
// shell sets them ("ulimit -v 20000"); empty when there are none.
std::string MemoryLimits() {
  std::string limits;
  for (const auto& [resource, option] : {std::pair{RLIMIT_AS, "-v"}, std::pair{RLIMIT_DATA, "-d"}}) {
    rlimit limit;
    if (getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
      limits += (limits.empty() ? "ulimit " : ", ulimit ") + std::string(option) + " " +
                std::to_string(limit.rlim_cur / 1024);
  }
  return limits;
}

}  // namespace

// The file is opened as a path only, which reads nothing (a device or a pipe
// stays as it is); the check reads it, and the loader maps it, through
// /proc, which opens the very file this descriptor holds.
File::File(const std::filesystem::path& path) : descriptor_(open(path.c_str(), O_PATH | O_CLOEXEC)) {
  if (descriptor_ < 0)
    error_ = errno;
  else
    loadedName_ = NameInProc(descriptor_);
}

File::File(File&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      error_(other.error_),
      loadedName_(std::move(other.loadedName_)) {}

File& File::operator=(File&& other) noexcept {
  std::swap(descriptor_, other.descriptor_);
  std::swap(error_, other.error_);
  std::swap(loadedName_, other.loadedName_);
  return *this;
}

File::~File() {
  if (descriptor_ >= 0) close(descriptor_);
}

bool File::Exists() const { return error_ != ENOENT && error_ != ENOTDIR; }

Handle File::Load() const { return loadedName_.empty() ? nullptr : dlopen(loadedName_.c_str(), RTLD_NOW | RTLD_LOCAL); }

std::string File::LoadedName() const { return loadedName_; }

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

// The program header table, as the file holds it.
using Segments = std::vector<ElfW(Phdr)>;

// A sum of offsets, lengths or addresses, which may pass the largest 64-bit
// number: a reason gives it as it is, never wrapped.
using Sum = unsigned __int128;

std::string Decimal(Sum number) {
  std::string digits;
  do digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(number % 10)));
  while ((number /= 10) != 0);
  return digits;
}

std::uint64_t PageSize() { return static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE)); }

// Why the ELF identification, past its class and byte order, is not one the
// system loader takes, as "it ..." says it; empty when it is. The GNU ABI's
// versions 1 to 3 mark symbols the loader has learnt to bind since (unique,
// indirect, absolute).
std::string IdentificationFault(const unsigned char (&ident)[EI_NIDENT]) {
  if (ident[EI_VERSION] != EV_CURRENT) return "its ELF version is " + std::to_string(ident[EI_VERSION]) + ", not 1";
  const int system = ident[EI_OSABI];
  if (system != ELFOSABI_SYSV && system != ELFOSABI_GNU)
    return "it is built for another system: ELF OS ABI " + std::to_string(system) + ", where this one's are " +
           std::to_string(ELFOSABI_SYSV) + " and " + std::to_string(ELFOSABI_GNU);
  const int highest = system == ELFOSABI_GNU ? 3 : 0;
  if (ident[EI_ABIVERSION] > highest)
    return "its ELF ABI version is " + std::to_string(ident[EI_ABIVERSION]) + ", above this system's " +
           std::to_string(highest);
  for (int i = EI_PAD; i < EI_NIDENT; ++i)
    if (ident[i] != 0) return "the padding of its ELF identification is not zero";
  return {};
}

// Why the file ends before what its headers place in it, as "it ..." says
// it; empty when it holds it all, with `segments` read. The system loader
// maps each load segment from the file, one of no file bytes from the page
// its offset lies in, and a page past the file's end ends the process when
// read.
std::string CutShort(std::istream& file, const ElfW(Ehdr) & header, Segments& segments) {
  file.clear();
  const std::uint64_t size = static_cast<std::uint64_t>(file.seekg(0, std::ios::end).tellg());
  const auto pastTheEnd = [size](std::uint64_t offset, std::uint64_t length) { return Sum{offset} + length > size; };
  const auto fault = [size](const std::string& what, std::uint64_t offset, std::uint64_t length) {
    return "it is cut short: " + what + " ends at byte " + Decimal(Sum{offset} + length) + ", the file at byte " +
           std::to_string(size);
  };
  const std::uint64_t table = std::uint64_t{header.e_phnum} * header.e_phentsize;
  if (pastTheEnd(header.e_phoff, table)) return fault("its program header table", header.e_phoff, table);
  segments.resize(header.e_phnum);
  for (ElfW(Half) i = 0; i < header.e_phnum; ++i) {
    ElfW(Phdr)& segment = segments[i];
    ReadAt(file, header.e_phoff + std::uint64_t{i} * sizeof segment, segment);
    if ((segment.p_filesz > 0 || segment.p_type == PT_LOAD) && pastTheEnd(segment.p_offset, segment.p_filesz))
      return fault("its segment " + std::to_string(i), segment.p_offset, segment.p_filesz);
  }
  const std::uint64_t sections = std::uint64_t{header.e_shnum} * header.e_shentsize;
  if (header.e_shnum > 0 && pastTheEnd(header.e_shoff, sections))
    return fault("its section header table", header.e_shoff, sections);
  return {};
}

// Why the system loader would not map the load segments, or would map one
// outside the span it reserves for them all, the first one's start to the
// last one's end: as "it ..." says it; empty when it maps them.
std::string LoadFault(const Segments& segments) {
  const std::uint64_t page = PageSize();
  const auto end = [](const ElfW(Phdr) & segment) { return segment.p_vaddr + segment.p_memsz; };
  size_t before = segments.size();  // the load segment before, if any
  for (size_t i = 0; i < segments.size(); ++i) {
    const ElfW(Phdr)& segment = segments[i];
    if (segment.p_type != PT_LOAD) continue;
    const std::string named = "its segment " + std::to_string(i);
    if (segment.p_filesz > segment.p_memsz)
      return named + " holds " + std::to_string(segment.p_filesz) + " bytes of the file, more than its " +
             std::to_string(segment.p_memsz) + " in memory";
    if (segment.p_vaddr % page != segment.p_offset % page)
      return named + " is misaligned: its address " + std::to_string(segment.p_vaddr) + " and its offset " +
             std::to_string(segment.p_offset) + " lie at different places in a page of " + std::to_string(page) +
             " bytes";
    if (Sum{segment.p_vaddr} + segment.p_memsz + page - 1 > std::numeric_limits<std::uint64_t>::max())
      return named + " reaches past the end of the address space";
    if (before < segments.size()) {
      const std::string order = "its load segments are out of order: segment " + std::to_string(i);
      if (segment.p_vaddr < segments[before].p_vaddr)
        return order + " begins before segment " + std::to_string(before) + " does";
      if (end(segment) < end(segments[before]))
        return order + " ends before segment " + std::to_string(before) + " does";
    }
    before = i;
  }
  if (before == segments.size()) return "it has no load segment";
  return {};
}

// The addresses the load segments span, from the first one's start to the
// last one's end (LoadFault found one at least, in order).
std::pair<std::uint64_t, std::uint64_t> Span(const Segments& segments) {
  const auto load = [](const ElfW(Phdr) & segment) { return segment.p_type == PT_LOAD; };
  const auto first = std::find_if(segments.begin(), segments.end(), load);
  const auto last = std::find_if(segments.rbegin(), segments.rend(), load);
  return {first->p_vaddr, last->p_vaddr + last->p_memsz};
}

// Where in the file the `length` bytes the loaded library holds at `address`
// are, when one load segment maps them from the file.
std::optional<std::uint64_t> FileOffsetOf(const Segments& segments, std::uint64_t address, std::uint64_t length) {
  for (const ElfW(Phdr) & segment : segments)
    if (segment.p_type == PT_LOAD && address >= segment.p_vaddr &&
        Sum{address} + length <= Sum{segment.p_vaddr} + segment.p_filesz)
      return segment.p_offset + (address - segment.p_vaddr);
  return std::nullopt;
}

// The bytes of a segment the system loader reads where it is loaded: the
// larger of its sizes in the file and in memory; of thread-local data, the
// image in the file that each thread's copy starts from.
std::uint64_t ReadInPlace(const ElfW(Phdr) & segment) {
  return segment.p_type == PT_TLS ? segment.p_filesz : std::max(segment.p_filesz, segment.p_memsz);
}

// Why the system loader would read or protect memory outside the library
// through a segment that is not loaded: its program headers, dynamic
// section, notes and thread-local data are read where they are loaded, and
// the part made read-only after relocation is protected there; as "it ..."
// says it, empty when each lies in what the load segments map.
std::string PlacementFault(const Segments& segments) {
  const auto [first, last] = Span(segments);
  for (size_t i = 0; i < segments.size(); ++i) {
    const ElfW(Phdr)& segment = segments[i];
    const std::string named = "its segment " + std::to_string(i);
    const bool readInPlace = segment.p_type == PT_PHDR || segment.p_type == PT_DYNAMIC || segment.p_type == PT_NOTE ||
                             segment.p_type == PT_TLS || segment.p_type == PT_GNU_PROPERTY;
    if (readInPlace && ReadInPlace(segment) > 0 && !FileOffsetOf(segments, segment.p_vaddr, ReadInPlace(segment)))
      return named + " lies outside what its load segments map from the file";
    if (segment.p_type == PT_GNU_RELRO && (segment.p_vaddr < first || Sum{segment.p_vaddr} + segment.p_memsz > last))
      return named + " lies outside its load segments";
  }
  return {};
}

// Why this process could not map what the load segments ask for, as the
// system loader maps them: their whole span reserved at once, then each
// one's memory past its file bytes zero-filled with its access; as "it ..."
// says it, empty when it could. Each mapping is tried and given back.
std::string Unmappable(const Segments& segments) {
  const std::uint64_t page = PageSize();
  const auto up = [page](std::uint64_t address) { return (address + page - 1) / page * page; };
  const auto mapped = [](std::uint64_t length, int access) {
    void* memory = mmap(nullptr, length, access, MAP_PRIVATE | MAP_ANONYMOUS | (access ? 0 : MAP_NORESERVE), -1, 0);
    if (memory == MAP_FAILED) return false;
    munmap(memory, length);
    return true;
  };
  const auto [first, last] = Span(segments);
  const std::uint64_t span = up(last) - first / page * page;
  if (!mapped(span, PROT_NONE))
    return "its load segments span " + std::to_string(span) + " bytes, more than this process can map";
  for (size_t i = 0; i < segments.size(); ++i) {
    const ElfW(Phdr)& segment = segments[i];
    if (segment.p_type != PT_LOAD) continue;
    const int access = (segment.p_flags & PF_R ? PROT_READ : 0) | (segment.p_flags & PF_W ? PROT_WRITE : 0) |
                       (segment.p_flags & PF_X ? PROT_EXEC : 0);
    const std::uint64_t zeroed = up(segment.p_vaddr + segment.p_memsz) - up(segment.p_vaddr + segment.p_filesz);
    if (zeroed > 0 && !mapped(zeroed, access))
      return "its segment " + std::to_string(i) + " asks for " + std::to_string(segment.p_memsz - segment.p_filesz) +
             " bytes of zeroed memory, more than this process can map";
  }
  return {};
}

// Why the dynamic section the system loader reads, the last one the table
// gives, is none or marks a program, as a position-independent executable's
// does; as "it ..." says it, empty when it is a library's.
std::string DynamicFault(std::istream& file, const Segments& segments) {
  const ElfW(Phdr)* dynamic = nullptr;
  for (const ElfW(Phdr) & segment : segments)
    if (segment.p_type == PT_DYNAMIC) {
      if (segment.p_filesz == 0) return "it has no dynamic section";
      dynamic = &segment;
    }
  if (!dynamic) return "it has no dynamic section";
  const std::uint64_t start = *FileOffsetOf(segments, dynamic->p_vaddr, ReadInPlace(*dynamic));
  for (std::uint64_t at = start; at + sizeof(ElfW(Dyn)) <= start + ReadInPlace(*dynamic); at += sizeof(ElfW(Dyn))) {
    ElfW(Dyn) entry;
    if (!ReadAt(file, at, entry) || entry.d_tag == DT_NULL) break;
    if (entry.d_tag == DT_FLAGS_1 && (entry.d_un.d_val & DF_1_PIE)) return "it is a program";
  }
  return {};
}

}  // namespace

// A library is an ELF shared object of this program's class, byte order and
// machine, for this system, that is no program, that holds all its headers
// place in it, and whose segments the system loader can map as they are
// (whether this process has the memory they ask for, Unmappable tells).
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
  if (std::string fault = IdentificationFault(ident); !fault.empty()) return fault;
  ElfW(Ehdr) header;
  if (!ReadAt(file, 0, header)) return "its ELF header is cut short";
  if (header.e_type == ET_EXEC) return "it is a program";
  if (header.e_type != ET_DYN) return "it is no shared object";
  if (header.e_machine != __ehdr_start.e_machine)
    return "it is built for another machine: ELF machine " + std::to_string(header.e_machine) +
           ", where this program's is " + std::to_string(__ehdr_start.e_machine);
  if (header.e_version != EV_CURRENT)
    return "its ELF header's version is " + std::to_string(header.e_version) + ", not 1";
  if (header.e_phnum == 0) return "it has no program headers";
  if (header.e_phentsize != sizeof(ElfW(Phdr)))
    return "its program headers are of " + std::to_string(header.e_phentsize) + " bytes, not " +
           std::to_string(sizeof(ElfW(Phdr)));
  Segments segments;
  if (std::string fault = CutShort(file, header, segments); !fault.empty()) return fault;
  if (std::string fault = LoadFault(segments); !fault.empty()) return fault;
  if (std::string fault = PlacementFault(segments); !fault.empty()) return fault;
  return DynamicFault(file, segments);
}

namespace {
// The program header table of a file whose headers HeaderFault found a
// library's.
Segments ProgramHeaders(std::istream& file) {
  ElfW(Ehdr) header;
  ReadAt(file, 0, header);
  Segments segments(header.e_phnum);
  for (ElfW(Half) i = 0; i < header.e_phnum; ++i)
    ReadAt(file, header.e_phoff + std::uint64_t{i} * sizeof(ElfW(Phdr)), segments[i]);
  return segments;
}
}  // namespace

// Past a folder and what is no regular file, the file's bytes are read
// through /proc; where there is none to read them through, or where a limit
// of the process's keeps it from mapping the segments, CannotLoad tells.
std::string File::NoLibrary() const {
  if (error_ == ELOOP) return "it is a loop of symbolic links";
  if (descriptor_ < 0) return std::string("it cannot be read: ") + std::strerror(error_);
  struct stat status;
  if (fstat(descriptor_, &status) != 0) return std::string("it cannot be read: ") + std::strerror(errno);
  if (S_ISDIR(status.st_mode)) return "it is a folder";
  if (!S_ISREG(status.st_mode)) return "it is no regular file";
  if (loadedName_.empty()) return {};
  errno = 0;
  std::ifstream content(loadedName_, std::ios::binary);
  if (!content) return std::string("it cannot be read: ") + std::strerror(errno);
  if (std::string fault = HeaderFault(content); !fault.empty()) return fault;
  return MemoryLimits().empty() ? Unmappable(ProgramHeaders(content)) : std::string();
}

std::string File::CannotLoad() const {
  if (descriptor_ < 0) return {};
  if (loadedName_.empty()) return "this system shows no /proc/self/fd: the file opened is read and loaded through it";
  const std::string limits = MemoryLimits();
  if (limits.empty()) return {};
  std::ifstream content(loadedName_, std::ios::binary);
  if (!content || !HeaderFault(content).empty()) return {};
  const std::string fault = Unmappable(ProgramHeaders(content));
  return fault.empty() ? fault : fault + " under its memory limit (" + limits + ")";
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
