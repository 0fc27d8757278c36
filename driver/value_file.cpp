/*
 * Replaces a value of the form "@path" with the content of that file and leaves other values as
 * they are. Each failure prints its reason to stderr and returns false with the value unchanged,
 * since it is assigned only after the last check.
 */
#include "value_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "shown_path.h"

namespace fs = std::filesystem;

bool ReadValue(std::string& value) {
  if (value.empty() || value[0] != '@') return true;
  const std::string path = value.substr(1), shown = ShownPath(path);
  if (path.empty()) {
    std::fputs("vlnexp: the value \"@\" names no value file: the file name after @ is empty\n", stderr);
    return false;
  }
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    std::fprintf(stderr, "vlnexp: the value file %s cannot be read: %s\n", shown.c_str(), std::strerror(errno));
    return false;
  }
  // A file's size, where it has one, spares reading one too large.
  std::error_code unknown;
  // Something other than a regular file, such as a pipe, counts as 0 here, so the limit in the
  // read loop has to catch it.
  const std::uintmax_t size = fs::is_regular_file(path, unknown) ? fs::file_size(path, unknown) : 0;
  std::string content;
  if (size <= kValueFileLimit) {
    content.reserve(static_cast<size_t>(size));
    char buffer[65536];
    for (size_t n; content.size() <= kValueFileLimit && (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
      content.append(buffer, n);
  }
  // Taken before fclose, which may change errno.
  const int error = std::ferror(file) ? errno : 0;
  std::fclose(file);
  if (error != 0) {
    std::fprintf(stderr, "vlnexp: the value file %s cannot be read: %s\n", shown.c_str(), std::strerror(error));
    return false;
  }
  if (size > kValueFileLimit || content.size() > kValueFileLimit) {
    std::fprintf(stderr,
                 "vlnexp: the value file %s holds more than %zu bytes (64 MiB), the most a value file may hold\n",
                 shown.c_str(), kValueFileLimit);
    return false;
  }
  if (const size_t nul = content.find('\0'); nul != std::string::npos) {
    std::fprintf(stderr, "vlnexp: the value file %s holds a NUL byte (at byte %zu), which no value can\n",
                 shown.c_str(), nul);
    return false;
  }
  // Strips one line ending at most: "a\r\n" becomes "a", but "a\n\n" keeps its first line feed.
  if (!content.empty() && content.back() == '\n') content.pop_back();
  if (!content.empty() && content.back() == '\r') content.pop_back();
  value = std::move(content);
  return true;
}
