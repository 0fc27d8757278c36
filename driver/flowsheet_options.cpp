#include "flowsheet_options.h"

#include <cstdio>
#include <new>

#include "exit_status.h"
#include "kz_diagnostic.h"
#include "kz_user_text.h"
#include "option_names.h"
#include "type_list.h"
#include "value_file.h"

namespace {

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

// "ComponentList.SEGMENTS": the option's name, else empty.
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
  std::fprintf(stderr, "vlnexp: %s is no port or model that holds a component list\n", host::Printable(path).c_str());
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

// The items of a list (Flowsheet::ListItems); a list refused that holds a
// line end, as a value file of one name a line does, is told what
// separates them.
bool ItemsOf(const std::string& value, const char* what, std::vector<std::string>& items) {
  if (Flowsheet::ListItems(value, what, items)) return true;
  if (value.find('\n') != std::string::npos)
    std::fputs("vlnexp: the names of a list are separated by commas, not by line ends\n", stderr);
  return false;
}

// --set NAME=VALUE: a component list, a component-list option or a member's
// value, of the instance or of a structure NAME begins with.
bool ApplyOption(Flowsheet& flowsheet, KZ_ModelType* instance, const std::vector<Structure>& structures,
                 const std::string& option) {
  std::string name, value;
  if (!SplitOption("--set", option, name, value) || !ReadValue(value)) return false;
  instance = TargetOf(instance, structures, name);
  std::vector<std::string> items;
  if (const std::string holder = HolderOfList(name); !holder.empty()) {
    KZ_ModelType* held = HeldModel(instance, holder);
    return held && ItemsOf(value, "the component list", items) && flowsheet.SetComponents(held, items);
  }
  if (CompareNoCase(name.c_str(), kList.c_str()) == 0)
    return ItemsOf(value, "the component list", items) && flowsheet.SetComponents(instance, items);
  if (const std::string listOption = ListOption(name); !listOption.empty()) {
    if (!ItemsOf(value, "the option value", items)) return false;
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
    std::fprintf(stderr, "vlnexp: --fill %s: the library has no type %s\n", host::Printable(slot).c_str(),
                 host::Printable(type).c_str());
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
         ItemsOf(value, "the component list", items) && flowsheet.DefineComponentList(name, items);
}

}  // namespace

int ApplyOptions(Flowsheet& flowsheet, KZ_ModelType* instance, const std::vector<Structure>& structures,
                 dynamic_library::Handle library, const CommandLine& line) {
  // Once memory has run out, in the host or in the driver's own texts, the
  // options after it, which would each fail alike and say so, are not applied.
  const int outOfMemory = host::OutOfMemoryCount();
  bool taken = true;
  const auto goOn = [&](bool applied) {
    taken = applied && taken;
    return host::OutOfMemoryCount() == outOfMemory;
  };
  try {
    // The component-list options the library's types read, where it says which.
    if (void* read = dynamic_library::Symbol(library, kComponentListOptionsExport);
        read && dynamic_library::IsFunction(read))
      flowsheet.ReadOptions(reinterpret_cast<ComponentListOptionsExport*>(read)());
    for (const std::string& fill : line.fills)
      if (!goOn(FillSlot(flowsheet, instance, library, fill))) return kFailed;
    for (const std::string& list : line.lists)
      if (!goOn(DefineList(flowsheet, list))) return kFailed;
    for (bool heldLists : {false, true})
      for (const std::string& option : line.values)
        if (GivesHeldList(structures, option) == heldLists &&
            !goOn(ApplyOption(flowsheet, instance, structures, option)))
          return kFailed;
  } catch (const std::bad_alloc&) {
    host::OutOfMemory("no memory left applying the options: it fails");
    return kFailed;
  }
  return taken ? 0 : kRefused;
}
