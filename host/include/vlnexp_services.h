// The host's run-time services to the model library, beyond the platform's
// interface. The library never imports them: a module that imports a name its
// host lacks does not load. It looks each up by its name when first used, and
// a host that has none gets none of it; what the library builds is the same
// either way. The host defines each with C linkage under its name, of its
// type below.
#pragma once

class KZ_Containable;

// What a message of the library says about the input, each kind one outcome.
enum class LibraryMessage : int {
  kNote = 0,          // input passed over, as the type defines it: the set-up goes on
  kRefusedValue = 1,  // a value the library does not take: it builds on the value the member had before
  kStop = 2,          // what the library cannot go on from: the process ends
  kRefusedInput = 3,  // input the type cannot build on: it builds nothing over it
  kFailure = 4,       // the set-up failed inside, not for the input
};

// A message of the library about the instance `about` (none when null), its
// text formatted; `subject` is the member it is about, or null.
using LibraryMessageService = void(int kind, const KZ_Containable* about, const KZ_Containable* subject,
                                   const char* text);
inline constexpr char kLibraryMessageService[] = "vlnexpLibraryMessage";

// Writes into `text` of `size` bytes the member path of `member` from `root`,
// or from the member's owner when `root` is null, as a message quotes it.
using MemberPathService = void(const KZ_Containable* member, const KZ_Containable* root, char* text, int size);
inline constexpr char kMemberPathService[] = "vlnexpMemberPath";

// Writes into `shown` of `size` bytes a text of the user's as a message
// quotes it: cut to a length the host shows, never inside a character.
using ShownTextService = void(const char* text, char* shown, int size);
inline constexpr char kShownTextService[] = "vlnexpShownText";
