/*
 * Loads the whole library file into memory and walks its ELF section headers to the dynamic symbol
 * table. Both public functions are this one walk with the `defined` flag turned one way or the
 * other. Headers, sections and symbols are copied out through At, whose nullopt ends the walk or
 * passes over the section.
 */
#include "support/exported_symbols.h"

#include <elf.h>
#include <link.h>

#include <cstring>
#include <fstream>

namespace {

// A record of type T at a byte offset of the file; nullopt past its end.
template <class T>
std::optional<T> At(const std::vector<char>& file, std::size_t offset) {
  // The offset is compared first because the unsigned subtraction would wrap. In a file of 100
  // bytes, a 64-byte record fits at offset 36 but not at 37.
  if (offset > file.size() || file.size() - offset < sizeof(T)) return std::nullopt;
  T record;
  // Copied, since the bytes at this offset need not be aligned for T.
  std::memcpy(&record, file.data() + offset, sizeof record);
  return record;
}

// The names of the dynamic symbols that are defined and visible, or that are
// undefined.
std::optional<std::vector<std::string>> DynamicSymbols(const std::string& libraryFile, bool defined) {
  // Opened at the end so that tellg gives the size.
  std::ifstream in(libraryFile, std::ios::binary | std::ios::ate);
  std::vector<char> file(in ? static_cast<std::size_t>(in.tellg()) : 0);
  in.seekg(0);
  in.read(file.data(), static_cast<std::streamsize>(file.size()));
  if (!in) return std::nullopt;
  auto header = At<ElfW(Ehdr)>(file, 0);
  if (!header || std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0 || header->e_type != ET_DYN ||
      header->e_shentsize != sizeof(ElfW(Shdr)))
    return std::nullopt;
  auto section = [&](std::size_t i) { return At<ElfW(Shdr)>(file, header->e_shoff + i * sizeof(ElfW(Shdr))); };
  for (std::size_t i = 0; i < header->e_shnum; ++i) {
    auto symbols = section(i);
    if (!symbols || symbols->sh_type != SHT_DYNSYM || symbols->sh_entsize != sizeof(ElfW(Sym))) continue;
    // For a symbol table, sh_link is the section index of its string table.
    auto names = section(symbols->sh_link);
    if (!names || names->sh_offset > file.size()) return std::nullopt;
    std::vector<std::string> found;
    // Entry 0 is the reserved null symbol.
    for (std::size_t k = 1; k < symbols->sh_size / sizeof(ElfW(Sym)); ++k) {
      auto symbol = At<ElfW(Sym)>(file, symbols->sh_offset + k * sizeof(ElfW(Sym)));
      if (!symbol || symbol->st_name >= names->sh_size || names->sh_offset + names->sh_size > file.size())
        return std::nullopt;
      const int visibility = ELF64_ST_VISIBILITY(symbol->st_other);
      const bool visible = visibility == STV_DEFAULT || visibility == STV_PROTECTED;
      // Visibility counts for defined symbols only; undefined ones are kept whatever theirs is.
      if (defined ? symbol->st_shndx == SHN_UNDEF || !visible : symbol->st_shndx != SHN_UNDEF) continue;
      const char* name = file.data() + names->sh_offset + symbol->st_name;
      // The length limit stops a name without a terminator at the string table's end.
      found.emplace_back(name, strnlen(name, names->sh_size - symbol->st_name));
    }
    return found;
  }
  // No dynamic symbol table gives nullopt, which differs from an empty list.
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<std::string>> ExportedSymbols(const std::string& libraryFile) {
  return DynamicSymbols(libraryFile, true);
}

std::optional<std::vector<std::string>> UndefinedSymbols(const std::string& libraryFile) {
  return DynamicSymbols(libraryFile, false);
}
