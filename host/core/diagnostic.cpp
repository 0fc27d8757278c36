#include "kz_diagnostic.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <unordered_set>

namespace {
int diagnostics = 0;
int outOfMemory = 0;
int userValuesRefused = 0;
// While reports are made once (depth above 0), the messages given so far.
int onceDepth = 0;
std::unordered_set<std::string>& Given() {
  static std::unordered_set<std::string> given;
  return given;
}

void Print(const char* format, va_list args) {
  std::fputs("vlnexp: ", stderr);
  std::vfprintf(stderr, format, args);
  std::fputc('\n', stderr);
}

// Whether the message is new while reports are made once: a message that
// cannot be remembered for want of memory counts as new.
bool FirstTime(const char* format, va_list args) {
  if (onceDepth == 0) return true;
  char text[1024];
  std::vsnprintf(text, sizeof text, format, args);
  try {
    return Given().insert(text).second;
  } catch (const std::bad_alloc&) {
    return true;
  }
}

// Prints a message the first time it is given; false for a repeat.
bool Report(const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  const bool first = FirstTime(format, copy);
  va_end(copy);
  if (!first) return false;
  ++diagnostics;
  Print(format, args);
  return true;
}
}  // namespace

namespace host {
void Diagnose(const char* format, ...) {
  va_list args;
  va_start(args, format);
  Report(format, args);
  va_end(args);
}

void RefuseUserValue(const char* format, ...) {
  va_list args;
  va_start(args, format);
  if (Report(format, args)) ++userValuesRefused;
  va_end(args);
}

ReportsOnce::ReportsOnce() { ++onceDepth; }
ReportsOnce::~ReportsOnce() {
  if (--onceDepth == 0) Given().clear();
}

void Fatal(const char* format, ...) {
  va_list args;
  va_start(args, format);
  Print(format, args);
  va_end(args);
  std::exit(70);
}

void OutOfMemory(const char* format, ...) {
  ++diagnostics;
  ++outOfMemory;
  va_list args;
  va_start(args, format);
  Print(format, args);
  va_end(args);
}

int DiagnosticCount() { return diagnostics; }
int OutOfMemoryCount() { return outOfMemory; }
int UserValuesRefused() { return userValuesRefused; }
}  // namespace host
