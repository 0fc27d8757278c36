#include "kz_diagnostic.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {
int diagnostics = 0;
int outOfMemory = 0;
void Print(const char* format, va_list args) {
  std::fputs("vlnexp: ", stderr);
  std::vfprintf(stderr, format, args);
  std::fputc('\n', stderr);
}
}  // namespace

namespace host {
void Diagnose(const char* format, ...) {
  ++diagnostics;
  va_list args;
  va_start(args, format);
  Print(format, args);
  va_end(args);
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
}  // namespace host
