// The driver run as a user runs it, from the tests: a shell command's exit
// status and output, and a set-up's transcript kept apart from its
// messages, with and without the host's services to the library.
#pragma once
#include <set>
#include <string>

// The exit statuses the driver's help promises.
constexpr int kFailed = 1;   // something failed inside
constexpr int kRefused = 2;  // input the user gave was refused

struct ShellResult {
  int exitCode = -1;   // -1: ended by a signal, never an exit code a test expects
  std::string output;  // standard output and standard error
};

// Runs a command with its standard error, and then `redirect` of its output.
// The command's program is run by "exec", in the shell's place: a shell
// that waits for a program ended by a signal exits 128 and the signal's
// number, as a program may exit too.
ShellResult Shell(const std::string& command, const std::string& redirect = "");

// The driver's file, and the driver as a command runs it.
std::string DriverFile();
std::string Driver();
// The option that names the built library, between blanks.
std::string LibraryOption();

// The environment's assignment, before a command that runs the driver, that
// preloads the module `file` into it.
std::string Preloading(const std::string& file);

// A set-up by the driver, with what it builds, its transcript (standard
// output), kept apart from its messages.
struct DriverRun {
  int exitCode = -1;       // -1: ended by a signal
  std::string transcript;  // standard output
  std::string output;      // the messages (standard error), then the transcript
};

// Runs the driver over `arguments` (without --lib), the environment's
// assignments before it. With kEveryRunOnEveryHost, a run on the stand-in's
// own (no environment) is also made on the other hosts and under
// instance-first, each input once in a process, and compared
// (ExpectTheSameOutcomeOnAnyHost, ExpectTheOutcomeWithTheInstanceFirst).
// A host whose words add find-any-index to those of a run that looked up no
// index outside an array's sets is judged on that run, which its own would
// repeat byte for byte (the stand-in counts such look-ups).
DriverRun Drive(const std::string& arguments, const std::string& environment = "");

// The same run on the stand-in's own alone, compared on no other host: for
// the largest inputs, where a smaller input of the same paths is compared
// (Drive) at a fraction of the cost.
DriverRun DriveOnTheStandInAlone(const std::string& arguments);

// A run under the stand-in's options `words` ("" for none), and the
// look-ups of an index outside an array's sets it counted, whose answers
// find-any-index alone changes (VLNEXP_STANDIN_LOOKUPS, host/README.md):
// -1 where the run told no count.
struct CountedRun {
  DriverRun run;
  long lookUpsOutsideTheSets = -1;
};
CountedRun DriveCountingLookUps(const std::string& words, const std::string& arguments);

// The same set-up with the host's services to the library hidden, as in a
// host that offers none (a module preloaded into the driver that defines
// their names as null; the sanitizers' runtime is let come after it): it
// builds the same members, assignments, equations and non-zeros, and never
// aborts. Its exit status is the host's, which hears of no refusal.
DriverRun ExpectTheSameBuildWithoutServices(const std::string& arguments, const DriverRun& offered);

// How a run on another host differs from `own`, the stand-in's: the first
// of its exit status, its messages, its Assignments and its Equations (the
// last two without their order) that differs, or empty. The messages are
// compared in their order unless `messagesInOrder` is false: a host that
// sets the trees up in another order hears the instances in it. An
// Assignment that only the other host makes, of an element the types leave
// to the host's Find (the polymer stream's scales of names outside its
// attributes), is no difference.
std::string OutcomeDifference(const DriverRun& own, const DriverRun& other, bool messagesInOrder = true);

// The same set-up under the stand-in host's options (VLNEXP_STANDIN_HOST,
// host/README.md) that make the choices the platform leaves to a host
// otherwise than the stand-in: trees-first, find-any-index and both. The
// library decides by what every host gives it, so each run ends as `run`,
// the stand-in's own, does (OutcomeDifference); a failure names each host
// whose run differs. An input that defines no structure is the only tree,
// which trees-first sets up as the stand-in does: it runs under
// find-any-index alone. The run under trees-first and find-any-index is not
// made where the one under trees-first looked up no index outside the sets
// (Drive).
void ExpectTheSameOutcomeOnAnyHost(const std::string& arguments, const DriverRun& run);
// The same, where the stand-in's own run counted its look-ups outside the
// sets (DriveCountingLookUps): where it counted none, it stands for the run
// under find-any-index, which is not made.
void ExpectTheSameOutcomeOnAnyHost(const std::string& arguments, const CountedRun& own);

// How a run under instance-first, where the instance may read a structure
// not yet set up, fails its check: empty where it ends as `own`, the
// stand-in's run, does (OutcomeDifference), or refuses the input (exit
// status 2) in messages that name a structure the input defines
// (--structure NAME=TYPE), the name standing alone, not within another or
// as the start of a path ("E1.ACTIVEACT"); else the difference, as the
// host's failure (exit status 70) at an element that does not exist is one.
// A run that refuses an instance for a structure not set up before it has
// no Equations line, of the instance or of any part: the first is a fault.
std::string InstanceFirstFault(const std::string& arguments, const DriverRun& own, const DriverRun& first);

// The same set-up under instance-first, alone and with each union of the
// other options: a failure where a run fails the check (InstanceFirstFault).
// An input that defines no structure is the only tree there, and is not
// run again; one with find-any-index is not made where the run without it
// looked up no index outside the sets (Drive).
void ExpectTheOutcomeWithTheInstanceFirst(const std::string& arguments, const DriverRun& run);

// The lines of a transcript's section ("Members:", "Assignments:",
// "Equations:"), without their order.
std::multiset<std::string> TranscriptSection(const std::string& transcript, const std::string& heading);
