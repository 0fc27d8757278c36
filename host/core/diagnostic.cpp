#include "kz_diagnostic.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>
#include <unordered_set>

#include "message_lines.h"
#include "user_text.h"

namespace {
constexpr char kPrefix[] = "vlnexp: ";
int diagnostics = 0;
int outOfMemory = 0;
int userValuesRefused = 0;
// While reports are made once (depth above 0), the messages given so far.
// Not in a pool of the standard library's, which would keep their memory
// from one set-up to the next: where memory runs out for its own records,
// it goes on with a block it has given back.
int onceDepth = 0;
std::unordered_set<std::string>& Given() {
  static std::unordered_set<std::string> given;
  return given;
}

// A message's text as printf makes it: in a buffer of its own where it
// fits, as most do, else in a text of its own; where memory runs out for
// that, only its start, as far as the buffer goes.
class Formatted {
 public:
  static constexpr size_t kOwnBuffer = 1024;

  Formatted(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(start_, sizeof start_, format, copy);
    va_end(copy);
    if (length < 0) return;
    length_ = static_cast<size_t>(length);
    if (length_ < sizeof start_) {
      text_ = {start_, length_};
      return;
    }
    try {
      whole_.resize(length_);
      va_copy(copy, args);
      std::vsnprintf(whole_.data(), whole_.size() + 1, format, copy);
      va_end(copy);
      text_ = whole_;
    } catch (const std::bad_alloc&) {
      text_ = {start_, sizeof start_ - 1};
    }
  }
  Formatted(const Formatted&) = delete;
  Formatted& operator=(const Formatted&) = delete;

  // The text, or as much of its start as memory allowed.
  std::string_view Text() const { return text_; }
  bool Whole() const { return text_.size() == length_; }
  // Its length in bytes, made whole or not.
  size_t Length() const { return length_; }
  // The text's start, as far as a repeat is told by it.
  const char* Start() const { return start_; }

 private:
  char start_[kOwnBuffer] = "";
  size_t length_ = 0;
  std::string whole_;
  std::string_view text_;
};

// A message's line, its hidden characters escaped (a message may quote a
// text the user gave), written whole (message_lines.h). A text that fits in
// Formatted's own buffer is made in one of the line's, which takes no memory;
// a longer one in a text of the line's own: false where no memory can be
// had for it.
bool WriteLine(std::string_view text) {
  if (text.size() < Formatted::kOwnBuffer) {
    char line[sizeof kPrefix + host::kEscapedBytesPerByte * Formatted::kOwnBuffer];
    char* end = host::EscapeInto(text, std::copy_n(kPrefix, sizeof kPrefix - 1, line));
    *end++ = '\n';
    message_lines::Write({line, static_cast<size_t>(end - line)});
    return true;
  }
  static std::string line;  // made again for each, in the memory it holds
  try {
    line.assign(kPrefix);
    host::AppendEscaped(text, line);
    line += '\n';
  } catch (const std::bad_alloc&) {
    return false;
  }
  message_lines::Write(line);
  return true;
}

void CountOutOfMemory() {
  ++diagnostics;
  ++outOfMemory;
}

// One line on stderr. Where no memory can be had for all of it, its start,
// and that memory ran out: the set-up that runs fails.
void Print(const Formatted& message) {
  if (message.Whole() && WriteLine(message.Text())) return;
  CountOutOfMemory();
  WriteLine(message.Start());
  char cut[96];
  std::snprintf(cut, sizeof cut, "no memory left to write all %zu bytes of the message above: it fails",
                message.Length());
  WriteLine(cut);
}

// The instances whose library refused the user's input (RefusedTheUsersInput).
std::unordered_set<const KZ_Containable*>& RefusedInput() {
  static std::unordered_set<const KZ_Containable*> refused;
  return refused;
}
// Those of them that stopped over a set (StoppedOverASet).
std::unordered_set<const KZ_Containable*>& StoppedInstances() {
  static std::unordered_set<const KZ_Containable*> stopped;
  return stopped;
}

// Remembers `instance` in `instances` while reports are made once, for the
// set-up that runs; one that cannot be remembered for want of memory is told
// again, and memory that ran out is reported.
void Remember(std::unordered_set<const KZ_Containable*>& instances, const KZ_Containable& instance, const char* what) {
  try {
    if (onceDepth > 0) instances.insert(&instance);
  } catch (const std::bad_alloc&) {
    host::OutOfMemory("no memory left to remember %s: it fails", what);
  }
}

// Whether the message is new while reports are made once: a message that
// cannot be remembered for want of memory counts as new, and memory that
// ran out is reported.
bool FirstTime(const Formatted& message) {
  if (onceDepth == 0) return true;
  try {
    return Given().emplace(message.Start()).second;
  } catch (const std::bad_alloc&) {
    host::OutOfMemory("no memory left to tell a message from its repeats: it fails");
    return true;
  }
}

// Prints a message the first time it is given; false for a repeat.
bool Report(const char* format, va_list args) {
  const Formatted message(format, args);
  if (!FirstTime(message)) return false;
  ++diagnostics;
  Print(message);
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

ReportsOnce::ReportsOnce() {
  ++onceDepth;
  message_lines::Hold();
}
ReportsOnce::~ReportsOnce() {
  message_lines::Release();
  if (--onceDepth > 0) return;
  Given().clear();
  RefusedInput().clear();
  StoppedInstances().clear();
}

void Fatal(const char* format, ...) {
  va_list args;
  va_start(args, format);
  Print(Formatted(format, args));
  va_end(args);
  message_lines::Flush();
  std::exit(70);
}

void OutOfMemory(const char* format, ...) {
  CountOutOfMemory();
  va_list args;
  va_start(args, format);
  Print(Formatted(format, args));
  va_end(args);
}

bool RefusedTheUsersInput(const KZ_Containable& instance) { return RefusedInput().contains(&instance); }
void LibraryRefusedUsersInput(const KZ_Containable& instance) {
  Remember(RefusedInput(), instance, "a refusal of the user's input");
}
bool StoppedOverASet(const KZ_Containable& instance) { return StoppedInstances().contains(&instance); }
void LibraryStoppedOverASet(const KZ_Containable& instance) {
  Remember(StoppedInstances(), instance, "an instance that stopped");
}

int DiagnosticCount() { return diagnostics; }
int OutOfMemoryCount() { return outOfMemory; }
int UserValuesRefused() { return userValuesRefused; }
}  // namespace host
