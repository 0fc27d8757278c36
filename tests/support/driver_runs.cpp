#include "support/driver_runs.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <unordered_set>
#include <vector>

#include "support/build_paths.h"
#include "support/shell_quoted.h"

ShellResult Shell(const std::string& command, const std::string& redirect) {
  EXPECT_NE(command.find("exec "), std::string::npos) << command;
  ShellResult result;
  FILE* pipe = popen((command + " 2>&1" + redirect).c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, n);
  int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string DriverFile() { return VLNEXP_DRIVER_PATH; }
std::string Driver() { return "exec " + ShellQuoted(DriverFile()); }
std::string LibraryOption() { return " --lib " + ShellQuoted(TAVRELO_LIBRARY_PATH) + " "; }

// LD_PRELOAD cannot name a file whose path holds a blank or a colon: the
// loader splits it at both, with no escape. It names the module by its way
// from the driver's real folder, which the loader puts for $ORIGIN after the
// split: from the tree's bin/ to its lib/, a way that holds neither.
std::string Preloading(const std::string& file) {
  const std::filesystem::path way = std::filesystem::relative(file, std::filesystem::path(DriverFile()).parent_path());
  return "LD_PRELOAD=" + ShellQuoted("$ORIGIN/" + way.string()) + " ";
}

namespace {
// Whether every run on the stand-in's own that Drive makes is also made on
// the other hosts and under instance-first, and compared.
constexpr bool kEveryRunOnEveryHost = true;

DriverRun DriveOnce(const std::string& arguments, const std::string& environment) {
  const std::string messages = ::testing::TempDir() + "vlnexp_messages_" + std::to_string(getpid()) + ".txt";
  const ShellResult result = Shell(environment + Driver() + LibraryOption() + arguments, " 2>" + ShellQuoted(messages));
  DriverRun run{result.exitCode, result.output, ""};
  std::ifstream file(messages);
  run.output = std::string(std::istreambuf_iterator<char>(file), {}) + run.transcript;
  std::remove(messages.c_str());
  return run;
}

// Whether the input with this outcome is compared for the first time in
// the process under `what`: the tests drive some inputs again and again.
bool FirstComparison(const char* what, const std::string& arguments, const DriverRun& run) {
  static std::unordered_set<size_t> compared;
  const std::string key =
      std::string(what) + '\n' + arguments + '\n' + std::to_string(run.exitCode) + '\n' + run.output;
  return compared.insert(std::hash<std::string>()(key)).second;
}

// The structures the input defines, by the names --structure gives them.
std::vector<std::string> StructuresDefined(const std::string& arguments) {
  std::vector<std::string> names;
  const std::string option = "--structure ";
  for (size_t at = arguments.find(option); at != std::string::npos; at = arguments.find(option, at + 1)) {
    size_t name = arguments.find_first_not_of(" '", at + option.size());
    names.push_back(arguments.substr(name, arguments.find('=', name) - name));
  }
  return names;
}

// Whether the text names `name` as a name of its own, not as a part of
// another ("C" in "CHEMISTRY") or of a path within it ("E1" in
// "E1.RXNSET").
bool NamesAlone(const std::string& text, const std::string& name) {
  const auto inName = [&](size_t at) {
    return at < text.size() && (std::isalnum(static_cast<unsigned char>(text[at])) || text[at] == '_');
  };
  for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
    const size_t end = at + name.size();
    const bool before = at > 0 && (inName(at - 1) || text[at - 1] == '.');
    const bool after = inName(end) || (end < text.size() && text[end] == '.' && inName(end + 1));
    if (!before && !after) return true;
  }
  return false;
}

std::string Messages(const DriverRun& run) { return run.output.substr(0, run.output.size() - run.transcript.size()); }

// The first line in which two texts differ, quoted, each "(none)" past its end.
std::string FirstDifferingLines(const std::string& own, const std::string& other) {
  std::istringstream ownLines(own), otherLines(other);
  std::string a, b;
  for (;;) {
    const bool hasA = static_cast<bool>(std::getline(ownLines, a)),
               hasB = static_cast<bool>(std::getline(otherLines, b));
    if (!hasA && !hasB) return "";
    if (hasA != hasB || a != b)
      return (hasB ? "\"" + b + "\"" : "(none)") + ", where the stand-in's own has " +
             (hasA ? "\"" + a + "\"" : "(none)");
  }
}

// The lines of a text, without their order.
std::multiset<std::string> LinesOf(const std::string& text) {
  std::multiset<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.insert(line);
  return lines;
}

// The lines one set of lines holds more often than the other: those the
// other's adds, those it lacks.
struct LinesApart {
  std::vector<std::string> added, lacking;
};
LinesApart Apart(const std::multiset<std::string>& own, const std::multiset<std::string>& other) {
  LinesApart apart;
  std::set_difference(other.begin(), other.end(), own.begin(), own.end(), std::back_inserter(apart.added));
  std::set_difference(own.begin(), own.end(), other.begin(), other.end(), std::back_inserter(apart.lacking));
  return apart;
}

// The first line one text holds more often than the other, quoted: the
// other's where it holds more, else the own's, which the other lacks.
std::string FirstLineMoreOften(const std::string& own, const std::string& other) {
  const LinesApart apart = Apart(LinesOf(own), LinesOf(other));
  if (!apart.added.empty()) return "\"" + apart.added.front() + "\", which the stand-in's own has not";
  if (!apart.lacking.empty()) return "(none), where the stand-in's own has \"" + apart.lacking.front() + "\"";
  return "";
}

// The path an Assignment line names ("  3  W.SPEC  specification  4").
std::string AssignedPath(const std::string& line) {
  const size_t path = line.find("  ", line.find_first_not_of(' ')) + 2;
  return line.substr(path, line.find("  ", path) - path);
}

// The arrays whose elements the types leave to the host's Find, by the
// path's beginning: an Assignment of one that only another host makes is no
// difference.
constexpr const char* kHostsElements[] = {
    // The polymer stream's scale table assigns all 41 attribute names, each
    // to what Find gives: a host that makes any element looked up has one
    // for a name outside ALLATTS, the stand-in none.
    "POLSCALES(",
};

bool HostsElement(const std::string& line) {
  const std::string path = AssignedPath(line);
  return std::any_of(std::begin(kHostsElements), std::end(kHostsElements),
                     [&](const char* array) { return path.starts_with(array); });
}

// The first line of a section that one run has and the other has not, as
// often as it has it.
std::string SectionDifference(const std::string& heading, const DriverRun& own, const DriverRun& other,
                              bool (*excepted)(const std::string&)) {
  LinesApart apart = Apart(TranscriptSection(own.transcript, heading), TranscriptSection(other.transcript, heading));
  std::erase_if(apart.added, excepted);
  if (!apart.lacking.empty()) return heading + " lacks \"" + apart.lacking.front() + "\"";
  if (!apart.added.empty()) return heading + " adds \"" + apart.added.front() + "\"";
  return "";
}

// A host an input is run on besides the stand-in.
struct Host {
  const char* words;  // VLNEXP_STANDIN_HOST's
  // Whether it orders the trees otherwise: where the instance is the only
  // tree, it sets it up as the stand-in does.
  bool ordersTrees;
  // Where find-any-index is among its words, the others ("" for none, the
  // stand-in's own): the host whose run stands for its own where that run
  // looked up no index outside an array's sets (RunUnder). Else null.
  const char* withoutFindAnyIndex;
};
constexpr Host kOtherHosts[] = {
    {"trees-first", true, nullptr}, {"find-any-index", false, ""}, {"trees-first,find-any-index", true, "trees-first"}};

// The hosts that set the instance's tree up before the global structures:
// instance-first alone and with each union of the other options.
constexpr Host kInstanceFirstHosts[] = {
    {"instance-first", true, nullptr},
    {"instance-first,find-any-index", true, "instance-first"},
    {"instance-first,trees-first", true, nullptr},
    {"instance-first,trees-first,find-any-index", true, "instance-first,trees-first"}};

// The runs of one input, by their hosts' words ("" for the stand-in's own).
using HostRuns = std::map<std::string, CountedRun>;

// The run under `host`, made once. find-any-index changes the answer of a
// look-up of an index outside an array's sets alone (the element made where
// the stand-in answers null), and the driver makes every other choice from
// its input and the options: a run that made no such look-up goes step by
// step as it would under find-any-index too, to the same outcome byte for
// byte. So the run of a host that adds find-any-index to the words of such
// a run is that run, judged as the host's; `standsIn` names it then.
const DriverRun& RunUnder(HostRuns& runs, const Host& host, const std::string& arguments, std::string& standsIn) {
  standsIn.clear();
  if (host.withoutFindAnyIndex)
    if (const auto without = runs.find(host.withoutFindAnyIndex);
        without != runs.end() && without->second.lookUpsOutsideTheSets == 0) {
      standsIn = *host.withoutFindAnyIndex ? host.withoutFindAnyIndex : "the stand-in's own";
      return without->second.run;
    }
  return runs.try_emplace(host.words, DriveCountingLookUps(host.words, arguments)).first->second.run;
}

// Where a failure under a host judged a run that stands for its own
// (RunUnder), which one.
std::string StandingIn(const std::string& standsIn) {
  return standsIn.empty() ? ""
                          : " (judged on the run under " + standsIn + ", which looked up no index outside the sets)";
}

// ExpectTheSameOutcomeOnAnyHost and ExpectTheOutcomeWithTheInstanceFirst
// over the runs made, the stand-in's own among them.
void CompareOnAnyHost(const std::string& arguments, HostRuns& runs) {
  const DriverRun& run = runs.at("").run;
  if (!FirstComparison("on any host", arguments, run)) return;
  const bool structures = !StructuresDefined(arguments).empty();
  std::string standsIn;
  for (const Host& host : kOtherHosts) {
    if (host.ordersTrees && !structures) continue;
    const DriverRun& other = RunUnder(runs, host, arguments, standsIn);
    if (std::string difference = OutcomeDifference(run, other, !host.ordersTrees); !difference.empty())
      ADD_FAILURE() << arguments << ", under VLNEXP_STANDIN_HOST=" << host.words << ": " << difference
                    << StandingIn(standsIn);
  }
}

void CompareWithTheInstanceFirst(const std::string& arguments, HostRuns& runs) {
  const DriverRun& run = runs.at("").run;
  // Without a structure the instance is the only tree, set up as it is
  // without the option.
  if (StructuresDefined(arguments).empty() || !FirstComparison("instance-first", arguments, run)) return;
  std::string standsIn;
  for (const Host& host : kInstanceFirstHosts) {
    const DriverRun& first = RunUnder(runs, host, arguments, standsIn);
    if (std::string fault = InstanceFirstFault(arguments, run, first); !fault.empty())
      ADD_FAILURE() << arguments << ", under VLNEXP_STANDIN_HOST=" << host.words << ": " << fault
                    << StandingIn(standsIn) << "\n"
                    << Messages(first);
  }
}

// The words of the refusal of an instance that names a structure not set
// up before it.
constexpr const char* kStructureNotSetUp = "which was not set up before this instance: nothing is built over it";
}  // namespace

DriverRun Drive(const std::string& arguments, const std::string& environment) {
  if (!kEveryRunOnEveryHost || !environment.empty()) return DriveOnce(arguments, environment);
  HostRuns runs{{"", DriveCountingLookUps("", arguments)}};
  CompareOnAnyHost(arguments, runs);
  CompareWithTheInstanceFirst(arguments, runs);
  return runs.at("").run;
}

DriverRun DriveOnTheStandInAlone(const std::string& arguments) { return DriveOnce(arguments, ""); }

CountedRun DriveCountingLookUps(const std::string& words, const std::string& arguments) {
  const std::string counts = ::testing::TempDir() + "vlnexp_lookups_" + std::to_string(getpid()) + ".txt";
  std::remove(counts.c_str());
  const std::string options = words.empty() ? "" : "VLNEXP_STANDIN_HOST=" + words + " ";
  CountedRun counted{DriveOnce(arguments, "VLNEXP_STANDIN_LOOKUPS=" + ShellQuoted(counts) + " " + options)};
  std::ifstream file(counts);
  if (!(file >> counted.lookUpsOutsideTheSets)) counted.lookUpsOutsideTheSets = -1;
  std::remove(counts.c_str());
  return counted;
}

DriverRun ExpectTheSameBuildWithoutServices(const std::string& arguments, const DriverRun& offered) {
  const std::string hiding =
      "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 " + Preloading(SERVICES_HIDDEN_PATH);
  const DriverRun hidden = Drive(arguments, hiding);
  EXPECT_NE(hidden.exitCode, -1) << arguments << ", the services hidden: aborted\n" << hidden.output;
  // A module the loader cannot find is passed over, the services then
  // offered, with the loader's line alone.
  EXPECT_EQ(hidden.output.find("cannot be preloaded"), std::string::npos) << arguments << "\n" << hidden.output;
  EXPECT_EQ(hidden.transcript, offered.transcript) << arguments << ", the services hidden";
  return hidden;
}

std::string OutcomeDifference(const DriverRun& own, const DriverRun& other, bool messagesInOrder) {
  if (other.exitCode != own.exitCode)
    return "exit status " + std::to_string(other.exitCode) + ", where the stand-in's own gives " +
           std::to_string(own.exitCode);
  if (std::string lines = messagesInOrder ? FirstDifferingLines(Messages(own), Messages(other))
                                          : FirstLineMoreOften(Messages(own), Messages(other));
      !lines.empty())
    return "message " + lines;
  if (std::string assignments = SectionDifference("Assignments:", own, other, HostsElement); !assignments.empty())
    return assignments;
  return SectionDifference("Equations:", own, other, [](const std::string&) { return false; });
}

void ExpectTheSameOutcomeOnAnyHost(const std::string& arguments, const DriverRun& run) {
  ExpectTheSameOutcomeOnAnyHost(arguments, CountedRun{run});  // its look-ups unknown
}

void ExpectTheSameOutcomeOnAnyHost(const std::string& arguments, const CountedRun& own) {
  HostRuns runs{{"", own}};
  CompareOnAnyHost(arguments, runs);
}

std::string InstanceFirstFault(const std::string& arguments, const DriverRun& own, const DriverRun& first) {
  const std::string messages = Messages(first);
  if (const std::multiset<std::string> built = TranscriptSection(first.transcript, "Equations:");
      messages.find(kStructureNotSetUp) != std::string::npos && !built.empty())
    return "Equations: has \"" + *built.begin() +
           "\", where an instance refused for a structure not set up builds none";
  const std::string difference = OutcomeDifference(own, first, false);
  if (difference.empty()) return "";
  const std::vector<std::string> structures = StructuresDefined(arguments);
  if (first.exitCode == kRefused && std::any_of(structures.begin(), structures.end(),
                                                [&](const std::string& name) { return NamesAlone(messages, name); }))
    return "";
  return difference + ", and no refusal that names a structure";
}

void ExpectTheOutcomeWithTheInstanceFirst(const std::string& arguments, const DriverRun& run) {
  HostRuns runs{{"", {run}}};
  CompareWithTheInstanceFirst(arguments, runs);
}

std::multiset<std::string> TranscriptSection(const std::string& transcript, const std::string& heading) {
  std::multiset<std::string> lines;
  std::istringstream in(transcript);
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with(" "))
      inside = line == heading;
    else if (inside)
      lines.insert(line);
  }
  return lines;
}
