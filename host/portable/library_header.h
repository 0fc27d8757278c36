// What the platforms' parts of run-time loading share to tell a library's
// file from another: reading its headers.
#pragma once
#include <cstdint>
#include <istream>
#include <string>

namespace dynamic_library {

// Reads `data` from `file` at `offset`; false when the file ends first.
template <class T>
bool ReadAt(std::istream& file, std::uint64_t offset, T& data) {
  file.clear();
  return file.seekg(static_cast<std::streamoff>(offset)) && file.read(reinterpret_cast<char*>(&data), sizeof data);
}

// Why the file's headers are not those of a library this platform loads, as
// "it ..." says it (dynamic_library::File::NoLibrary); empty when they are.
std::string HeaderFault(std::istream& file);

}  // namespace dynamic_library
