#include "shown_path.h"

#include <algorithm>
#include <filesystem>

#include "kz_user_text.h"

namespace {
// The longest file name the file systems allow, in bytes.
constexpr size_t kLongestFileName = 255;

// The length of the longest start of `text` of at most `length` bytes that
// ends between two characters.
size_t StartBetweenCharacters(const std::string& text, size_t length) {
  if (length >= text.size()) return text.size();
  while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
  return length;
}
}  // namespace

std::string ShownPath(const std::string& path) {
  const std::string fileName = std::filesystem::path(path).filename().string();
  if (host::Escaped(fileName).size() > kLongestFileName) return host::Printable(path);
  const size_t name = fileName.size();
  const size_t folders = path.size() - name;  // with the separator after them
  if (path.size() <= host::kPrintableLength || folders == 0) return host::Escaped(path);
  const std::string tail = path.substr(folders - 1);  // the separator and the name
  const size_t room = host::kPrintableLength - std::min(tail.size(), host::kPrintableLength);
  const size_t kept = StartBetweenCharacters(path, std::min(room, folders - 1));
  return host::Escaped(path.substr(0, kept)) + "..." + host::Escaped(tail) + "  (" + std::to_string(path.size()) +
         " bytes)";
}

std::string ShownReason(const std::string& reason) {
  std::string shown;
  for (size_t start = 0; start <= reason.size();) {
    const size_t end = std::min(reason.find(": ", start), reason.size());
    shown += (start == 0 ? "" : ": ") + ShownPath(reason.substr(start, end - start));
    start = end + 2;
  }
  return shown;
}
