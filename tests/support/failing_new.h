// Global operator new of the test program, which can be made to throw
// std::bad_alloc as the host's own containers do when memory runs out.
#pragma once

namespace failing_new {
// Makes one call of operator new throw: the one after the next `skip` calls
// (0: the next one). A negative `skip` cancels it.
void FailAfter(long skip);
// Whether a failure is still to come.
bool Armed();
// Calls of operator new so far, the failed one included.
long Calls();
}  // namespace failing_new
