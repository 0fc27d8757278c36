#include "types/report.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "kz_diagnostic.h"
#include "kz_model.h"

void ReportAbout(const KZ_Type& instance, const char* format, va_list args) {
  char text[256];
  std::vsnprintf(text, sizeof text, format, args);
  std::string name = instance.PathFrom(nullptr);
  if (name.empty()) {
    const char* id = instance.KZ_DefaultDESCRIPTION();
    name.assign(id, std::strcspn(id, "\t"));
  }
  host::Diagnose("%s: %s", name.c_str(), text);
}
