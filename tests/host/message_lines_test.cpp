// The host's messages on standard error while a set-up runs: every line
// whole, in the order given, escaped and given once as outside a set-up,
// however many there are and however long; and all of them out before
// anything else the process writes there, however the process ends (an
// abort, a fault, a signal sent from outside, a write to a pipe no one
// reads, an exit, a stop, an exception no one catches, a block the host never
// handed out), and the next set-up's whole where a handler of the process's
// own returns; on a terminal, out as they come.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "kz_diagnostic.h"
#include "kz_memory.h"

namespace {

// How a child process ended, and what it wrote to standard error.
struct Ended {
  int exitCode = -1;  // -1: ended by a signal
  int signal = 0;
  std::string errors;
};

// Runs `body` in a child process whose standard error goes to a file; one
// that returns exits with 0, as it stands, with nothing written for it.
Ended InChild(const std::function<void()>& body) {
  const std::string path = ::testing::TempDir() + "message_lines_" + std::to_string(getpid()) + ".txt";
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const rlimit noCore = {0, 0};  // a quit and a processor-time limit dump core
    setrlimit(RLIMIT_CORE, &noCore);
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, STDERR_FILENO);
    close(file);
    body();
    std::_Exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  Ended ended;
  if (WIFEXITED(status)) ended.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) ended.signal = WTERMSIG(status);
  std::ifstream file(path);
  ended.errors.assign(std::istreambuf_iterator<char>(file), {});
  std::remove(path.c_str());
  return ended;
}

// `count` refusals, each its own line ("value 1 refused", ...), enough of
// them to go past what waits at once several times.
void Refuse(int count) {
  for (int k = 1; k <= count; ++k) host::RefuseUserValue("value %d refused", k);
}
std::string RefusedLines(int count) {
  std::string lines;
  for (int k = 1; k <= count; ++k) lines += "vlnexp: value " + std::to_string(k) + " refused\n";
  return lines;
}
constexpr int kMany = 300;  // some 6,000 bytes of lines

TEST(MessageLines, ASetUpsLinesComeOutWholeInTheirOrderEscapedAndOnceEach) {
  const std::string longText(10000, 'x');
  const Ended ended = InChild([&] {
    const int refusedBefore = host::UserValuesRefused();
    host::Diagnose("before the set-up");
    {
      const host::ReportsOnce setUp;
      host::RefuseUserValue("name \"%s\" refused",
                            "A\tB\x1b"
                            "C\xe2\x80\xae");
      Refuse(kMany);
      host::Diagnose("a note of %zu bytes: %s", longText.size(), longText.c_str());
      {
        const host::ReportsOnce round;
        Refuse(2);  // repeats: neither printed nor counted
        host::Diagnose("the inner round's note");
      }
      host::OutOfMemory("no memory left setting up: it fails");
    }
    host::RefuseUserValue("value %d refused", 1);  // no longer a repeat
    if (host::UserValuesRefused() - refusedBefore != 1 + kMany + 1) std::_Exit(3);
  });
  EXPECT_EQ(ended.exitCode, 0);
  EXPECT_EQ(ended.errors,
            "vlnexp: before the set-up\n"
            "vlnexp: name \"A\\tB\\x1bC\\u202e\" refused\n" +
                RefusedLines(kMany) + "vlnexp: a note of 10000 bytes: " + longText +
                "\n"
                "vlnexp: the inner round's note\n"
                "vlnexp: no memory left setting up: it fails\n"
                "vlnexp: value 1 refused\n");
}

TEST(MessageLines, ASetUpsLinesAreOutWhenItEnds) {
  const Ended ended = InChild([] {
    {
      const host::ReportsOnce setUp;
      Refuse(3);
    }
    std::_Exit(0);  // nothing flushed on the way out
  });
  EXPECT_EQ(ended.exitCode, 0);
  EXPECT_EQ(ended.errors, RefusedLines(3));
}

TEST(MessageLines, ASetUpLeftByAnExceptionHasItsLinesOut) {
  const Ended ended = InChild([] {
    try {
      const host::ReportsOnce setUp;
      Refuse(kMany);
      throw std::runtime_error("left");
    } catch (const std::runtime_error&) {
      std::fputs("caught\n", stderr);
    }
    std::_Exit(0);
  });
  EXPECT_EQ(ended.exitCode, 0);
  EXPECT_EQ(ended.errors, RefusedLines(kMany) + "caught\n");
}

// The signals that end a process unless it handles them.
constexpr int kEndingSignals[] = {SIGABRT, SIGSEGV, SIGBUS,  SIGFPE,  SIGILL,  SIGINT,  SIGTERM,
                                  SIGHUP,  SIGQUIT, SIGXCPU, SIGALRM, SIGUSR1, SIGUSR2, SIGPIPE};

// What `terminal` shows within five seconds, up to `size` bytes.
std::string ReadUpTo(int terminal, size_t size) {
  std::string shown;
  pollfd ready = {terminal, POLLIN, 0};
  char bytes[4096];
  while (shown.size() < size && poll(&ready, 1, 5000) > 0) {
    const ssize_t read = ::read(terminal, bytes, sizeof bytes);
    if (read <= 0) break;
    shown.append(bytes, static_cast<size_t>(read));
  }
  return shown;
}

// On a terminal, where someone watches them come, a set-up's lines are not
// held back: they are there while it runs.
TEST(MessageLines, OnATerminalASetUpsLinesComeAsTheyCome) {
  const Ended ended = InChild([] {
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0) std::_Exit(3);
    const int screen = open(ptsname(terminal), O_RDWR | O_NOCTTY);
    termios modes;
    if (screen < 0 || tcgetattr(screen, &modes) != 0) std::_Exit(3);
    cfmakeraw(&modes);  // the lines as written, newlines and all
    tcsetattr(screen, TCSANOW, &modes);
    const int file = dup(STDERR_FILENO);
    dup2(screen, STDERR_FILENO);
    std::string shown;
    {
      const host::ReportsOnce setUp;
      Refuse(3);
      shown = ReadUpTo(terminal, RefusedLines(3).size());
    }
    dup2(file, STDERR_FILENO);
    std::fputs(shown.c_str(), stderr);
  });
  EXPECT_EQ(ended.exitCode, 0);
  EXPECT_EQ(ended.errors, RefusedLines(3));
}

void ItsOwnHandler(int) {
  constexpr char kWords[] = "its own handler\n";
  if (write(STDERR_FILENO, kWords, sizeof kWords - 1) < 0) std::_Exit(6);
  std::_Exit(5);
}

// A handler after which the process goes on.
void ItsOwnHandlerThatReturns(int) {
  constexpr char kWords[] = "its own handler returns\n";
  if (write(STDERR_FILENO, kWords, sizeof kWords - 1) < 0) std::_Exit(6);
}

TEST(MessageLines, ASetUpLeavesEverySignalAsItFoundIt) {
  const Ended ended = InChild([] {
    std::signal(SIGINT, ItsOwnHandler);
    std::signal(SIGUSR1, ItsOwnHandlerThatReturns);
    std::signal(SIGHUP, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    struct sigaction before[std::size(kEndingSignals)] = {};
    for (size_t i = 0; i < std::size(kEndingSignals); ++i) sigaction(kEndingSignals[i], nullptr, &before[i]);
    {
      const host::ReportsOnce setUp;
      Refuse(3);
    }
    for (size_t i = 0; i < std::size(kEndingSignals); ++i) {
      struct sigaction after = {};
      sigaction(kEndingSignals[i], nullptr, &after);
      if (after.sa_handler != before[i].sa_handler) std::fprintf(stderr, "signal %d changed\n", kEndingSignals[i]);
    }
  });
  EXPECT_EQ(ended.exitCode, 0);
  EXPECT_EQ(ended.errors, RefusedLines(3));
}

// A set-up that ends the process: what it has said is out first, before
// what the end writes.
struct EndOfAProcess {
  const char* name;
  std::function<void()> end;
  std::function<bool(const Ended&)> endedSo;  // whether the process ended as this end ends it
  const char* after;                          // what the end writes after the lines (a regular expression)
  std::function<void()> before = [] {};       // what the process does before the set-up
  std::function<void()> next = [] {};         // what it does after, where the end lets it go on
};

void PrintTo(const EndOfAProcess& end, std::ostream* out) { *out << end.name; }

class ASetUpThatEndsTheProcess : public ::testing::TestWithParam<EndOfAProcess> {};

TEST_P(ASetUpThatEndsTheProcess, HasItsLinesOutFirst) {
  const EndOfAProcess& end = GetParam();
  const Ended ended = InChild([&] {
    end.before();
    {
      const host::ReportsOnce setUp;
      Refuse(kMany);
      end.end();
    }
    end.next();
  });
  EXPECT_TRUE(end.endedSo(ended)) << "exit " << ended.exitCode << ", signal " << ended.signal << "\n" << ended.errors;
  const std::string lines = RefusedLines(kMany);
  ASSERT_EQ(ended.errors.substr(0, lines.size()), lines);
  const std::string after = ended.errors.substr(lines.size());
  EXPECT_TRUE(::testing::internal::RE::PartialMatch(after, ::testing::internal::RE(end.after))) << after;
}

alignas(std::max_align_t) unsigned char neverHandedOut[64] = {};

// The faults as the processor raises them: a read of a mapped page that
// lies past its file's end, an integer divided by zero, an instruction the
// processor refuses.
void ReadPastTheEndOfAFile() {
  std::FILE* empty = std::tmpfile();
  void* page = empty ? mmap(nullptr, 4096, PROT_READ, MAP_SHARED, fileno(empty), 0) : MAP_FAILED;
  if (page == MAP_FAILED) std::_Exit(3);
  [[maybe_unused]] const volatile char byte = *static_cast<const volatile char*>(page);
}
void DivideByZero() {
  volatile int one = 1, zero = 0;
  [[maybe_unused]] const volatile int quotient = one / zero;
}

// Whether a byte written to a pipe whose reading end is closed went out: it
// never does; the write raises SIGPIPE, and where that is ignored it fails
// with EPIPE.
bool WriteToAPipeNoOneReads() {
  int ends[2];
  if (pipe(ends) != 0) std::_Exit(3);
  close(ends[0]);
  return write(ends[1], "x", 1) == 1;
}

// A fault ends the process by its signal; under the sanitizers, the fault is
// theirs to report, and the process exits failing.
EndOfAProcess Fault(const char* name, int signal, std::function<void()> fault) {
  return {name, std::move(fault), [signal](const Ended& e) { return e.signal == signal || e.exitCode > 0; }, ""};
}

// A signal sent from outside, by the user, the system or another program,
// that ends the process by default: by that signal.
EndOfAProcess SentFromOutside(const char* name, int signal) {
  return {name, [signal] { kill(getpid(), signal); }, [signal](const Ended& e) { return e.signal == signal; }, "^$"};
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ASetUpThatEndsTheProcess,
    ::testing::Values(
        EndOfAProcess{"Abort", [] { std::abort(); }, [](const Ended& e) { return e.signal == SIGABRT; }, "^$"},
        Fault("Fault", SIGSEGV, [] { std::raise(SIGSEGV); }), Fault("BusError", SIGBUS, ReadPastTheEndOfAFile),
        Fault("ArithmeticFault", SIGFPE, DivideByZero), Fault("IllegalInstruction", SIGILL, [] { __builtin_trap(); }),
        SentFromOutside("Interrupt", SIGINT), SentFromOutside("Termination", SIGTERM),
        SentFromOutside("HangUp", SIGHUP), SentFromOutside("Quit", SIGQUIT),
        SentFromOutside("ProcessorTimeLimit", SIGXCPU), SentFromOutside("Alarm", SIGALRM),
        SentFromOutside("UserSignal1", SIGUSR1), SentFromOutside("UserSignal2", SIGUSR2),
        SentFromOutside("BrokenPipe", SIGPIPE),
        EndOfAProcess{"WriteToAPipeNoOneReads", [] { WriteToAPipeNoOneReads(); },
                      [](const Ended& e) { return e.signal == SIGPIPE; }, "^$"},
        // As a program that ignores SIGPIPE tells an output it cannot write.
        EndOfAProcess{"WriteToAPipeNoOneReadsWithBrokenPipesIgnored",
                      [] { std::exit(!WriteToAPipeNoOneReads() && errno == EPIPE ? 1 : 3); },
                      [](const Ended& e) { return e.exitCode == 1; }, "^$", [] { std::signal(SIGPIPE, SIG_IGN); }},
        EndOfAProcess{"InterruptToAHandlerOfItsOwn", [] { kill(getpid(), SIGINT); },
                      [](const Ended& e) { return e.exitCode == 5; }, "^its own handler\n$",
                      [] { std::signal(SIGINT, ItsOwnHandler); }},
        // The lines out before its handler ran are not written again; a line
        // said after it waits as before, and the next set-up's lines go out
        // whole: what the handler wrote is no longer counted once the lines
        // it interrupted are out.
        EndOfAProcess{"UserSignalToAHandlerOfItsOwnThatReturns",
                      [] {
                        kill(getpid(), SIGUSR1);
                        host::Diagnose("said after its own handler returned");
                      },
                      [](const Ended& e) { return e.exitCode == 4; },
                      "^its own handler returns\nvlnexp: said after its own handler returned\n"
                      "vlnexp: the next set-up's first line\n$",
                      [] { std::signal(SIGUSR1, ItsOwnHandlerThatReturns); },
                      [] {
                        {
                          const host::ReportsOnce next;
                          host::Diagnose("the next set-up's first line");
                        }
                        std::exit(4);
                      }},
        EndOfAProcess{"HangUpIgnoredThenExit",
                      [] {
                        kill(getpid(), SIGHUP);
                        std::exit(4);
                      },
                      [](const Ended& e) { return e.exitCode == 4; }, "^$", [] { std::signal(SIGHUP, SIG_IGN); }},
        EndOfAProcess{"Exit", [] { std::exit(3); }, [](const Ended& e) { return e.exitCode == 3; }, "^$"},
        EndOfAProcess{"Stop", [] { host::Fatal("the element asked for is missing"); },
                      [](const Ended& e) { return e.exitCode == 70; }, "^vlnexp: the element asked for is missing\n$"},
        EndOfAProcess{
            "UncaughtException", [] { std::thread([] { throw std::logic_error("no one catches it"); }).join(); },
            [](const Ended& e) { return e.signal == SIGABRT; }, "^terminate called after throwing .*no one catches it"},
        EndOfAProcess{"BlockNeverHandedOut", [] { MyFree(neverHandedOut + 32); },
                      [](const Ended& e) { return e.signal == SIGABRT; },
                      "^vlnexp: MyFree of a block the host allocator did not hand out\n$"}),
    [](const ::testing::TestParamInfo<EndOfAProcess>& info) { return std::string(info.param.name); });

}  // namespace
