/*
 * Words the first problem noted into a fixed buffer and drops the text of later ones.
 */
#include "types/data_access.h"

#include <cstdarg>
#include <cstdio>

#include "kz_object.h"
#include "types/report.h"

void DataCheck::Note(const char* format, ...) {
  // Later entries still count towards the destructor's total.
  if (count_++ > 0) return;
  va_list args;
  va_start(args, format);
  std::vsnprintf(first_, sizeof first_, format, args);
  va_end(args);
}

void Refusal::Word(const char* format, va_list args) { std::vsnprintf(why_, sizeof why_, format, args); }

void Refusal::Note(const char* format, ...) {
  // A reason worded as empty text leaves the refusal unset, so the next one is taken.
  if (*this) return;
  va_list args;
  va_start(args, format);
  Word(format, args);
  va_end(args);
}

void Refusal::Note(const KZ_Containable& subject, const char* format, ...) {
  if (*this) return;
  // Set only with the first reason, so member and text belong together.
  subject_ = &subject;
  va_list args;
  va_start(args, format);
  Word(format, args);
  va_end(args);
}

DataCheck::~DataCheck() {
  if (count_ == 0) return;
  (subject_ ? ::RefuseInput : ::Note)(owner_, subject_,
                                  "%d inconsistent entr%s in the reaction data skipped, the first: %s", count_,
                                  count_ == 1 ? "y" : "ies", first_);
}
