// The library's resources as data, for platforms without resources. The
// Windows build compiles the same content and values from library.rc.
#pragma once
#include <cstddef>
#include <cstdint>

#include "frame/api.h"

// The content document "XML" of type "CONTENT": UTF-8, no byte-order mark,
// CRLF line ends. TavreloContentXmlSize bytes (the array adds a closing zero).
extern "C" TAVRELO_API const char TavreloContentXml[];
extern "C" TAVRELO_API const std::size_t TavreloContentXmlSize;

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

extern "C" TAVRELO_API const VersionBlock TavreloVersionBlock;
