// vlnexp: loads the model library, creates one type through its factory,
// applies the options, runs the set-up sequence and prints the transcript.
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "dynamic_library.h"
#include "help.h"
#include "kz_diagnostic.h"
#include "kz_flowsheet.h"
#include "kz_journal.h"
#include "kz_refs.h"
#include "kz_user_text.h"
#include "transcript.h"
#include "type_list.h"

namespace {
namespace fs = std::filesystem;

// The exit statuses: input the user gave was refused, or something failed
// inside.
constexpr int kRefused = 2;
constexpr int kFailed = 1;

// The folder of this program's own file, wherever it was started from (a
// link, a folder on PATH), and the lib folder beside it; none when the system
// does not tell.
std::vector<fs::path> ProgramFolders() {
  const fs::path directory = dynamic_library::ProgramFile().parent_path();
  if (directory.empty()) return {};
  return {directory, (directory / ".." / "lib").lexically_normal()};
}

const std::string kLibrary = "Tavrelo240_1";

// The model library beside this program (as a DLL is) or in its lib folder
// (as a shared object is); empty when neither holds it.
std::string DefaultLibrary() { return dynamic_library::Find(ProgramFolders(), kLibrary).string(); }

// A library named without a folder is looked for in the current directory,
// then beside this program and in its lib folder; a path is taken as given.
std::string FindLibrary(const std::string& name) {
  if (fs::path(name).has_parent_path()) return name;
  std::vector<fs::path> candidates = {fs::path(".") / name};
  for (const fs::path& folder : ProgramFolders()) candidates.push_back(folder / name);
  for (const fs::path& candidate : candidates) {
    std::error_code error;
    if (fs::exists(candidate, error)) return candidate.string();
  }
  return {};
}

// The model library loaded, or null, reported with the way to name another.
dynamic_library::Handle Load(const std::string& library) {
  if (library.empty()) {
    std::string folders;
    for (const fs::path& folder : ProgramFolders())
      folders += (folders.empty() ? " in " : " nor in ") + folder.string();
    std::fprintf(stderr, "vlnexp: no %s beside this program%s; --lib PATH names the model library\n",
                 dynamic_library::FileName(kLibrary).c_str(), folders.c_str());
    return nullptr;
  }
  dynamic_library::Handle handle = dynamic_library::Open(library);
  if (!handle)
    std::fprintf(stderr, "vlnexp: cannot load %s: %s\nvlnexp: --lib PATH names the model library\n", library.c_str(),
                 dynamic_library::LastError().c_str());
  return handle;
}

// The versions the library carries, as its version block gives them.
int PrintVersion(dynamic_library::Handle library, const std::string& file) {
  const auto version = dynamic_library::VersionOf(library, "TavreloVersionBlock");
  if (!version) {
    std::fprintf(stderr, "vlnexp: %s carries no version block\n", file.c_str());
    return kFailed;
  }
  std::printf("%s: file version %s, product version %s\n", file.c_str(), dynamic_library::Dotted(version->file).c_str(),
              dynamic_library::Dotted(version->product).c_str());
  return 0;
}

// The exit status, made non-zero when standard output could not be written.
int Finish(int status) {
  if (std::fflush(stdout) != 0 || std::ferror(stdout) || std::fclose(stdout) != 0) {
    std::fputs("vlnexp: the output could not be written\n", stderr);
    return status == 0 ? kFailed : status;
  }
  return status;
}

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

const char* Wants(const char* option) { return OptionNamed(option)->wants; }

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

// A global structure given with --structure.
struct Structure {
  std::string name, type;
  HostLinks::TypeFactory factory = nullptr;
  KZ_ModelType* instance = nullptr;
};

// Splits NAME=VALUE at the first '='; false, reported with what the option
// wants, when NAME is empty or there is no '='.
bool SplitOption(const char* what, const std::string& option, std::string& name, std::string& value) {
  size_t equals = option.find('=');
  if (equals == std::string::npos || equals == 0) {
    std::fprintf(stderr, "vlnexp: %s wants %s, not \"%s\"\n", what, Wants(what), host::Shown(option).c_str());
    return false;
  }
  name = option.substr(0, equals);
  value = option.substr(equals + 1);
  return true;
}

// The exported factory of a type, or null.
HostLinks::TypeFactory FactoryOf(dynamic_library::Handle handle, const std::string& type) {
  void* symbol = dynamic_library::Symbol(handle, (type + "Factory").c_str());
  return symbol && dynamic_library::IsFunction(symbol) ? reinterpret_cast<HostLinks::TypeFactory>(symbol) : nullptr;
}

// The exported factory of a type, or null, reported with the exit status
// that fits: the library's fault for a factory that is no function, the
// input's for a type it has none of.
HostLinks::TypeFactory FindFactory(dynamic_library::Handle handle, const std::string& library, const std::string& type,
                                   int& status) {
  if (HostLinks::TypeFactory factory = FactoryOf(handle, type)) return factory;
  const std::string shown = host::Shown(type);
  if (dynamic_library::Symbol(handle, (type + "Factory").c_str())) {
    std::fprintf(stderr, "vlnexp: %sFactory in %s is not a function\n", shown.c_str(), library.c_str());
    status = kFailed;
  } else {
    std::fprintf(stderr, "vlnexp: %s has no type %s (no %sFactory)\n", library.c_str(), shown.c_str(), shown.c_str());
    SuggestTypes(stderr, handle, type);
    status = kRefused;
  }
  return nullptr;
}

// The structure whose name, followed by a dot, begins the option's name (the
// longest such name), with the rest of the option's name; else the instance.
KZ_ModelType* TargetOf(KZ_ModelType* instance, const std::vector<Structure>& structures, std::string& name) {
  const Structure* target = nullptr;
  for (const Structure& structure : structures) {
    const size_t length = structure.name.size();
    if (name.size() > length + 1 && name[length] == '.' &&
        CompareNoCase(name.substr(0, length).c_str(), structure.name.c_str()) == 0 &&
        (!target || length > target->name.size()))
      target = &structure;
  }
  if (!target) return instance;
  name = name.substr(target->name.size() + 1);
  return target->instance;
}

const std::string kList = "ComponentList";

// Whether `name` ends with `suffix`, case ignored.
bool EndsWith(const std::string& name, const std::string& suffix) {
  return name.size() >= suffix.size() && CompareNoCase(name.c_str() + name.size() - suffix.size(), suffix.c_str()) == 0;
}

// "IN_F.ComponentList": the path of a model the instance holds, else empty.
std::string HolderOfList(const std::string& name) {
  const std::string suffix = "." + kList;
  if (name.size() <= suffix.size() || !EndsWith(name, suffix)) return {};
  return name.substr(0, name.size() - suffix.size());
}

// "ComponentList.PSD": the option's name, else empty.
std::string ListOption(const std::string& name) {
  const std::string prefix = kList + ".";
  if (name.size() <= prefix.size() || CompareNoCase(name.substr(0, prefix.size()).c_str(), prefix.c_str()) != 0)
    return {};
  return name.substr(prefix.size());
}

// The model the instance holds at `path` (a port, or a sub-model made before
// the set-up), or null, reported.
KZ_ModelType* HeldModel(KZ_ModelType* instance, const std::string& path) {
  for (KZ_ModelType* model : Flowsheet::Tree(instance))
    if (model != instance && CompareNoCase(model->PathFrom(instance).c_str(), path.c_str()) == 0) return model;
  std::fprintf(stderr, "vlnexp: %s is no port or model that holds a component list\n", host::Shown(path).c_str());
  return nullptr;
}

// Whether the option gives the component list of a model the instance holds;
// those are applied after the others, so that the instance's own list, which
// its held models take too, does not overwrite them.
bool GivesHeldList(const std::vector<Structure>& structures, const std::string& option) {
  const size_t equals = option.find('=');
  if (equals == std::string::npos) return false;
  std::string name = option.substr(0, equals);
  TargetOf(nullptr, structures, name);
  return !HolderOfList(name).empty();
}

// The most a value file may hold: far above any component list (two million
// names of eight characters take some 17 MB).
constexpr size_t kValueFileLimit = size_t{64} << 20;

// A value "@FILE" is the content of FILE, without its last line end, so that
// a value longer than one argument may take (a long component list) can be
// given; false, reported, when FILE cannot be read (with the system's
// reason), is larger than kValueFileLimit, or holds a NUL byte, which no
// value can.
bool ReadValue(std::string& value) {
  if (value.empty() || value[0] != '@') return true;
  const std::string path = value.substr(1), shown = host::Shown(path);
  if (path.empty()) {
    std::fputs("vlnexp: the value \"@\" names no value file: the file name after @ is empty\n", stderr);
    return false;
  }
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    std::fprintf(stderr, "vlnexp: the value file %s cannot be read: %s\n", shown.c_str(), std::strerror(errno));
    return false;
  }
  // A file's size, where it has one, spares reading one too large.
  std::error_code unknown;
  const std::uintmax_t size = fs::is_regular_file(path, unknown) ? fs::file_size(path, unknown) : 0;
  std::string content;
  if (size <= kValueFileLimit) {
    content.reserve(static_cast<size_t>(size));
    char buffer[65536];
    for (size_t n; content.size() <= kValueFileLimit && (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
      content.append(buffer, n);
  }
  const int error = std::ferror(file) ? errno : 0;
  std::fclose(file);
  if (error != 0) {
    std::fprintf(stderr, "vlnexp: the value file %s cannot be read: %s\n", shown.c_str(), std::strerror(error));
    return false;
  }
  if (size > kValueFileLimit || content.size() > kValueFileLimit) {
    std::fprintf(stderr,
                 "vlnexp: the value file %s holds more than %zu bytes (64 MiB), the most a value file may hold\n",
                 shown.c_str(), kValueFileLimit);
    return false;
  }
  if (const size_t nul = content.find('\0'); nul != std::string::npos) {
    std::fprintf(stderr, "vlnexp: the value file %s holds a NUL byte (at byte %zu), which no value can\n",
                 shown.c_str(), nul);
    return false;
  }
  if (!content.empty() && content.back() == '\n') content.pop_back();
  if (!content.empty() && content.back() == '\r') content.pop_back();
  value = std::move(content);
  return true;
}

bool ApplyOption(Flowsheet& flowsheet, KZ_ModelType* instance, const std::vector<Structure>& structures,
                 const std::string& option) {
  std::string name, value;
  if (!SplitOption("--set", option, name, value) || !ReadValue(value)) return false;
  instance = TargetOf(instance, structures, name);
  std::vector<std::string> items;
  if (const std::string holder = HolderOfList(name); !holder.empty()) {
    KZ_ModelType* held = HeldModel(instance, holder);
    return held && Flowsheet::ListItems(value, "the component list", items) && flowsheet.SetComponents(held, items);
  }
  if (CompareNoCase(name.c_str(), kList.c_str()) == 0)
    return Flowsheet::ListItems(value, "the component list", items) && flowsheet.SetComponents(instance, items);
  if (const std::string listOption = ListOption(name); !listOption.empty()) {
    if (!Flowsheet::ListItems(value, "the option value", items)) return false;
    std::string literal;
    for (const auto& item : items) literal += item + "\"";
    return flowsheet.SetComponentOption(instance, listOption, KZ_StrSetValue(literal.c_str()));
  }
  return flowsheet.SetValue(instance, name, value);
}
// --fill SLOT=TYPE; a TYPE the library has no factory of is answered with
// the nearest names.
bool FillSlot(Flowsheet& flowsheet, KZ_ModelType* instance, dynamic_library::Handle handle, const std::string& option) {
  std::string slot, type;
  if (!SplitOption("--fill", option, slot, type)) return false;
  if (!FactoryOf(handle, type)) {
    std::fprintf(stderr, "vlnexp: --fill %s: the library has no type %s\n", host::Shown(slot).c_str(),
                 host::Shown(type).c_str());
    SuggestTypes(stderr, handle, type);
    return false;
  }
  return flowsheet.FillSlot(instance, slot, type);
}
// --list NAME=A,B.
bool DefineList(Flowsheet& flowsheet, const std::string& option) {
  std::string name, value;
  std::vector<std::string> items;
  return SplitOption("--list", option, name, value) && ReadValue(value) &&
         Flowsheet::ListItems(value, "the component list", items) && flowsheet.DefineComponentList(name, items);
}
// A structure's name is a path: names between dots, none empty, none with a
// blank, a quote, a parenthesis, a comma, an '=' or a hidden character.
bool StructureNamed(const std::string& name) {
  bool valid = !host::HoldsHiddenCharacter(name), partEmpty = true;
  for (const unsigned char c : name) {
    if (c == '.') {
      valid = valid && !partEmpty;
      partEmpty = true;
    } else {
      valid = valid && c != ' ' && !std::strchr("\"(),=", c);
      partEmpty = false;
    }
  }
  if (valid && !partEmpty) return true;
  std::fprintf(stderr, "vlnexp: --structure name \"%s\" is not a path of names between dots\n",
               host::Shown(name).c_str());
  return false;
}

// Each NAME of an option is given once, case ignored, and a member path
// compared as the host finds it (Flowsheet::PathKey: "Z( A )" is "z(a)");
// false, reported, when `values` (NAME=VALUE each) name one twice.
bool GivenOnce(const char* option, const std::vector<std::string>& values) {
  std::vector<std::string> keys;
  for (const std::string& value : values) {
    const std::string name = value.substr(0, value.find('='));
    keys.push_back(Flowsheet::PathKey(name));
    for (size_t earlier = 0; earlier + 1 < keys.size(); ++earlier)
      if (keys[earlier] == keys.back()) {
        std::fprintf(stderr, "vlnexp: %s %s is given twice\n", option, host::Shown(name).c_str());
        return false;
      }
  }
  return true;
}

// Whether a structure's name also names something of the instance, which
// --set would no longer reach through it: a member, a global or PARENT;
// reported.
bool HidesAMember(KZ_ModelType* instance, const std::string& type, const Structure& structure) {
  KZ_Containable* parent = HostLinks::Parent();
  if (!instance->FindPath(structure.name) && !HostLinks::Global(structure.name.c_str()) &&
      !(parent && CompareNoCase(parent->Name(), structure.name.c_str()) == 0))
    return false;
  std::fprintf(stderr,
               "vlnexp: --structure %s: the name is taken by a member of %s, which --set could then not reach: name "
               "the structure otherwise\n",
               host::Shown(structure.name).c_str(), type.c_str());
  return true;
}

// The scripts a type may hand over.
constexpr const char* kScriptNames[] = {"Initialize", "Reconcile"};

// Why a type hands over no script `name`, as a message ends: the nearest
// of the scripts it hands over, else those, else none.
std::string ScriptsNote(KZ_ModelType* instance, const std::string& name) {
  std::vector<std::string> scripts;
  for (const std::string script : kScriptNames)
    if (const char16_t* text = instance->Script(std::u16string(script.begin(), script.end()).c_str(), 0); text && *text)
      scripts.push_back(script);
  if (std::string note = host::NearestNote(name, scripts); !note.empty()) return note;
  std::string listed;
  for (const std::string& script : scripts) listed += (listed.empty() ? "" : ", ") + script;
  return "; it hands over " + (listed.empty() ? "none" : listed);
}

// The transcript, and a last line when it is incomplete; false, reported,
// when memory runs out while it is made.
bool WriteTranscript(const Flowsheet& flowsheet, KZ_ModelType* instance, const TranscriptOptions& options, bool setUp) {
  try {
    PrintTranscript(stdout, flowsheet, instance, options);
    if (!setUp) std::fputs("Incomplete: the set-up failed part-way (the messages say why).\n", stdout);
    return true;
  } catch (const std::bad_alloc&) {
    std::fputs("\nIncomplete: no memory left to write the rest.\n", stdout);
    std::fputs("vlnexp: no memory left to write the transcript\n", stderr);
    return false;
  }
}

int Run(int argc, char** argv) {
  std::string library = DefaultLibrary(), type;
  std::vector<std::string> options, lists, scripts, fills;
  // The options that may be given again, each value kept in order.
  const std::map<std::string, std::vector<std::string>*> repeated = {
      {"--set", &options}, {"--list", &lists}, {"--fill", &fills}, {"--script", &scripts}};
  std::vector<Structure> structures;
  TranscriptOptions transcript;
  bool listTypes = false, showVersion = false, libraryGiven = false;
  std::string beside;  // an option other than --lib, which --types and --version take none of
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      std::fputc('\n', stdout);
      std::fputs(kHelp, stdout);
      return Finish(0);
    }
    const Option* option = OptionNamed(arg);
    if (!option && !arg.empty() && arg[0] == '-') {
      std::vector<std::string> names;
      for (const Option& known : kOptions) names.push_back(known.name);
      return Misused("unknown option %s%s", host::Shown(arg).c_str(), host::NearestNote(arg, names).c_str());
    }
    if (option && option->wants && i + 1 >= argc)
      return Misused("%s needs a value: %s %s", arg.c_str(), arg.c_str(), option->wants);
    if (arg != "--lib" && arg != "--types" && arg != "--version" && beside.empty()) beside = arg;
    const auto kept = repeated.find(arg);
    if (arg == "--lib") {
      if (libraryGiven) return Misused("--lib is given twice");
      libraryGiven = true;
      library = argv[++i];
      if (library.empty()) return Misused("--lib was given an empty path");
      std::string found = FindLibrary(library);
      if (found.empty()) {
        std::fprintf(stderr, "vlnexp: no %s in the current directory, nor beside this program or in its lib folder\n",
                     host::Shown(library).c_str());
        return kRefused;
      }
      if (std::error_code unknown; !fs::exists(found, unknown)) {  // a path, taken as given
        std::fprintf(stderr, "vlnexp: there is no file %s\n", host::Shown(library).c_str());
        return kRefused;
      }
      library = found;
    } else if (kept != repeated.end()) {
      kept->second->push_back(argv[++i]);
      // A list's value without its NAME= is most likely the type taken for it.
      std::string name, value;
      if (arg == "--list" && !SplitOption("--list", kept->second->back(), name, value)) return kRefused;
    } else if (arg == "--structure") {
      Structure structure;
      if (!SplitOption("--structure", argv[++i], structure.name, structure.type)) return kRefused;
      if (structure.type.empty()) {
        std::fprintf(stderr, "vlnexp: --structure %s names no type\n", host::Shown(argv[i]).c_str());
        return kRefused;
      }
      if (!StructureNamed(structure.name)) return kRefused;
      for (const Structure& given : structures)
        if (CompareNoCase(given.name.c_str(), structure.name.c_str()) == 0) {
          std::fprintf(stderr, "vlnexp: two structures named %s\n", host::Shown(structure.name).c_str());
          return kRefused;
        }
      structures.push_back(structure);
    } else if (arg == "--types") {
      listTypes = true;
    } else if (arg == "--version") {
      showVersion = true;
    } else if (arg == "--calls") {
      transcript.calls = true;
    } else if (arg == "--residuals") {
      transcript.residuals = true;
    } else if (type.empty()) {
      type = arg;
    } else {
      return Misused("one type at a time (got %s and %s)", host::Shown(type).c_str(), host::Shown(arg).c_str());
    }
  }
  if (listTypes || showVersion) {
    const char* asked = listTypes ? "--types" : "--version";
    if (listTypes && showVersion) return Misused("--types and --version are asked one at a time");
    if (!beside.empty())
      return Misused("%s takes no TYPE and no option but --lib (got %s)", asked, host::Shown(beside).c_str());
    dynamic_library::Handle handle = Load(library);
    if (!handle) return kFailed;
    const int status = listTypes ? ListTypes(handle, library) : PrintVersion(handle, library);
    dynamic_library::Close(handle);
    return Finish(status);
  }
  if (type.empty()) {
    if (argc == 1) {
      std::fputs(kUsage, stderr);
      return kRefused;
    }
    return Misused("no TYPE given (vlnexp --types lists them)");
  }
  if (!GivenOnce("--set", options) || !GivenOnce("--list", lists) || !GivenOnce("--fill", fills)) return kRefused;

  dynamic_library::Handle handle = Load(library);
  if (!handle) return kFailed;
  int status = 0;
  auto factory = FindFactory(handle, library, type, status);
  if (!factory) return status;
  for (Structure& structure : structures)
    if (!(structure.factory = FindFactory(handle, library, structure.type, status))) return status;

  {
    Flowsheet flowsheet;
    HostLinks::UseFactories([handle](const std::string& type) { return FactoryOf(handle, type); });
    // How many references stay unlinked (a structure that could not be
    // defined counts as one).
    int unlinked = 0;
    for (Structure& structure : structures) {
      KZ_ModelType* made = structure.factory();
      if (!made) {
        std::fprintf(stderr, "vlnexp: %sFactory made no instance\n", structure.type.c_str());
        return kFailed;
      }
      if (!dynamic_cast<KZ_StructureType*>(made)) {
        made->Release();
        std::fprintf(stderr, "vlnexp: %s is no structure type\n", structure.type.c_str());
        return kRefused;
      }
      structure.instance = flowsheet.AddStructure(structure.name.c_str(), made);
      unlinked += structure.instance ? flowsheet.Link(structure.instance) : 1;
    }
    KZ_ModelType* instance = flowsheet.Add(type.c_str(), factory());
    if (!instance) {
      std::fprintf(stderr, "vlnexp: %sFactory made no instance\n", type.c_str());
      return kFailed;
    }
    unlinked += flowsheet.Link(instance);  // the flowsheet's globals exist from here on
    for (const Structure& structure : structures)
      if (HidesAMember(instance, type, structure)) status = kRefused;
    if (unlinked > 0) {
      // What could not be linked (memory ran out, reported) leaves nothing to
      // set up, nor the options to be applied to.
      std::fprintf(stderr,
                   "vlnexp: the references of %s or its structures could not all be linked: nothing is set up\n",
                   type.c_str());
      std::fputs("Incomplete: nothing was set up (the messages say why).\n", stdout);
      status = kFailed;
    } else {
      for (const auto& fill : fills)
        if (!FillSlot(flowsheet, instance, handle, fill)) status = kRefused;
      for (const auto& list : lists)
        if (!DefineList(flowsheet, list)) status = kRefused;
      for (bool heldLists : {false, true})
        for (const auto& option : options)
          if (GivesHeldList(structures, option) == heldLists && !ApplyOption(flowsheet, instance, structures, option))
            status = kRefused;
    }
    if (status == 0) {
      const bool setUp = flowsheet.SetUp(instance);
      if (flowsheet.UserValueRefused())
        status = kRefused;
      else if (!setUp)
        status = kFailed;
      if (!WriteTranscript(flowsheet, instance, transcript, setUp)) status = kFailed;
      for (const auto& script : scripts)
        if (!PrintScript(stdout, instance, script)) {
          std::fprintf(stderr, "vlnexp: %s hands over no script %s%s\n", type.c_str(), host::Shown(script).c_str(),
                       ScriptsNote(instance, script).c_str());
          if (status == 0) status = kRefused;
        }
    }
    Journal::Clear();  // nothing reads it now: the objects go without leaving their paths in it
  }
  // Memory that ran out anywhere fails the run, where the host went on too,
  // and an option refused for want of it is no fault of the input.
  if (host::OutOfMemoryCount() > 0) status = kFailed;
  dynamic_library::Close(handle);
  return Finish(status);
}
}  // namespace

// Memory can run out outside the flowsheet's own entry points too: in a
// factory, which hands on its constructor's failure, or in the driver's own
// strings. Either is reported, never an abort.
int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fputs("vlnexp: no memory left\n", stderr);
    return kFailed;
  }
}
