// A 32-bit Windows DLL read from its file, as the loader would see it: its
// sections by relative address, its exports by name, the libraries it
// imports and its resources.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// A library the image imports from, and the names it takes from it; a
// function taken by its number is named "#" and the number.
struct ImportedLibrary {
  std::string library;
  std::vector<std::string> names;
};

// A resource type or name: a text or a number.
struct ResourceKey {
  std::string name;  // empty for a number
  std::uint32_t id = 0;
};

class PeImage {
 public:
  // Reads the file; throws std::runtime_error when it is no 32-bit PE image.
  explicit PeImage(const std::string& file);

  std::uint32_t ImageBase() const { return imageBase_; }
  bool IsDll() const { return isDll_; }
  // `count` bytes from the relative address, zeros where the section has no
  // file data; nullopt when they are not all inside one section.
  std::optional<Bytes> Read(std::uint32_t rva, std::uint32_t count) const;
  // Exported names and their relative addresses.
  const std::map<std::string, std::uint32_t>& Exports() const { return exports_; }
  // The imported libraries, in the order of the import table.
  const std::vector<ImportedLibrary>& Imports() const { return imports_; }
  // The resource's bytes, or nullopt when the image has none of that type,
  // name and language.
  std::optional<Bytes> Resource(const ResourceKey& type, const ResourceKey& name, std::uint16_t language) const;

 private:
  struct Section {
    std::uint32_t address, virtualSize, rawSize, rawOffset;
  };
  struct Directory {
    std::uint32_t address, size;
  };
  // The section holding `count` bytes from the relative address, or null.
  const Section* SectionOf(std::uint32_t rva, std::uint32_t count) const;
  std::uint32_t Word(std::uint32_t rva) const;
  std::string Text(std::uint32_t rva) const;
  void ReadExports(Directory exports);
  void ReadImports(Directory imports);
  // The resource directory entry under `directory` (an offset into the
  // resource tree) with the key; nullopt when there is none.
  std::optional<std::uint32_t> ResourceEntry(std::uint32_t directory, const ResourceKey& key) const;

  Bytes file_;
  std::uint32_t imageBase_ = 0;
  bool isDll_ = false;
  std::vector<Section> sections_;
  Directory resources_{};
  std::map<std::string, std::uint32_t> exports_;
  std::vector<ImportedLibrary> imports_;
};
