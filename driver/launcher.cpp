// vlnexp as the user starts it: runs the driver's program, kept beside this
// file, in this process, with the same arguments. The system loader finds
// the libraries the driver links from the driver's own place ($ORIGIN),
// which for a program it learns from /proc alone: this program links none,
// learns its own place, and says so where it cannot.
//
// It takes no memory through operator new, which a test may preload to
// fail, and leaves the signals as it found them: the driver's program
// inherits SIGPIPE ignored or not, as the caller left it.
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "exit_status.h"
#include "program_file_unknown.h"

namespace {
// The driver's program, by its file name (DRIVER_PROGRAM, from the build).
constexpr char kProgram[] = DRIVER_PROGRAM;
}  // namespace

int main(int, char** argv) {
  // This program's own file, links followed, and then the program's beside it.
  char file[PATH_MAX + sizeof kProgram];
  const ssize_t length = readlink("/proc/self/exe", file, PATH_MAX);
  char* const folderEnd = length > 0 ? static_cast<char*>(memrchr(file, '/', static_cast<size_t>(length))) : nullptr;
  if (!folderEnd) {
    std::fprintf(stderr, "vlnexp: no %s can be looked for beside this program: %s\n", kProgram, kProgramFileUnknown);
    return kFailed;
  }
  if (length == PATH_MAX) {
    errno = ENAMETOOLONG;
  } else {
    std::memcpy(folderEnd + 1, kProgram, sizeof kProgram);
    execv(file, argv);
  }
  std::fprintf(stderr, "vlnexp: cannot start %s beside this program: %s\n", kProgram, std::strerror(errno));
  return kFailed;
}
