// What a type says about its input, in four verbs, one per outcome; the
// message names the instance by its member path (an instance at the root of
// its tree by its type) and, where it has one, the member it is about, its
// subject (for a bound member the object it is linked to). A text of the
// user's goes in as Shown gives it (frame/host_services.h).
//   Note         input passed over as the type defines it; the set-up goes on
//   a refused value, outside what its member may hold: the type builds on
//                the value the member had before, which the check puts back
//                (Assigner::Refuse, types/checked_values.h; no type says it itself)
//   RefuseInput  input the type cannot build on (an option, a record, a
//                combination of values): it builds nothing over it
//   Fail         the set-up went wrong inside, not for the input
// What the type builds never depends on whether the host hears it. The
// assigner and the counting pass speak; the expression pass, which walks the
// same statements again, does not (types/assigner.h, types/walkers.h).
#pragma once
#include <cstdarg>
#include <cstdio>

#include "frame/host_services.h"
#include "kz_object.h"

// The message of that kind, formatted in a buffer of kMessageLength bytes.
// Inline, as the library keeps them to itself: a module whose types
// instantiate the library's templates compiles its own copy.
inline void TellAbout(LibraryMessage kind, const KZ_Type& instance, const KZ_Containable* subject, const char* format,
                      va_list args) {
  char text[kMessageLength];
  std::vsnprintf(text, sizeof text, format, args);
  TellHost(kind, &instance, subject, "%s", text);
}

#define KZ_INPUT_VERB(Verb, Kind)                                                                        \
  [[gnu::format(printf, 3, 4)]] inline void Verb(const KZ_Type& instance, const KZ_Containable* subject, \
                                                 const char* format, ...) {                              \
    va_list args;                                                                                        \
    va_start(args, format);                                                                              \
    TellAbout(Kind, instance, subject, format, args);                                                    \
    va_end(args);                                                                                        \
  }
KZ_INPUT_VERB(Note, LibraryMessage::kNote)
KZ_INPUT_VERB(RefuseInput, LibraryMessage::kRefusedInput)
#undef KZ_INPUT_VERB

[[gnu::format(printf, 2, 3)]] inline void Fail(const KZ_Type& instance, const char* format, ...) {
  va_list args;
  va_start(args, format);
  TellAbout(LibraryMessage::kFailure, instance, nullptr, format, args);
  va_end(args);
}
