#include "types/report.h"

#include <cstdio>

#include "kz_diagnostic.h"
#include "types/instance_name.h"

void ReportAbout(const KZ_Type& instance, const char* format, va_list args) {
  char text[256];
  std::vsnprintf(text, sizeof text, format, args);
  host::Diagnose("%s: %s", InstanceName(instance).text, text);
}

void RefuseAbout(const KZ_Type& instance, const char* format, va_list args) {
  char text[256];
  std::vsnprintf(text, sizeof text, format, args);
  host::RefuseUserValue("%s: %s", InstanceName(instance).text, text);
}

void ReportFormatted(const KZ_Type& instance, const char* format, ...) {
  va_list args;
  va_start(args, format);
  ReportAbout(instance, format, args);
  va_end(args);
}

void RefuseFormatted(const KZ_Type& instance, const char* format, ...) {
  va_list args;
  va_start(args, format);
  RefuseAbout(instance, format, args);
  va_end(args);
}
