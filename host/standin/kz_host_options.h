// Choices the platform leaves to the host, made otherwise than the stand-in
// makes them, so that the tests can show the library builds the same under
// another host. VLNEXP_STANDIN_HOST, a comma-separated list of the words
// below, sets them for the process (the driver, a test's own set-up
// programs); an unknown word is told on stderr once and ignored.
//   trees-first     every tree (the global structures, then the instance)
//                   is dimensioned and assigned before any SetUpEquations
//   find-any-index  every array's Find makes the element of an index
//                   outside its sets, as PARENT's arrays do, where the
//                   stand-in answers null
//   instance-first  the instance is set up before the global structures
//                   (each tree's order within stays as it is)
#pragma once
#include "vlnexp_api.h"

namespace host {
struct HostOptions {
  bool treesFirst = false;
  bool findAnyIndex = false;
  bool instanceFirst = false;
};
// The options in force: VLNEXP_STANDIN_HOST's, read at the first call,
// until SetHostOptions replaces them.
VLNEXP_API const HostOptions& Options();
// For in-process tests: the options from now on.
VLNEXP_API void SetHostOptions(const HostOptions& options);
// Counts a look-up whose answer find-any-index alone changes: a Find of an
// index outside the array's sets, which makes no element where the option
// is off. Where VLNEXP_STANDIN_LOOKUPS names a file, the process writes
// the count there as it exits: a run that counts none makes the same
// choices under find-any-index, step by step.
VLNEXP_API void LookedUpOutsideTheSets();
// For in-process tests: the look-ups counted so far.
VLNEXP_API long LookUpsOutsideTheSets();
// For in-process tests: the options while one lives, those before again
// once it ends.
class ScopedHostOptions {
 public:
  explicit ScopedHostOptions(const HostOptions& options) : before_(Options()) { SetHostOptions(options); }
  ~ScopedHostOptions() { SetHostOptions(before_); }
  ScopedHostOptions(const ScopedHostOptions&) = delete;
  ScopedHostOptions& operator=(const ScopedHostOptions&) = delete;

 private:
  HostOptions before_;
};
}  // namespace host
