// What the host's stand-in offers the library beyond the platform's
// interface, which the library cannot import: a module that imports a name
// its host lacks does not load. Each service is found by name in the host
// when it is first used; a host that has none gets none of it, and what the
// library builds is the same either way.
//   - Messages about input the library passes over or mends (a local reaction
//     missing from the chemistry, a time point without data) and about what it
//     cannot go on from: the host names the instance and counts them. Without
//     the service the library keeps silent, and a stop still stops.
//   - A member's path for such a message, from the instance that reads it,
//     and any text of the user's it quotes, as the host shows them.
#pragma once
#include <cstdlib>

#include "frame/api.h"
#include "vlnexp_services.h"

// The longest message the library gives, with room for the texts it
// quotes as Shown gives them.
constexpr int kMessageLength = 1024;

// Gives the host a message about an instance, which the host names before
// it; about none when `about` is null. printf-style; a text of the user's
// goes in as Shown gives it. `subject` is the member the message is about,
// or null where it is about none. What the library builds does not depend
// on whether the host hears it.
TAVRELO_API void TellHost(LibraryMessage kind, const KZ_Containable* about, const KZ_Containable* subject,
                          const char* format, ...) __attribute__((format(printf, 4, 5)));

// While one lives, each message the library tells in the set-up of the
// equations of `owner` is kept, and told no more until the owner's
// assignments run again (ForgetTold): a host may set the equations up again
// within one set-up, and hears each fault once. A stop is always told.
class TAVRELO_API TellingOnce {
 public:
  explicit TellingOnce(const KZ_Containable& owner);
  ~TellingOnce();
  TellingOnce(const TellingOnce&) = delete;
  TellingOnce& operator=(const TellingOnce&) = delete;

 private:
  const KZ_Containable* before_;
};
TAVRELO_API void ForgetTold(const KZ_Containable& owner);

// While one lives, what the library tells waits, in the order told: it
// rests on what is not known yet. Tell gives the host what waits; Drop
// forgets it; one that ends with messages waiting tells them. A message no
// memory can be had for, and a stop, are told at once.
class HeldMessages {
 public:
  HeldMessages();
  ~HeldMessages();
  HeldMessages(const HeldMessages&) = delete;
  HeldMessages& operator=(const HeldMessages&) = delete;
  void Tell();
  void Drop();

 private:
  friend void TellHost(LibraryMessage, const KZ_Containable*, const KZ_Containable*, const char*, ...);
  struct Held;
  // Keeps the message; false where no memory could be had for it.
  bool Keep(LibraryMessage kind, const KZ_Containable* about, const KZ_Containable* subject, const char* text);
  HeldMessages* before_;
  Held* first_ = nullptr;
  Held** last_ = &first_;
};

// Ends the process with a message about the instance.
[[noreturn]] inline void StopAbout(const KZ_Containable& about, const char* what) {
  TellHost(LibraryMessage::kStop, &about, nullptr, "%s", what);
  std::abort();
}

// A text of the user's (a name, a value, a list of names, a member path,
// which holds the names of elements) as a message quotes it: as the host
// shows it, at most 64 bytes, never cut inside a character, and the length
// of a text cut after it ("ABC...  (1048576 bytes)"); the host escapes the
// characters a message cannot show as they are. Without the host's service,
// as it fits.
struct ShownText {
  char text[104];
};
TAVRELO_API ShownText Shown(const char* text);

// The member path of `member` from `root` ("IN_F.T_NC"), or from the
// member's owner when `root` is null (its name), shown so; empty when the
// host offers no such service.
TAVRELO_API ShownText MemberPath(const KZ_Containable& member, const KZ_Containable* root = nullptr);
