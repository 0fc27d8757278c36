// How the host reports bad input to its API: a message on stderr. A fatal
// diagnostic stops the process, as the host does on what the library never
// checks (an unlinked reference, a missing array element).
#pragma once
#include "vlnexp_api.h"

class KZ_Containable;

namespace host {
VLNEXP_API void Diagnose(const char* format, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] VLNEXP_API void Fatal(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Reports something the host could not make for want of memory; the set-up
// that is running fails (Flowsheet::SetUp), even where the host recovers.
VLNEXP_API void OutOfMemory(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Reports a value the user gave that a type, or the set-up, cannot use (it
// goes on without it); the set-up that is running counts it as a user value
// refused (Flowsheet::UserValueRefused). Given once, as Diagnose is.
VLNEXP_API void RefuseUserValue(const char* format, ...) __attribute__((format(printf, 1, 2)));
// While one lives (the flowsheet's set-up, whose rounds meet the same input
// again and again), each message of Diagnose is given once: a repeat is
// neither printed nor counted. Nested, the outermost decides.
class VLNEXP_API ReportsOnce {
 public:
  ReportsOnce();
  ~ReportsOnce();
  ReportsOnce(const ReportsOnce&) = delete;
  ReportsOnce& operator=(const ReportsOnce&) = delete;
};
// Diagnostics so far; tests read it to see that bad input was reported.
VLNEXP_API int DiagnosticCount();
// Reports of OutOfMemory so far.
VLNEXP_API int OutOfMemoryCount();
// Reports of RefuseUserValue so far.
VLNEXP_API int UserValuesRefused();
}  // namespace host

// The model library's messages, which the platform has no call for: the
// library finds this by name at run time (frame/host_services.h) and never
// imports it. `subject` is the member the message is about, or null. Kind 0
// reports as Diagnose does, 2 as Fatal; 1, a value of the subject's that the
// library cannot use, as RefuseUserValue when the user gave it, and the
// set-up takes it back, or when there is no subject, and as Diagnose
// otherwise; 3, input that the library cannot use as it stands (it builds
// what the message says), as RefuseUserValue. Each names the instance
// `about` first, by its member path as Shown cuts it, or an unnamed one at
// the root by its container id up to the tab.
extern "C" VLNEXP_API void vlnexpLibraryMessage(int kind, const KZ_Containable* about, const KZ_Containable* subject,
                                                const char* text);
// Write, for such a message, into `text` or `shown` of `size` bytes, as
// Shown cuts it and unescaped (the message is escaped as a whole): the
// member path of `member` from `root`, or from the member's owner when
// `root` is null; a text of the user's that the message quotes.
extern "C" VLNEXP_API void vlnexpMemberPath(const KZ_Containable* member, const KZ_Containable* root, char* text,
                                            int size);
extern "C" VLNEXP_API void vlnexpShownText(const char* text, char* shown, int size);
