#include "types/skipped_data.h"

#include <cstdarg>
#include <cstdio>

#include "kz_diagnostic.h"
#include "types/instance_name.h"

void SkippedData::Note(const char* format, ...) {
  if (count_++ > 0) return;
  va_list args;
  va_start(args, format);
  std::vsnprintf(first_, sizeof first_, format, args);
  va_end(args);
}

SkippedData::~SkippedData() {
  if (count_ == 0 || !report_) return;
  host::Diagnose("%s: %d %s skipped, the first: %s", InstanceName(owner_).text, count_, what_, first_);
}
