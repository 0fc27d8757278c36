/*
 * Reads a 32-bit PE file into memory and answers questions about it by relative virtual address
 * (RVA). The constructor checks the headers, fills the section table and then walks the exports
 * and imports at once, while resources are looked up on request. SectionOf maps an RVA to its
 * section, and Read, Word and Text build on it, so the sections must be known before any table is
 * followed. Read reports an unmapped range as nullopt; Word and Text throw std::runtime_error
 * instead.
 */
#include "pe_image.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {
constexpr std::uint16_t kMachineI386 = 0x14C;
constexpr std::uint16_t kOptionalHeaderPe32 = 0x10B;
constexpr std::uint16_t kCharacteristicDll = 0x2000;
// Positions in the optional header's array of data directories, as the PE format fixes them.
constexpr int kExportDirectory = 0, kImportDirectory = 1, kResourceDirectory = 2;
// Used in two ways: in an import entry it marks an ordinal, in a resource entry it marks a text
// name or a subdirectory.
constexpr std::uint32_t kHighBit = 0x80000000u;

// Goes from the last byte down, since the lowest byte comes first: 4C 01 gives 0x01, then 0x014C.
std::uint32_t Little(const Bytes& bytes, std::size_t at, int size) {
  if (at + size > bytes.size()) throw std::runtime_error("read past the end of the image");
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + i];
  return value;
}
std::uint32_t U16(const Bytes& bytes, std::size_t at) { return Little(bytes, at, 2); }
std::uint32_t U32(const Bytes& bytes, std::size_t at) { return Little(bytes, at, 4); }
}  // namespace

PeImage::PeImage(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file);
  file_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // The DOS header takes 64 bytes, and the offset of the PE header at 0x3C lies within it.
  if (file_.size() < 64 || file_[0] != 'M' || file_[1] != 'Z')
    throw std::runtime_error(file + " is no executable image");
  const std::uint32_t pe = U32(file_, 0x3C);
  // "PE" and two zero bytes, read as a little-endian number.
  if (U32(file_, pe) != 0x00004550) throw std::runtime_error(file + " has no PE signature");
  const std::uint32_t coff = pe + 4, optional = coff + 20;
  if (U16(file_, coff) != kMachineI386) throw std::runtime_error(file + " is not built for 32-bit x86");
  if (U16(file_, optional) != kOptionalHeaderPe32) throw std::runtime_error(file + " has no 32-bit optional header");
  isDll_ = (U16(file_, coff + 18) & kCharacteristicDll) != 0;
  imageBase_ = U32(file_, optional + 28);

  const std::uint32_t sectionCount = U16(file_, coff + 2), optionalSize = U16(file_, coff + 16);
  // The section table starts after the optional header, whose length comes from the COFF header.
  // Headers are 40 bytes long; the fields are read out of file order to match the order of
  // Section's members.
  for (std::uint32_t s = 0, at = optional + optionalSize; s < sectionCount; ++s, at += 40)
    sections_.push_back({U32(file_, at + 12), U32(file_, at + 8), U32(file_, at + 16), U32(file_, at + 20)});

  const std::uint32_t directoryCount = U32(file_, optional + 92);
  auto directory = [&](int index) {
    // A directory the header does not count gets size 0, which the readers take as absent.
    if (static_cast<std::uint32_t>(index) >= directoryCount) return Directory{};
    return Directory{U32(file_, optional + 96 + 8 * index), U32(file_, optional + 100 + 8 * index)};
  };
  ReadExports(directory(kExportDirectory));
  ReadImports(directory(kImportDirectory));
  resources_ = directory(kResourceDirectory);
}

const PeImage::Section* PeImage::SectionOf(std::uint32_t rva, std::uint32_t count) const {
  for (const Section& s : sections_) {
    // The raw size can exceed the virtual size, being rounded up to the file alignment, or fall
    // short of it when the tail is zero-filled; the larger one bounds the section.
    const std::uint32_t extent = std::max(s.virtualSize, s.rawSize);
    // Comparing differences keeps rva + count from wrapping round in 32 bits. With address 0x1000
    // and extent 0x200, four bytes at 0x11FE are refused, as two remain.
    if (rva >= s.address && rva - s.address <= extent && count <= extent - (rva - s.address)) return &s;
  }
  return nullptr;
}

std::optional<Bytes> PeImage::Read(std::uint32_t rva, std::uint32_t count) const {
  const Section* s = SectionOf(rva, count);
  if (!s) return std::nullopt;
  Bytes bytes(count, 0);
  // Stops at the end of the raw data and leaves the rest zero, as the loader would. With a raw
  // size of 0x200 and a larger virtual size, four bytes from offset 0x1FE are two from the file
  // and two zeros.
  for (std::uint32_t i = 0, offset = rva - s->address; i < count && offset + i < s->rawSize; ++i) {
    const std::size_t at = std::size_t{s->rawOffset} + offset + i;
    if (at >= file_.size()) return std::nullopt;
    bytes[i] = file_[at];
  }
  return bytes;
}

std::uint32_t PeImage::Word(std::uint32_t rva) const {
  std::optional<Bytes> bytes = Read(rva, 4);
  if (!bytes) throw std::runtime_error("address outside the image's sections");
  return U32(*bytes, 0);
}

std::string PeImage::Text(std::uint32_t rva) const {
  const Section* s = SectionOf(rva, 1);
  if (!s) throw std::runtime_error("text outside the image's sections");
  std::string text;
  // Ends at a zero byte, the end of the raw data or the end of the file, so an unterminated text
  // is cut short, not refused.
  for (std::size_t at = std::size_t{s->rawOffset} + (rva - s->address);
       at < file_.size() && at < std::size_t{s->rawOffset} + s->rawSize && file_[at] != 0; ++at)
    text += static_cast<char>(file_[at]);
  return text;
}

void PeImage::ReadExports(Directory exports) {
  if (exports.size == 0) return;
  const std::uint32_t functionCount = Word(exports.address + 20), nameCount = Word(exports.address + 24);
  const std::uint32_t functions = Word(exports.address + 28), names = Word(exports.address + 32);
  const std::uint32_t ordinals = Word(exports.address + 36);
  // Names and ordinals run in parallel: entry i of the ordinals is the index into the function
  // table, without the ordinal base. Functions exported without a name do not appear.
  for (std::uint32_t i = 0; i < nameCount; ++i) {
    std::optional<Bytes> ordinal = Read(ordinals + 2 * i, 2);
    if (!ordinal || U16(*ordinal, 0) >= functionCount) throw std::runtime_error("export ordinal out of range");
    exports_[Text(Word(names + 4 * i))] = Word(functions + 4 * U16(*ordinal, 0));
  }
}

// Each descriptor names a library and points at its look-up table (or, where
// the linker left none, at the address table the loader fills): one word per
// name, the ordinal when its high bit is set, else the address of a hint and
// the name.
void PeImage::ReadImports(Directory imports) {
  if (imports.size == 0) return;
  // Descriptors are 20 bytes long, and one with no library name ends the list.
  for (std::uint32_t at = imports.address;; at += 20) {
    const std::uint32_t name = Word(at + 12);
    if (name == 0) return;
    ImportedLibrary library{Text(name), {}};
    const std::uint32_t table = Word(at) != 0 ? Word(at) : Word(at + 16);
    for (std::uint32_t entry = table; table != 0; entry += 4) {
      const std::uint32_t word = Word(entry);
      if (word == 0) break;
      // A word of 0x80000011 becomes "#17"; otherwise the 2 skips the hint before the name.
      library.names.push_back(word & kHighBit ? "#" + std::to_string(word & 0xFFFF) : Text(word + 2));
    }
    imports_.push_back(std::move(library));
  }
}

std::optional<std::uint32_t> PeImage::ResourceEntry(std::uint32_t directory, const ResourceKey& key) const {
  std::optional<Bytes> header = Read(resources_.address + directory, 16);
  if (!header) return std::nullopt;
  // Text-named and numbered entries are counted separately but lie in one run of 8-byte entries
  // after the 16-byte header.
  const std::uint32_t entries = U16(*header, 12) + U16(*header, 14);
  for (std::uint32_t e = 0; e < entries; ++e) {
    const std::uint32_t at = resources_.address + directory + 16 + 8 * e;
    const std::uint32_t name = Word(at), target = Word(at + 4);
    bool matches;
    if (name & kHighBit) {  // a counted UTF-16 text
      std::optional<Bytes> length = Read(resources_.address + (name & ~kHighBit), 2);
      std::string text;
      for (std::uint32_t c = 0; length && c < U16(*length, 0); ++c) {
        std::optional<Bytes> unit = Read(resources_.address + (name & ~kHighBit) + 2 + 2 * c, 2);
        // Units outside ASCII become '?', so names that contain them cannot be told apart by those
        // characters.
        text += unit && U16(*unit, 0) < 0x80 ? static_cast<char>(U16(*unit, 0)) : '?';
      }
      matches = !key.name.empty() && text == key.name;
    } else {
      matches = key.name.empty() && name == key.id;
    }
    // The target keeps its high bit, from which Resource tells a subdirectory from a data entry.
    if (matches) return target;
  }
  return std::nullopt;
}

std::optional<Bytes> PeImage::Resource(const ResourceKey& type, const ResourceKey& name, std::uint16_t language) const {
  if (resources_.size == 0) return std::nullopt;
  // The tree has three levels: type, name and language. An entry of 0x80000018 leads to the
  // directory at offset 0x18 from the root; the last must have a clear high bit. A missing key
  // gives nullopt, but a table pointing outside the sections makes Word throw.
  std::optional<std::uint32_t> entry = ResourceEntry(0, type);
  if (entry && (*entry & kHighBit)) entry = ResourceEntry(*entry & ~kHighBit, name);
  if (entry && (*entry & kHighBit)) entry = ResourceEntry(*entry & ~kHighBit, ResourceKey{"", language});
  if (!entry || (*entry & kHighBit)) return std::nullopt;
  const std::uint32_t data = resources_.address + *entry;  // the data entry: address and size
  // The data entry holds an RVA, not an offset into the resource tree, so it goes to Read without
  // the base added.
  return Read(Word(data), Word(data + 4));
}
