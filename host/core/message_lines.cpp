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
#include <signal.h>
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
// Of them, those a signal's handler has written: where the process goes on
// after it (a handler of its own that returns), they are not written again.
// The handler moves this alone, so that a line being added as the signal
// comes stays whole and in its place.
volatile std::sig_atomic_t writtenLength = 0;
int holds = 0;
// Whether the outermost hold keeps lines waiting (not on a terminal), told
// by its first line: a hold that says nothing makes no call of the system.
bool decided = false;
bool linesWait = false;

// The signals that end the process unless it handles them: an abort, the
// faults, and those sent from outside, by the user (an interrupt, a quit),
// the system (a hang-up, a processor-time limit, an alarm) or another
// program (a termination, a user's signal). A broken pipe counts as sent
// from outside: another program may send it, and where the process's own
// write to a pipe no one reads raises it, it ends the process all the same.
// While lines wait, each writes them first.
struct EndingSignal {
  int number;
  bool fromOutside;
};
constexpr EndingSignal kEndingSignals[] = {
    {SIGABRT, false}, {SIGSEGV, false}, {SIGFPE, false},  {SIGILL, false},  {SIGINT, true},
    {SIGTERM, true},
#if !defined(_WIN32)
    {SIGBUS, false},  {SIGHUP, true},   {SIGQUIT, true},  {SIGXCPU, true},  {SIGALRM, true},
    {SIGUSR1, true},  {SIGUSR2, true},  {SIGPIPE, true},
#endif
};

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

void WriteWaitingAndEnd(int signal);

// What each ending signal did before the host wrote its waiting lines
// first, taken back when the outermost hold ends, or when the signal comes.
// A signal the process ignores stays ignored.
#if defined(_WIN32)
using Disposition = void (*)(int);
Disposition before[std::size(kEndingSignals)];

void WriteFirst(size_t i) {
  const Disposition previous = std::signal(kEndingSignals[i].number, WriteWaitingAndEnd);
  if (previous == SIG_IGN) std::signal(kEndingSignals[i].number, SIG_IGN);
  before[i] = previous == SIG_ERR ? SIG_DFL : previous;
}
void PutBack(size_t i) { std::signal(kEndingSignals[i].number, before[i]); }

// Windows runs a signal's handler on a thread of its own: nothing to hold off.
class OutsideSignalsWait {};
#else
struct sigaction before[std::size(kEndingSignals)];

sigset_t FromOutside() {
  sigset_t set;
  sigemptyset(&set);
  for (const EndingSignal& signal : kEndingSignals)
    if (signal.fromOutside) sigaddset(&set, signal.number);
  return set;
}

void WriteFirst(size_t i) {
  struct sigaction writeFirst = {};
  writeFirst.sa_handler = WriteWaitingAndEnd;
  writeFirst.sa_mask = FromOutside();  // no other comes while it writes
  writeFirst.sa_flags = SA_RESTART;
  sigaction(kEndingSignals[i].number, &writeFirst, &before[i]);
  if (before[i].sa_handler == SIG_IGN) sigaction(kEndingSignals[i].number, &before[i], nullptr);
}
void PutBack(size_t i) { sigaction(kEndingSignals[i].number, &before[i], nullptr); }

// While one lives, the signals from outside wait, so that lines going out
// go out once: one that comes meanwhile finds them out.
class OutsideSignalsWait {
 public:
  OutsideSignalsWait() {
    const sigset_t set = FromOutside();
    pthread_sigmask(SIG_BLOCK, &set, &before_);
  }
  ~OutsideSignalsWait() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
  OutsideSignalsWait(const OutsideSignalsWait&) = delete;
  OutsideSignalsWait& operator=(const OutsideSignalsWait&) = delete;

 private:
  sigset_t before_;
};
#endif

// The lines waiting, then what the signal did before: the end it brings,
// or the process's own handler.
void WriteWaitingAndEnd(int signal) {
  const int error = errno;
  const auto from = static_cast<size_t>(writtenLength);
  const auto to = static_cast<size_t>(waitingLength);
  writtenLength = static_cast<std::sig_atomic_t>(to);
  if (to > from) WriteRaw(waiting + from, to - from);
  for (size_t i = 0; i < std::size(kEndingSignals); ++i)
    if (kEndingSignals[i].number == signal) PutBack(i);
  std::raise(signal);
  errno = error;
}

// The lines waiting, then what an exception no one caught did before: they
// come before its own words.
std::terminate_handler terminateBefore = nullptr;
[[noreturn]] void WriteWaitingAndTerminate() {
  message_lines::Flush();
  if (terminateBefore) terminateBefore();
  std::abort();
}

// From the first hold whose lines wait on, an exit and an exception no one
// catches write the lines waiting before the process ends.
void WriteWaitingAtTheEnd() {
  static const bool installed = [] {
    terminateBefore = std::set_terminate(WriteWaitingAndTerminate);
    return std::atexit(message_lines::Flush) == 0;
  }();
  (void)installed;
}

bool StandardErrorIsATerminal() {
#if defined(_WIN32)
  return _isatty(2) != 0;
#else
  return isatty(STDERR_FILENO) != 0;
#endif
}

// Whether a line written now waits; the first line of a hold decides it
// for the hold and, where lines wait, has the ending signals write them first.
bool LinesWait() {
  if (holds == 0 || decided) return linesWait;
  decided = true;
  linesWait = !StandardErrorIsATerminal();
  if (linesWait) {
    WriteWaitingAtTheEnd();
    for (size_t i = 0; i < std::size(kEndingSignals); ++i) WriteFirst(i);
  }
  return linesWait;
}
}  // namespace

namespace message_lines {
void Hold() { ++holds; }

void Release() {
  if (--holds > 0) return;
  Flush();
  if (linesWait)
    for (size_t i = 0; i < std::size(kEndingSignals); ++i) PutBack(i);
  decided = linesWait = false;
}

void Write(std::string_view line) {
  if (!LinesWait() || line.size() > kWaitingBytes) {
    Flush();
    std::fwrite(line.data(), 1, line.size(), stderr);
    return;
  }
  if (static_cast<size_t>(waitingLength) + line.size() > kWaitingBytes) Flush();
  std::memcpy(waiting + waitingLength, line.data(), line.size());
  std::atomic_signal_fence(std::memory_order_seq_cst);  // the line is whole before it counts
  waitingLength = waitingLength + static_cast<int>(line.size());
}

void Flush() {
  if (waitingLength == 0) return;
  [[maybe_unused]] const OutsideSignalsWait wait{};
  const auto from = static_cast<size_t>(writtenLength);
  std::fwrite(waiting + from, 1, static_cast<size_t>(waitingLength) - from, stderr);
  waitingLength = 0;  // first: a signal between the two finds nothing to write
  writtenLength = 0;
}
}  // namespace message_lines
