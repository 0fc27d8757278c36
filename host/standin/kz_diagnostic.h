// How the host reports bad input to its API: a message on stderr. A fatal
// diagnostic stops the process, as the host does on what the library never
// checks (an unlinked reference, a missing array element).
#pragma once
#include <string>
#include <vector>

#include "vlnexp_api.h"
#include "vlnexp_services.h"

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
// neither printed nor counted. Its lines are written together, in their
// order, when the outermost ends (sooner where many wait, or where the
// process ends first), and as they come where standard error is a terminal.
// Nested, the outermost decides.
class VLNEXP_API ReportsOnce {
 public:
  ReportsOnce();
  ~ReportsOnce();
  ReportsOnce(const ReportsOnce&) = delete;
  ReportsOnce& operator=(const ReportsOnce&) = delete;
};
// The instances whose library refused input the user gave while the
// outermost ReportsOnce lives (vlnexpLibraryMessage): the refusal has said
// why their equations fail.
VLNEXP_API bool RefusedTheUsersInput(const KZ_Containable& instance);
VLNEXP_API void LibraryRefusedUsersInput(const KZ_Containable& instance);
// The instances whose library refused a set as it stands while the outermost
// ReportsOnce lives: refused by their assignments, it is one that arrays of
// theirs would follow, and the instance stopped, binding none of them.
VLNEXP_API bool StoppedOverASet(const KZ_Containable& instance);
VLNEXP_API void LibraryStoppedOverASet(const KZ_Containable& instance);
// Diagnostics so far; tests read it to see that bad input was reported.
VLNEXP_API int DiagnosticCount();
// Reports of OutOfMemory so far.
VLNEXP_API int OutOfMemoryCount();
// Blocks the host allocator had no memory for so far (MyAllocate gave null):
// memory that ran out, whether or not the one who asked for it went on
// without it and said so.
VLNEXP_API long BlocksRefused();
// Reports of RefuseUserValue so far.
VLNEXP_API int UserValuesRefused();
// Messages of `kind` the model library gave through vlnexpLibraryMessage so
// far, a repeat that the host does not print among them: what the library
// tells, not what reaches the user.
VLNEXP_API int LibraryMessagesGiven(LibraryMessage kind);
// The instances each refusal the library gave so far was about, by the
// names its message gives them ("E1.RXNPARAM(R1)", "Model CALCKEQ"), in
// order: whose refusal a message is, which its words do not tell.
VLNEXP_API const std::vector<std::string>& LibraryRefusalsAbout();
}  // namespace host

// The run-time services to the model library (vlnexp_services.h), each
// defined under its name with its type: the library finds them by name and
// never imports them. A message names the instance `about` first, by its
// member path as Printable cuts it, or an unnamed one at the root by its
// container id up to the tab; a note and a failure are given as Diagnose
// gives them, a value or input refused as RefuseUserValue, a stop as Fatal.
// The paths and texts are written as Printable cuts them, unescaped (the message
// is escaped as a whole).
extern "C" {
VLNEXP_API LibraryMessageService vlnexpLibraryMessage;
VLNEXP_API MemberPathService vlnexpMemberPath;
VLNEXP_API ShownTextService vlnexpShownText;
}
