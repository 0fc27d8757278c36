// Where this build tree put what the benchmarks load; compiled into
// build_paths.cpp alone.
#pragma once

namespace bench {
const char* LibraryFile();    // the model library
const char* RoutineFolder();  // the stand-in routine libraries
}  // namespace bench
