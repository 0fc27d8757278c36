// What the host's stand-in offers the library beyond the platform's
// interface, which the library cannot import: a module that imports a name
// its host lacks does not load. Each service is found by name in the host
// when it is first used; a host that has none gets none of it, and what the
// library builds is the same either way.
//   - Messages about input the library passes over or mends (a local reaction
//     missing from the chemistry, a time point without data) and about what it
//     cannot go on from: the host names the instance and counts them. Without
//     the service the library keeps silent, and a stop still stops.
//   - A member's path for such a message, from the instance that reads it.
#pragma once
#include <cstdlib>

#include "frame/api.h"

class KZ_Containable;

// The kinds of message, as the host's service numbers them.
enum class HostMessage : int {
  kNote = 0,          // input passed over or mended
  kRefusedValue = 1,  // a value that the statements cannot use
  kStop = 2,          // what the library cannot go on from: the process ends
};

// Gives the host a message about an instance, which the host names before
// it; about none when `about` is null. printf-style. `subject` is the member
// whose value the message is about, or null: a value refused is counted as
// a value of the user's refused when the user gave the subject its value,
// and is a note otherwise (the host knows who gave it); without a subject,
// it is the user's input refused.
TAVRELO_API void TellHost(HostMessage kind, const KZ_Containable* about, const KZ_Containable* subject,
                          const char* format, ...) __attribute__((format(printf, 4, 5)));

// Ends the process with a message about the instance.
[[noreturn]] inline void StopAbout(const KZ_Containable& about, const char* what) {
  TellHost(HostMessage::kStop, &about, nullptr, "%s", what);
  std::abort();
}

// The member path of `member` from `root` ("IN_F.T_NC"), or from the
// member's owner when `root` is null (its name); empty when the host offers
// no such service. Cut short when too long.
struct MemberText {
  char text[160];
};
TAVRELO_API MemberText MemberPath(const KZ_Containable& member, const KZ_Containable* root = nullptr);
