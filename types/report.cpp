#include "types/report.h"

#include <cstdio>

#include "frame/host_services.h"
#include "kz_object.h"

namespace {
void Tell(HostMessage kind, const KZ_Type& instance, const KZ_Containable* subject, const char* format, va_list args) {
  char text[kMessageLength];
  std::vsnprintf(text, sizeof text, format, args);
  TellHost(kind, &instance, subject, "%s", text);
}
}  // namespace

void ReportAbout(const KZ_Type& instance, const KZ_Containable* subject, const char* format, va_list args) {
  Tell(HostMessage::kNote, instance, subject, format, args);
}

void RefuseAbout(const KZ_Type& instance, const KZ_Containable* subject, const char* format, va_list args) {
  Tell(HostMessage::kRefusedValue, instance, subject, format, args);
}

void ReportFormatted(const KZ_Type& instance, const char* format, ...) {
  va_list args;
  va_start(args, format);
  ReportAbout(instance, nullptr, format, args);
  va_end(args);
}

void RefuseFormatted(const KZ_Type& instance, const char* format, ...) {
  va_list args;
  va_start(args, format);
  RefuseAbout(instance, nullptr, format, args);
  va_end(args);
}
