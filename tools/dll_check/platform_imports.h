// What the library may take from the platform's closed pieces, the host
// runtime vlnexp and the sibling library Pellicon240_1: only what their
// descriptions give. A module that imports a name its host lacks does not
// load, so every other name the library takes from them is refused, and so
// is any name that passes a standard-library type, which no two compilers
// lay out alike.
//
// Names are compared as C++ writes them without blanks and without their
// parameters: a class's operations, its data, and the virtual tables and type
// information of the classes a library class derives from.
#pragma once
#include <string>
#include <vector>

#include "export_surface.h"

enum class PlatformPiece { kHost, kSibling };

// One check per name that the piece does not offer (the name, readable), and
// one that the names taken are all within its interface.
std::vector<SurfaceCheck> CheckPlatformImports(PlatformPiece piece, const std::vector<std::string>& importedSymbols);

// The same for what the library defines of the piece's classes, which a
// module compiles where the piece's headers define it in line: an
// operation, a table. The host's classes are those its exports name, the
// sibling's those its exports name and the host's do not (it defines what
// the host's headers give in line, as the library does); the library's
// other names are its own.
std::vector<SurfaceCheck> CheckPlatformMembersDefined(PlatformPiece piece,
                                                      const std::vector<std::string>& definedSymbols,
                                                      const std::vector<std::string>& hostSymbols,
                                                      const std::vector<std::string>& siblingSymbols);
