// vlnexp: loads the model library, creates one type through its factory,
// applies the options, runs the set-up sequence and prints the transcript.
#include <cstdio>
#include <new>
#include <utility>

#include "command_line.h"
#include "exit_status.h"
#include "help.h"
#include "kz_diagnostic.h"
#include "library_file.h"
#include "set_up.h"
#include "type_list.h"

namespace {

// The exit status, made non-zero when standard output could not be written.
int Finish(int status) {
  if (std::fflush(stdout) != 0 || std::ferror(stdout) || std::fclose(stdout) != 0) {
    std::fputs("vlnexp: the output could not be written\n", stderr);
    return status == 0 ? kFailed : status;
  }
  return status;
}

int Run(int argc, char** argv) {
  CommandLine line;
  if (const int status = ReadCommandLine(argc, argv, line)) return status;
  if (line.help) {
    std::fputs(kUsage, stdout);
    std::fputc('\n', stdout);
    std::fputs(kHelp, stdout);
    return Finish(0);
  }
  const LibraryFile library = line.library.path.empty() ? DefaultLibrary() : std::move(line.library);
  dynamic_library::Handle handle = Load(library);
  if (!handle) return kFailed;
  int status = line.listTypes     ? ListTypes(handle, library.shown)
               : line.showVersion ? PrintVersion(handle, library.shown)
                                  : SetUpAndPrint(line, handle, library.shown);
  // Memory that ran out anywhere fails the run, where the host or the
  // library went on too, and an option refused for want of it is no fault of
  // the input.
  const long refused = host::BlocksRefused();
  if (refused > 0)
    std::fprintf(stderr, "vlnexp: the host allocator had no memory for %ld block(s) asked for: the run fails\n",
                 refused);
  if (host::OutOfMemoryCount() > 0 || refused > 0) status = kFailed;
  dynamic_library::Close(handle);
  return Finish(status);
}

}  // namespace

// Memory can run out outside the flowsheet's own entry points too: in a
// factory, which hands on its constructor's failure, or in the driver's own
// strings. Either is reported, never an abort.
int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fputs("vlnexp: no memory left\n", stderr);
    return kFailed;
  }
}
