#include "types/report.h"

#include <cstdio>

#include "kz_object.h"

void TellAbout(HostMessage kind, const KZ_Type& instance, const KZ_Containable* subject, const char* format,
               va_list args) {
  char text[kMessageLength];
  std::vsnprintf(text, sizeof text, format, args);
  TellHost(kind, &instance, subject, "%s", text);
}

void ReportFormatted(const KZ_Type& instance, const KZ_Containable* subject, const char* format, ...) {
  va_list args;
  va_start(args, format);
  TellAbout(HostMessage::kNote, instance, subject, format, args);
  va_end(args);
}

void RefuseFormatted(const KZ_Type& instance, const KZ_Containable* subject, const char* format, ...) {
  va_list args;
  va_start(args, format);
  TellAbout(HostMessage::kRefusedInput, instance, subject, format, args);
  va_end(args);
}
