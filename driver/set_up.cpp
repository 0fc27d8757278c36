#include "set_up.h"

#include <cstdio>
#include <new>
#include <vector>

#include "exit_status.h"
#include "flowsheet_options.h"
#include "kz_journal.h"
#include "kz_refs.h"
#include "kz_user_text.h"
#include "transcript.h"
#include "type_list.h"

namespace {

// The exported factory of a type, or null, reported with the exit status
// that fits: the library's fault for a factory that is no function, the
// input's for a type it has none of.
HostLinks::TypeFactory FindFactory(dynamic_library::Handle library, const std::string& file, const std::string& type,
                                   int& status) {
  if (HostLinks::TypeFactory factory = FactoryOf(library, type)) return factory;
  const std::string shown = host::Printable(type);
  if (dynamic_library::Symbol(library, (type + "Factory").c_str())) {
    std::fprintf(stderr, "vlnexp: %sFactory in %s is not a function\n", shown.c_str(), file.c_str());
    status = kFailed;
  } else {
    std::fprintf(stderr, "vlnexp: %s has no type %s (no %sFactory)\n", file.c_str(), shown.c_str(), shown.c_str());
    SuggestTypes(stderr, library, type);
    status = kRefused;
  }
  return nullptr;
}

// The structures the command line gives, made by their factories, defined
// in the flowsheet and linked, added to `structures`; 0, or the exit status
// of a structure that could not be made, reported. `unlinked` counts the
// references that stay unlinked (a structure that could not be defined
// counts as one).
int DefineStructures(Flowsheet& flowsheet, const std::vector<StructureOption>& given,
                     const std::vector<HostLinks::TypeFactory>& factories, std::vector<Structure>& structures,
                     int& unlinked) {
  for (size_t i = 0; i < given.size(); ++i) {
    KZ_ModelType* made = factories[i]();
    if (!made) {
      std::fprintf(stderr, "vlnexp: %sFactory made no instance\n", given[i].type.c_str());
      return kFailed;
    }
    if (!dynamic_cast<KZ_StructureType*>(made)) {
      made->Release();
      std::fprintf(stderr, "vlnexp: %s is no structure type\n", given[i].type.c_str());
      return kRefused;
    }
    KZ_ModelType* defined = flowsheet.AddStructure(given[i].name.c_str(), made);
    structures.push_back({given[i].name, defined});
    unlinked += defined ? flowsheet.Link(defined) : 1;
  }
  return 0;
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
               host::Printable(structure.name).c_str(), type.c_str());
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

// The transcript's only line where nothing was set up.
constexpr char kNothingSetUp[] = "Incomplete: nothing was set up (the messages say why).\n";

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

// Runs the set-up of the instance, whose options were taken, and prints
// its transcript and scripts; the exit status.
int SetUpAndWrite(Flowsheet& flowsheet, KZ_ModelType* instance, const CommandLine& line) {
  const bool setUp = flowsheet.SetUp(instance);
  int status = flowsheet.UserValueRefused() ? kRefused : setUp ? 0 : kFailed;
  if (!WriteTranscript(flowsheet, instance, line.transcript, setUp)) status = kFailed;
  for (const std::string& script : line.scripts)
    if (!PrintScript(stdout, instance, script)) {
      std::fprintf(stderr, "vlnexp: %s hands over no script %s%s\n", line.type.c_str(), host::Printable(script).c_str(),
                   ScriptsNote(instance, script).c_str());
      if (status == 0) status = kRefused;
    }
  return status;
}

// The structures and the instance made in the flowsheet, linked, given the
// options and set up; the exit status.
int SetUpIn(Flowsheet& flowsheet, const CommandLine& line, dynamic_library::Handle library,
            HostLinks::TypeFactory factory, const std::vector<HostLinks::TypeFactory>& structureFactories) {
  std::vector<Structure> structures;
  int unlinked = 0;
  if (const int failed = DefineStructures(flowsheet, line.structures, structureFactories, structures, unlinked))
    return failed;
  KZ_ModelType* instance = flowsheet.Add(line.type.c_str(), factory());
  if (!instance) {
    std::fprintf(stderr, "vlnexp: %sFactory made no instance\n", line.type.c_str());
    return kFailed;
  }
  unlinked += flowsheet.Link(instance);  // the flowsheet's globals exist from here on
  int status = 0;
  for (const Structure& structure : structures)
    if (HidesAMember(instance, line.type, structure)) status = kRefused;
  if (unlinked > 0) {
    // What could not be linked (memory ran out, reported) leaves nothing to
    // set up, nor the options to be applied to.
    std::fprintf(stderr, "vlnexp: the references of %s or its structures could not all be linked: nothing is set up\n",
                 line.type.c_str());
    std::fputs(kNothingSetUp, stdout);
    return kFailed;
  }
  // Options applied part-way, where memory ran out, leave nothing to set up.
  const int options = ApplyOptions(flowsheet, instance, structures, library, line);
  if (options == kFailed) {
    std::fputs(kNothingSetUp, stdout);
    return kFailed;
  }
  if (options != 0) status = options;
  return status == 0 ? SetUpAndWrite(flowsheet, instance, line) : status;
}

}  // namespace

int SetUpAndPrint(const CommandLine& line, dynamic_library::Handle library, const std::string& file) {
  int status = 0;
  const HostLinks::TypeFactory factory = FindFactory(library, file, line.type, status);
  if (!factory) return status;
  std::vector<HostLinks::TypeFactory> structureFactories;
  for (const StructureOption& structure : line.structures) {
    structureFactories.push_back(FindFactory(library, file, structure.type, status));
    if (!structureFactories.back()) return status;
  }
  Flowsheet flowsheet;
  HostLinks::UseFactories([library](const std::string& type) { return FactoryOf(library, type); });
  status = SetUpIn(flowsheet, line, library, factory, structureFactories);
  Journal::Clear();  // nothing reads it now: the objects go without leaving their paths in it
  return status;
}
