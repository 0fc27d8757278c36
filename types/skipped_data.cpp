/*
 * Only the first note is formatted, cut to fit its buffer; later ones just count, and the
 * destructor reports once, unless withheld.
 */
#include "types/skipped_data.h"

#include <cstdarg>
#include <cstdio>

#include "types/report.h"
#include "kz_object.h"

void SkippedData::Note(const char* format, ...) {
  if (count_++ > 0) return;
  va_list args;
  va_start(args, format);
  std::vsnprintf(first_, sizeof first_, format, args);
  va_end(args);
}

SkippedData::~SkippedData() {
  if (count_ == 0 || !report_) return;
  ::Note(owner_, nullptr, "%d %s skipped, the first: %s", count_, what_, first_);
}
