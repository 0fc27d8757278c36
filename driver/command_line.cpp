#include "command_line.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <unordered_set>

#include "exit_status.h"
#include "help.h"
#include "kz_flowsheet.h"
#include "kz_user_text.h"
#include "library_file.h"

namespace {

// The options and what each wants after it, as the help writes it.
struct Option {
  const char* name;
  const char* wants;  // null for a flag
};
constexpr Option kOptions[] = {
    {"--lib", "PATH"},       {"--set", "NAME=VALUE"}, {"--list", "NAME=A,B"}, {"--structure", "NAME=TYPE"},
    {"--fill", "SLOT=TYPE"}, {"--script", "NAME"},    {"--calls", nullptr},   {"--residuals", nullptr},
    {"--types", nullptr},    {"--version", nullptr},  {"--help", nullptr}};

const Option* OptionNamed(const std::string& name) {
  for (const Option& option : kOptions)
    if (name == option.name) return &option;
  return nullptr;
}

// A usage error: the message, then where the options are explained.
int Misused(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Misused(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::fputs("vlnexp: ", stderr);
  std::vfprintf(stderr, format, args);
  va_end(args);
  std::fputs("\nvlnexp --help explains the options\n", stderr);
  return kRefused;
}

// What keeps a structure's name from being a path of names between dots, as
// a message gives the reason; empty for a path. As for a component's name,
// a blank at either end of a name (a no-break space, an ideographic space)
// would make two structures print alike; a plain blank is no part of a name.
std::string PathFault(const std::string& name) {
  if (host::HoldsHiddenCharacter(name)) return std::string("it holds ") + host::kHiddenCharacters;
  for (size_t start = 0; start <= name.size();) {
    const size_t end = std::min(name.find('.', start), name.size());
    const std::string part = name.substr(start, end - start);
    if (part.empty()) return "a name between dots is empty";
    if (part.find_first_of(" \"(),=") != std::string::npos)
      return "a name holds a blank, a double quote, a parenthesis, a comma or an '='";
    if (host::HasBlankAtAnEnd(part)) return "a name begins or ends with a blank";
    start = end + 1;
  }
  return {};
}

// --structure NAME=TYPE, added to `structures`; false, reported, when it
// names no type, its name is no structure's, or another has that name.
bool ReadStructure(const std::string& option, std::vector<StructureOption>& structures) {
  StructureOption structure;
  if (!SplitOption("--structure", option, structure.name, structure.type)) return false;
  if (structure.type.empty()) {
    std::fprintf(stderr, "vlnexp: --structure %s names no type\n", host::Printable(option).c_str());
    return false;
  }
  if (const std::string fault = PathFault(structure.name); !fault.empty()) {
    std::fprintf(stderr, "vlnexp: --structure name \"%s\" is not a path of names between dots: %s\n",
                 host::Printable(structure.name).c_str(), fault.c_str());
    return false;
  }
  for (const StructureOption& given : structures)
    if (CompareNoCase(given.name.c_str(), structure.name.c_str()) == 0) {
      std::fprintf(stderr, "vlnexp: two structures named %s\n", host::Printable(structure.name).c_str());
      return false;
    }
  structures.push_back(structure);
  return true;
}

// Each NAME of an option is given once, case ignored, and a member path
// compared as the host finds it (Flowsheet::PathKey: "Z( A )" is "z(a)");
// false, reported, when `values` (NAME=VALUE each) name one twice.
bool GivenOnce(const char* option, const std::vector<std::string>& values) {
  std::unordered_set<std::string> keys;
  for (const std::string& value : values) {
    const std::string name = value.substr(0, value.find('='));
    if (!keys.insert(Flowsheet::PathKey(name)).second) {
      std::fprintf(stderr, "vlnexp: %s %s is given twice\n", option, host::Printable(name).c_str());
      return false;
    }
  }
  return true;
}

// What the options read ask for as a whole: --types and --version alone
// (with --lib), else a TYPE, each NAME given once. `beside` is the first
// argument other than those three.
int CheckedAsAWhole(int argc, const CommandLine& line, const std::string& beside) {
  if (line.listTypes || line.showVersion) {
    const char* asked = line.listTypes ? "--types" : "--version";
    if (line.listTypes && line.showVersion) return Misused("--types and --version are asked one at a time");
    if (!beside.empty())
      return Misused("%s takes no TYPE and no option but --lib (got %s)", asked, host::Printable(beside).c_str());
    return 0;
  }
  if (line.type.empty()) {
    if (argc == 1) {
      std::fputs(kUsage, stderr);
      return kRefused;
    }
    return Misused("no TYPE given (vlnexp --types lists them)");
  }
  if (!GivenOnce("--set", line.values) || !GivenOnce("--list", line.lists) || !GivenOnce("--fill", line.fills))
    return kRefused;
  return 0;
}

}  // namespace

bool SplitOption(const char* what, const std::string& option, std::string& name, std::string& value) {
  size_t equals = option.find('=');
  if (equals == std::string::npos || equals == 0) {
    std::fprintf(stderr, "vlnexp: %s wants %s, not \"%s\"\n", what, OptionNamed(what)->wants,
                 host::Printable(option).c_str());
    return false;
  }
  name = option.substr(0, equals);
  value = option.substr(equals + 1);
  return true;
}

int ReadCommandLine(int argc, char** argv, CommandLine& line) {
  // The options that may be given again, each value kept in order.
  const std::map<std::string, std::vector<std::string>*> repeated = {
      {"--set", &line.values}, {"--list", &line.lists}, {"--fill", &line.fills}, {"--script", &line.scripts}};
  bool libraryGiven = false;
  std::string beside;  // an option other than --lib, which --types and --version take none of
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      line.help = true;
      return 0;
    }
    const Option* option = OptionNamed(arg);
    if (!option && !arg.empty() && arg[0] == '-') {
      std::vector<std::string> names;
      for (const Option& known : kOptions) names.push_back(known.name);
      // "--set=W=1" is near --set: an option is compared without what an '=' joins to it.
      const std::string name = arg.substr(0, arg.find('='));
      return Misused("unknown option %s%s", host::Printable(arg).c_str(), host::NearestNote(name, names).c_str());
    }
    if (option && option->wants && i + 1 >= argc)
      return Misused("%s needs a value: %s %s", arg.c_str(), arg.c_str(), option->wants);
    if (arg != "--lib" && arg != "--types" && arg != "--version" && beside.empty()) beside = arg;
    const auto kept = repeated.find(arg);
    if (arg == "--lib") {
      if (libraryGiven) return Misused("--lib is given twice");
      libraryGiven = true;
      const std::string path = argv[++i];
      if (path.empty()) return Misused("--lib was given an empty path");
      if (const int status = NamedLibrary(path, line.library)) return status;
    } else if (kept != repeated.end()) {
      kept->second->push_back(argv[++i]);
      // A list's value without its NAME= is most likely the type taken for it.
      std::string name, value;
      if (arg == "--list" && !SplitOption("--list", kept->second->back(), name, value)) return kRefused;
    } else if (arg == "--structure") {
      if (!ReadStructure(argv[++i], line.structures)) return kRefused;
    } else if (arg == "--types") {
      line.listTypes = true;
    } else if (arg == "--version") {
      line.showVersion = true;
    } else if (arg == "--calls") {
      line.transcript.calls = true;
    } else if (arg == "--residuals") {
      line.transcript.residuals = true;
    } else if (line.type.empty()) {
      line.type = arg;
    } else {
      return Misused("one type at a time (got %s and %s)", host::Printable(line.type).c_str(), host::Printable(arg).c_str());
    }
  }
  return CheckedAsAWhole(argc, line, beside);
}
