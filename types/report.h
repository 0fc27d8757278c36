// Reports about an instance's input that its statements or equations pass
// over: one diagnostic, naming the instance by its member path (an instance
// at the root of its tree by its type). The assigner and the counting pass
// report; the expression pass, which walks the same statements again, does
// not (types/assigner.h, types/walkers.h):
//   r.Report(ICFG, "IRXNCFGMODEL has no element %d", icfg);
// A message names the member it is about, its subject (for a bound member
// the object it is linked to), or none; a text of the user's goes in as
// Shown gives it (frame/host_services.h).
#pragma once
#include <cstdarg>
#include <cstdio>

#include "frame/host_services.h"
#include "kz_object.h"

// The message of that kind, formatted in a buffer of kMessageLength bytes.
// Inline, as the library keeps them to itself: a module whose types
// instantiate the library's templates compiles its own copy.
inline void TellAbout(HostMessage kind, const KZ_Type& instance, const KZ_Containable* subject, const char* format,
                      va_list args) {
  char text[kMessageLength];
  std::vsnprintf(text, sizeof text, format, args);
  TellHost(kind, &instance, subject, "%s", text);
}

// Input passed over (a note), and input refused as it stands, given the
// format's arguments.
[[gnu::format(printf, 3, 4)]] inline void ReportFormatted(const KZ_Type& instance, const KZ_Containable* subject,
                                                          const char* format, ...) {
  va_list args;
  va_start(args, format);
  TellAbout(HostMessage::kNote, instance, subject, format, args);
  va_end(args);
}
[[gnu::format(printf, 3, 4)]] inline void RefuseFormatted(const KZ_Type& instance, const KZ_Containable* subject,
                                                          const char* format, ...) {
  va_list args;
  va_start(args, format);
  TellAbout(HostMessage::kRefusedInput, instance, subject, format, args);
  va_end(args);
}
