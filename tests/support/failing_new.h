// Global operator new of the test program, over-aligned blocks' too, which
// can be made to throw std::bad_alloc as the host's own containers do when
// memory runs out.
#pragma once

namespace failing_new {
// Makes one call of operator new throw: the one after the next `skip` calls
// (0: the next one). A negative `skip` cancels it. Returns the calls that
// were still to be skipped, or -1 when no failure was to come, so that a
// failure can be put aside and armed again where it left off.
long FailAfter(long skip);
// Makes every call of operator new after the next `skip` calls throw, as
// memory that has run out and stays out. A negative `skip` cancels it.
void FailEveryCallAfter(long skip);
// Whether a failure is still to come.
bool Armed();
// Calls of operator new so far, the failed one included.
long Calls();
}  // namespace failing_new
