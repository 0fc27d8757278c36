#include "message_lines.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iterator>
#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {
// Whole lines only, at most as many bytes as one write to a pipe keeps
// together (PIPE_BUF on Linux): no other writer's bytes come between them.
constexpr size_t kWaitingBytes = 4096;
char waiting[kWaitingBytes];
// The bytes of `waiting` that hold whole lines: a line counts once all of
// it is there, so that a signal's handler writes whole lines only.
volatile std::sig_atomic_t waitingLength = 0;
int holds = 0;

// The signals that end the process on an abort or a fault, and what each
// did before the host wrote its waiting lines first.
#if defined(SIGBUS)
constexpr int kEndingSignals[] = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};
#else
constexpr int kEndingSignals[] = {SIGABRT, SIGSEGV, SIGFPE, SIGILL};
#endif
using Handler = void (*)(int);
Handler before[std::size(kEndingSignals)];

// Writes the bytes with the system's call alone, as a signal's handler may.
void WriteRaw(const char* bytes, size_t size) {
  while (size > 0) {
#if defined(_WIN32)
    const int written = _write(2, bytes, static_cast<unsigned>(size));
#else
    const ssize_t written = write(STDERR_FILENO, bytes, size);
#endif
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes += written;
    size -= static_cast<size_t>(written);
  }
}

// The lines waiting, then the end the signal brings without the host.
void WriteWaitingAndEnd(int signal) {
  WriteRaw(waiting, static_cast<size_t>(waitingLength));
  waitingLength = 0;
  for (size_t i = 0; i < std::size(kEndingSignals); ++i)
    if (kEndingSignals[i] == signal) std::signal(signal, before[i]);
  std::raise(signal);
}

// The lines waiting, then what an exception no one caught did before: they
// come before its own words.
std::terminate_handler terminateBefore = nullptr;
[[noreturn]] void WriteWaitingAndTerminate() {
  message_lines::Flush();
  if (terminateBefore) terminateBefore();
  std::abort();
}

// From the first line that waits on, an exit, an exception no one catches
// and an ending signal write the lines waiting before the process ends.
void WriteWaitingAtTheEnd() {
  static const bool installed = [] {
    for (size_t i = 0; i < std::size(kEndingSignals); ++i) {
      const Handler previous = std::signal(kEndingSignals[i], WriteWaitingAndEnd);
      before[i] = previous == SIG_ERR ? SIG_DFL : previous;
    }
    terminateBefore = std::set_terminate(WriteWaitingAndTerminate);
    return std::atexit(message_lines::Flush) == 0;
  }();
  (void)installed;
}
}  // namespace

namespace message_lines {
void Hold() { ++holds; }

void Release() {
  if (--holds == 0) Flush();
}

void Write(std::string_view line) {
  if (holds == 0 || line.size() > kWaitingBytes) {
    Flush();
    std::fwrite(line.data(), 1, line.size(), stderr);
    return;
  }
  if (static_cast<size_t>(waitingLength) + line.size() > kWaitingBytes) Flush();
  WriteWaitingAtTheEnd();
  std::memcpy(waiting + waitingLength, line.data(), line.size());
  std::atomic_signal_fence(std::memory_order_seq_cst);  // the line is whole before it counts
  waitingLength = waitingLength + static_cast<int>(line.size());
}

void Flush() {
  if (waitingLength == 0) return;
  std::fwrite(waiting, 1, static_cast<size_t>(waitingLength), stderr);
  waitingLength = 0;
}
}  // namespace message_lines
