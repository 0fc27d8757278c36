// The library's resources as data, for platforms without resources. The
// Windows build compiles the same content and values from library.rc.
#pragma once
#include <cstddef>

#include "frame/api.h"
#include "version_data.h"

// The content document "XML" of type "CONTENT": UTF-8, no byte-order mark,
// CRLF line ends. TavreloContentXmlSize bytes (the array adds a closing zero).
extern "C" TAVRELO_API const char TavreloContentXml[];
extern "C" TAVRELO_API const std::size_t TavreloContentXmlSize;

// The version block, the same values as the Windows build's version resource.
extern "C" TAVRELO_API const VersionBlock TavreloVersionBlock;
