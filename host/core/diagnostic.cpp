#include "kz_diagnostic.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <unordered_set>
#include <utility>

#include "kz_user_text.h"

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

// One line on stderr, its hidden characters escaped (a message may quote a
// text the user gave), written at once: stderr is unbuffered. Where no memory
// can be had for it, as it stands.
void Print(const char* format, va_list args) {
  static const char prefix[] = "vlnexp: ";
  va_list copy;
  va_copy(copy, args);
  try {
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    va_end(copy);
    va_copy(copy, args);
    std::vsnprintf(text.data(), text.size() + 1, format, copy);
    const std::string line = prefix + host::Escaped(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
  } catch (const std::bad_alloc&) {
    std::fputs(prefix, stderr);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
  }
  va_end(copy);
}

// The instances whose library refused the user's input (RefusedTheUsersInput).
std::unordered_set<const KZ_Containable*>& RefusedInput() {
  static std::unordered_set<const KZ_Containable*> refused;
  return refused;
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
  if (--onceDepth > 0) return;
  Given().clear();
  RefusedInput().clear();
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

bool RefusedTheUsersInput(const KZ_Containable& instance) { return RefusedInput().contains(&instance); }
// Remembered while reports are made once, for the set-up that runs; one that
// cannot be remembered for want of memory is told again.
void LibraryRefusedUsersInput(const KZ_Containable& instance) {
  try {
    if (onceDepth > 0) RefusedInput().insert(&instance);
  } catch (const std::bad_alloc&) {
  }
}

int DiagnosticCount() { return diagnostics; }
int OutOfMemoryCount() { return outOfMemory; }
int UserValuesRefused() { return userValuesRefused; }
}  // namespace host
