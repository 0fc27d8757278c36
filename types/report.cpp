#include "types/report.h"

#include <cstdio>

#include "kz_object.h"

void TellAbout(LibraryMessage kind, const KZ_Type& instance, const KZ_Containable* subject, const char* format,
               va_list args) {
  char text[kMessageLength];
  std::vsnprintf(text, sizeof text, format, args);
  TellHost(kind, &instance, subject, "%s", text);
}

#define KZ_VERB(Verb, Kind)                                                                      \
  void Verb(const KZ_Type& instance, const KZ_Containable* subject, const char* format, ...) { \
    va_list args;                                                                                \
    va_start(args, format);                                                                      \
    TellAbout(Kind, instance, subject, format, args);                                            \
    va_end(args);                                                                                \
  }
KZ_VERB(Note, LibraryMessage::kNote)
KZ_VERB(RefuseValue, LibraryMessage::kRefusedValue)
KZ_VERB(RefuseInput, LibraryMessage::kRefusedInput)
#undef KZ_VERB

void Fail(const KZ_Type& instance, const char* format, ...) {
  va_list args;
  va_start(args, format);
  TellAbout(LibraryMessage::kFailure, instance, nullptr, format, args);
  va_end(args);
}
