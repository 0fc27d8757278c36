// The host's own containers throw std::bad_alloc when memory runs out. The
// flowsheet's entry points report it as out of memory and fail, so that a
// host running for hours loses the request, not the process.
#pragma once
#include <new>

#include "kz_diagnostic.h"

// `body()`, or `failed` when memory ran out on the way (`what` says what was
// being done, for the report).
template <class Result, class Body>
Result OutOfMemoryFails(const char* what, Result failed, Body body) {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    host::OutOfMemory("no memory left %s: it fails", what);
    return failed;
  }
}
