#include "properties/skipped_data.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "kz_diagnostic.h"

void SkippedData::Note(const char* format, ...) {
  if (count_++ > 0) return;
  va_list args;
  va_start(args, format);
  std::vsnprintf(first_, sizeof first_, format, args);
  va_end(args);
}

SkippedData::~SkippedData() {
  if (count_ == 0 || !report_) return;
  // The instance by its path, or by its type when it stands alone unnamed.
  const std::string path = owner_.PathFrom(nullptr);
  const char* name = path.empty() ? owner_.KZ_DefaultDESCRIPTION() : path.c_str();
  host::Diagnose("%.*s: %d %s skipped, the first: %s", static_cast<int>(std::strcspn(name, "\t")), name, count_,
                 what_, first_);
}
