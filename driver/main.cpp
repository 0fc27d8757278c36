// vlnexp: loads the model library, creates one type through its factory,
// applies the options, runs the set-up sequence and prints the transcript.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "dynamic_library.h"
#include "kz_diagnostic.h"
#include "kz_flowsheet.h"
#include "kz_refs.h"
#include "transcript.h"
#include "type_list.h"

namespace {
const char kUsage[] =
    "usage: vlnexp [--lib PATH] [--calls] [--residuals] [--script NAME ...] [--structure NAME=TYPE ...]\n"
    "              [--list NAME=A,B ...] TYPE [--fill SLOT=TYPE ...] [--set NAME=VALUE ...]\n"
    "       vlnexp [--lib PATH] --types\n"
    "\n"
    "Loads the model library (default: Tavrelo240_1 beside this program or in its\n"
    "lib folder; a PATH without a folder is looked for in the current directory,\n"
    "then beside this program and in its lib folder), creates TYPE through its\n"
    "exported TYPEFactory, applies the options, runs SetDims, ExecuteAssignments,\n"
    "SetUpEquations and JacPattern, and prints four sections:\n"
    "  Members      every registration: path, description, direction, port type\n"
    "  Assignments  ordinal, target path, value kind, value (overruled ones marked);\n"
    "               also those to the flowsheet's globals, by their names (not\n"
    "               those the models PARENT made for the instance make)\n"
    "  Equations    one per line in written form: \"name\", block k: tokens\n"
    "               (blocks counted from the instance's first block; WHEN N: and\n"
    "               OTHERWISE show run-time conditions, their branches indented)\n"
    "  Passes       per model with equations: its equation and non-zero counts and\n"
    "               whether the counting and the expression pass agree (what\n"
    "               differs, when they do not)\n"
    "\n"
    "--calls adds to each procedure-call line the declaration's mode, the call id,\n"
    "the flag and the registered arguments in order: inputs, ->, outputs; constants\n"
    "by value.\n"
    "--residuals adds to each equation its residual at the current values (those\n"
    "given with --set, else the defaults and assignments), [residual R], and to\n"
    "each run-time condition whether it holds; procedure equations have none.\n"
    "--script NAME prints the script NAME that the instance hands over, with its\n"
    "length in characters (Initialize, Reconcile); a name it has none of fails.\n"
    "\n"
    "Options, each --set NAME=VALUE naming a member path of the instance:\n"
    "  --set IN_WS.CONNECTED=true         a parameter or connection flag\n"
    "  --set W=12.5  --set W.SPEC=4       a variable's value or attribute\n"
    "  --set ComponentList=WATER,ETHANOL  the component list (everything held too)\n"
    "  --set ComponentList.PSD=1,2,3      a component-list option, as a set\n"
    "  --set IN_F.ComponentList=A,B       the component list of a port (or model)\n"
    "                                     the instance holds, given after its own\n"
    "  --set GLOBALPROPMODE=Local         a flowsheet global the type uses\n"
    "  --set PARENT.T=300                 an object that an external of a type\n"
    "                                     standing alone is linked to (the host's\n"
    "                                     holder PARENT makes one per external)\n"
    "  --set PARENT.DRVFORCE(1).CBASIS=Molarity\n"
    "                                     a model that PARENT made through its\n"
    "                                     type's factory for an external over a\n"
    "                                     model type, or over an array of one; it\n"
    "                                     takes the instance's component list, and\n"
    "                                     it is dimensioned and assigned with the\n"
    "                                     instance (its externals link to PARENT)\n"
    "\n"
    "--structure NAME=TYPE creates a flowsheet-wide global structure through TYPE's\n"
    "factory under NAME (which may hold dots); it is set up before the instance.\n"
    "An option whose NAME begins with a structure's NAME and a dot sets that\n"
    "structure instead of the instance:\n"
    "  --structure Chemistry.E1=CHEMISTRY --set Chemistry.E1.ComponentList=A,S\n"
    "  --set Chemistry.E1.NRXN=1,2  --set \"Chemistry.E1.STOIC(2, S)=-1\"\n"
    "A value for an element that SetDims has yet to make (STOIC(2, S) before NRXN\n"
    "and the component list bind STOIC) is given once it exists, before the\n"
    "assignments; the set-up fails when it never does.\n"
    "\n"
    "--fill SLOT=TYPE puts a new TYPE, made through its factory, in the\n"
    "replaceable member SLOT of the instance (--fill IRXNMODEL=ZOVRXNMODEL), or,\n"
    "when SLOT holds an array, an array of TYPE over the same integers\n"
    "(--fill IRXNCFGMODEL=ZOVRXNCFGMODEL); TYPE must derive from the slot's type.\n"
    "Slots left unfilled hold their defaults. --set paths reach into what it put in.\n"
    "\n"
    "A VALUE of --set or --list written @FILE is read from FILE (its last line\n"
    "end left out): --set ComponentList=@components.txt.\n"
    "\n"
    "--list NAME=A,B defines a component list of the flowsheet under NAME: a\n"
    "component-list member that an assignment gives the text NAME takes its\n"
    "components (--list Polymer=P, --list NC1=COAL).\n"
    "\n"
    "--types lists the types the library exports a factory for, by kind.\n"
    "\n"
    "Exit status: 0 when the set-up ran; 1 when the library, the type or its\n"
    "set-up failed, or the output could not be written; 2 for a usage error or an\n"
    "option the instance refuses.\n";

namespace fs = std::filesystem;

fs::path ProgramDirectory(const char* program) {
  fs::path directory = fs::path(program).parent_path();
  return directory.empty() ? fs::path(".") : directory;
}

// The model library beside this program (as a DLL is) or in its lib folder
// (as a shared object is).
std::string DefaultLibrary(const char* program) {
  const fs::path directory = ProgramDirectory(program);
  const fs::path found = dynamic_library::Find({directory, directory / ".." / "lib"}, "Tavrelo240_1");
  return (found.empty() ? directory / ".." / "lib" / dynamic_library::FileName("Tavrelo240_1") : found).string();
}

// A library named without a folder is looked for in the current directory,
// then beside this program and in its lib folder; a path is taken as given.
std::string FindLibrary(const std::string& name, const char* program) {
  if (fs::path(name).has_parent_path()) return name;
  const fs::path directory = ProgramDirectory(program);
  for (const fs::path& candidate : {fs::path(".") / name, directory / name, directory / ".." / "lib" / name}) {
    std::error_code error;
    if (fs::exists(candidate, error)) return candidate.string();
  }
  return {};
}

// The exit status, made non-zero when standard output could not be written.
int Finish(int status) {
  if (std::fflush(stdout) != 0 || std::ferror(stdout) || std::fclose(stdout) != 0) {
    std::fputs("vlnexp: the output could not be written\n", stderr);
    return status == 0 ? 1 : status;
  }
  return status;
}

// A global structure given with --structure.
struct Structure {
  std::string name, type;
  HostLinks::TypeFactory factory = nullptr;
  KZ_ModelType* instance = nullptr;
};

// Splits NAME=VALUE at the first '='; false, reported, when NAME is empty or
// there is no '='.
bool SplitOption(const char* what, const std::string& option, std::string& name, std::string& value) {
  size_t equals = option.find('=');
  if (equals == std::string::npos || equals == 0) {
    std::fprintf(stderr, "vlnexp: %s wants NAME=VALUE, not \"%s\"\n", what, option.c_str());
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

// The exported factory of a type, or null, reported.
HostLinks::TypeFactory FindFactory(dynamic_library::Handle handle, const std::string& library,
                                   const std::string& type) {
  if (HostLinks::TypeFactory factory = FactoryOf(handle, type)) return factory;
  if (dynamic_library::Symbol(handle, (type + "Factory").c_str()))
    std::fprintf(stderr, "vlnexp: %sFactory in %s is not a function\n", type.c_str(), library.c_str());
  else {
    std::fprintf(stderr, "vlnexp: %s has no type %s (no %sFactory)\n", library.c_str(), type.c_str(), type.c_str());
    SuggestTypes(stderr, handle, type);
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

// "IN_F.ComponentList": the path of a model the instance holds, else empty.
std::string HolderOfList(const std::string& name) {
  const std::string suffix = "." + kList;
  if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) return {};
  return name.substr(0, name.size() - suffix.size());
}

// The model the instance holds at `path` (a port, or a sub-model made before
// the set-up), or null, reported.
KZ_ModelType* HeldModel(KZ_ModelType* instance, const std::string& path) {
  for (KZ_ModelType* model : Flowsheet::Tree(instance))
    if (model != instance && CompareNoCase(model->PathFrom(instance).c_str(), path.c_str()) == 0) return model;
  std::fprintf(stderr, "vlnexp: %s is no port or model that holds a component list\n", path.c_str());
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

// A value "@FILE" is the content of FILE, without its last line end, so that
// a value longer than one argument may take (a long component list) can be
// given; false, reported, when FILE cannot be read.
bool ReadValue(std::string& value) {
  if (value.empty() || value[0] != '@') return true;
  const std::string path = value.substr(1);
  std::FILE* file = std::fopen(path.c_str(), "rb");
  std::string content;
  char buffer[65536];
  for (size_t n; file && (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) content.append(buffer, n);
  const bool read = file && !std::ferror(file);
  if (file) std::fclose(file);
  if (!read) {
    std::fprintf(stderr, "vlnexp: the value file %s cannot be read\n", path.c_str());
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
  if (name == kList)
    return Flowsheet::ListItems(value, "the component list", items) && flowsheet.SetComponents(instance, items);
  if (name.rfind(kList + ".", 0) == 0) {
    if (!Flowsheet::ListItems(value, "the option value", items)) return false;
    std::string literal;
    for (const auto& item : items) literal += item + "\"";
    return flowsheet.SetComponentOption(instance, name.substr(kList.size() + 1), KZ_StrSetValue(literal.c_str()));
  }
  return flowsheet.SetValue(instance, name, value);
}
// --fill SLOT=TYPE.
bool FillSlot(Flowsheet& flowsheet, KZ_ModelType* instance, const std::string& option) {
  std::string slot, type;
  return SplitOption("--fill", option, slot, type) && flowsheet.FillSlot(instance, slot, type);
}
// --list NAME=A,B.
bool DefineList(Flowsheet& flowsheet, const std::string& option) {
  std::string name, value;
  std::vector<std::string> items;
  return SplitOption("--list", option, name, value) && ReadValue(value) &&
         Flowsheet::ListItems(value, "the component list", items) && flowsheet.DefineComponentList(name, items);
}
// A structure's name is a path: names between dots, none empty, none with a
// blank, a control character, a quote, a parenthesis, a comma or an '='.
bool StructureNamed(const std::string& name) {
  bool valid = true, partEmpty = true;
  for (const unsigned char c : name) {
    if (c == '.') {
      valid = valid && !partEmpty;
      partEmpty = true;
    } else {
      valid = valid && c > ' ' && c != 0x7f && !std::strchr("\"(),=", c);
      partEmpty = false;
    }
  }
  if (valid && !partEmpty) return true;
  std::fprintf(stderr, "vlnexp: --structure name \"%s\" is not a path of names between dots\n", name.c_str());
  return false;
}

// Each replaceable member is filled once; false, reported, when `fills`
// name one twice.
bool FilledOnce(const std::vector<std::string>& fills) {
  for (size_t i = 0; i < fills.size(); ++i)
    for (size_t j = 0; j < i; ++j) {
      const std::string slot = fills[i].substr(0, fills[i].find('=')), earlier = fills[j].substr(0, fills[j].find('='));
      if (CompareNoCase(slot.c_str(), earlier.c_str()) == 0) {
        std::fprintf(stderr, "vlnexp: --fill %s is given twice\n", slot.c_str());
        return false;
      }
    }
  return true;
}

// The transcript; false, reported, when memory runs out while it is made.
bool WriteTranscript(const Flowsheet& flowsheet, KZ_ModelType* instance, const TranscriptOptions& options) {
  try {
    PrintTranscript(stdout, flowsheet, instance, options);
    return true;
  } catch (const std::bad_alloc&) {
    std::fputs("\nvlnexp: no memory left to write the transcript\n", stderr);
    return false;
  }
}

int Run(int argc, char** argv) {
  std::string library = DefaultLibrary(argv[0]), type;
  std::vector<std::string> options, lists, scripts, fills;
  // The options that may be given again, each value kept in order.
  const std::map<std::string, std::vector<std::string>*> repeated = {
      {"--set", &options}, {"--list", &lists}, {"--fill", &fills}, {"--script", &scripts}};
  std::vector<Structure> structures;
  TranscriptOptions transcript;
  bool listTypes = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return Finish(0);
    }
    const auto kept = repeated.find(arg);
    if ((arg == "--lib" || arg == "--structure" || kept != repeated.end()) && i + 1 >= argc) {
      std::fprintf(stderr, "vlnexp: %s needs a value\n%s", arg.c_str(), kUsage);
      return 2;
    }
    if (arg == "--lib") {
      library = argv[++i];
      if (library.empty()) {
        std::fputs("vlnexp: --lib was given an empty path\n", stderr);
        return 2;
      }
      std::string found = FindLibrary(library, argv[0]);
      if (found.empty()) {
        std::fprintf(stderr, "vlnexp: no %s in the current directory, nor beside this program or in its lib folder\n",
                     library.c_str());
        return 1;
      }
      library = found;
    } else if (kept != repeated.end()) {
      kept->second->push_back(argv[++i]);
      // A list's value without its NAME= is most likely the type taken for it.
      std::string name, value;
      if (arg == "--list" && !SplitOption("--list", kept->second->back(), name, value)) return 2;
    } else if (arg == "--structure") {
      Structure structure;
      if (!SplitOption("--structure", argv[++i], structure.name, structure.type) || structure.type.empty()) {
        if (!structure.name.empty()) std::fprintf(stderr, "vlnexp: --structure %s names no type\n", argv[i]);
        return 2;
      }
      if (!StructureNamed(structure.name)) return 2;
      for (const Structure& given : structures)
        if (CompareNoCase(given.name.c_str(), structure.name.c_str()) == 0) {
          std::fprintf(stderr, "vlnexp: two structures named %s\n", structure.name.c_str());
          return 2;
        }
      structures.push_back(structure);
    } else if (arg == "--types") {
      listTypes = true;
    } else if (arg == "--calls") {
      transcript.calls = true;
    } else if (arg == "--residuals") {
      transcript.residuals = true;
    } else if (!arg.empty() && arg[0] == '-') {
      std::fprintf(stderr, "vlnexp: unknown option %s\n%s", arg.c_str(), kUsage);
      return 2;
    } else if (type.empty()) {
      type = arg;
    } else {
      std::fprintf(stderr, "vlnexp: one type at a time (got %s and %s)\n", type.c_str(), arg.c_str());
      return 2;
    }
  }
  if (listTypes) return Finish(ListTypes(library));
  if (type.empty()) {
    if (argc > 1) std::fputs("vlnexp: no TYPE given (vlnexp --types lists them)\n", stderr);
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (!FilledOnce(fills)) return 2;

  dynamic_library::Handle handle = dynamic_library::Open(library);
  if (!handle) {
    std::fprintf(stderr, "vlnexp: cannot load %s: %s\n", library.c_str(), dynamic_library::LastError().c_str());
    return 1;
  }
  auto factory = FindFactory(handle, library, type);
  if (!factory) return 1;
  for (Structure& structure : structures)
    if (!(structure.factory = FindFactory(handle, library, structure.type))) return 1;

  int status = 0;
  {
    Flowsheet flowsheet;
    HostLinks::UseFactories([handle](const std::string& type) { return FactoryOf(handle, type); });
    for (Structure& structure : structures) {
      KZ_ModelType* made = structure.factory();
      if (!made) {
        std::fprintf(stderr, "vlnexp: %sFactory made no instance\n", structure.type.c_str());
        return 1;
      }
      if (!dynamic_cast<KZ_StructureType*>(made)) {
        made->Release();
        std::fprintf(stderr, "vlnexp: %s is no structure type\n", structure.type.c_str());
        return 2;
      }
      structure.instance = flowsheet.AddStructure(structure.name.c_str(), made);
      flowsheet.Link(structure.instance);
    }
    KZ_ModelType* instance = flowsheet.Add(type.c_str(), factory());
    if (!instance) {
      std::fprintf(stderr, "vlnexp: %sFactory made no instance\n", type.c_str());
      return 1;
    }
    flowsheet.Link(instance);  // the flowsheet's globals exist from here on
    for (const auto& fill : fills)
      if (!FillSlot(flowsheet, instance, fill)) status = 2;
    for (const auto& list : lists)
      if (!DefineList(flowsheet, list)) status = 2;
    for (bool heldLists : {false, true})
      for (const auto& option : options)
        if (GivesHeldList(structures, option) == heldLists && !ApplyOption(flowsheet, instance, structures, option))
          status = 2;
    if (status == 0) {
      const bool setUp = flowsheet.SetUp(instance);
      if (flowsheet.UserValueRefused())
        status = 2;
      else if (!setUp)
        status = 1;
      if (!WriteTranscript(flowsheet, instance, transcript)) status = 1;
      for (const auto& script : scripts)
        if (!PrintScript(stdout, instance, script)) {
          std::fprintf(stderr, "vlnexp: %s hands over no script %s\n", type.c_str(), script.c_str());
          status = 1;
        }
    }
  }
  // Memory that ran out anywhere fails the run, where the host went on too,
  // and an option refused for want of it is no fault of the input.
  if (host::OutOfMemoryCount() > 0) status = 1;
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
    return 1;
  }
}
