// The version block a library carries as data where the platform has no
// resources: the fixed part and the string table of a Windows version
// resource, exported under a name of the library's. The loader that reads
// a library's version and the library that carries it share this layout.
#pragma once
#include <cstddef>
#include <cstdint>

struct VersionString {
  const char* key;
  const char* value;
};

struct VersionBlock {
  std::uint16_t fileVersion[4];
  std::uint16_t productVersion[4];
  std::uint32_t flagsMask, flags, operatingSystem, fileType, fileSubtype;
  const char* stringTable;  // language and code page as the table's name
  const VersionString* strings;
  std::size_t stringCount;
  std::uint16_t language, codePage;  // the translation entry
};
