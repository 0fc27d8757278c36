// The user's input to a flowsheet: member values by path, kept until their
// members are made, component lists and component-list options. Everything
// is checked before it is applied.
#include <algorithm>

#include "kz_array.h"
#include "kz_diagnostic.h"
#include "kz_flowsheet.h"
#include "kz_refs.h"
#include "kz_set.h"
#include "kz_user_text.h"
#include "member_paths.h"
#include "out_of_memory.h"
#include "user_names.h"
#include "user_numbers.h"

using namespace user_input;

namespace {

// An internal index set, KZ_<ARRAY>_SET<k>: the type computes it from its
// options in every round, so it is no user value.
bool ComputedIndexSet(const KZ_VarParamProp& member) {
  if (!dynamic_cast<const KZ_Set*>(&member)) return false;
  const std::string name = member.Name();
  const size_t digits = name.find_last_not_of("0123456789") + 1;
  return name.rfind("KZ_", 0) == 0 && digits < name.size() && digits >= 8 && name.compare(digits - 4, 4, "_SET") == 0;
}

// Whether the member `steps` name from `instance` lies in `within`'s tree,
// or is the flowsheet's global that a reference of that tree names: a
// value given through an element's reference to a global is the element's
// to take as it is made, as its own members' are.
bool HeldWithin(const KZ_Containable& member, const KZ_Containable& within, KZ_ModelType* instance,
                const std::vector<std::string>& steps) {
  if (Flowsheet::InTree(&member, &within)) return true;
  KZ_Containable* holder = Resolve(instance, {steps.begin(), steps.end() - 1});
  const KZ_Containable* reference = holder ? holder->FindPath(steps.back()) : nullptr;
  return reference && reference->Kind() == KZ_Containable::HostKind::kGlobal && Flowsheet::InTree(reference, &within);
}

// What comes before a member path of `instance` as the user wrote it: the
// name of a global structure and a dot; nothing for the instance set up.
std::string Before(const KZ_ModelType& instance) {
  std::string name = instance.PathFrom(nullptr);
  if (!name.empty()) name += ".";
  return name;
}

// Why the element a path of `instance` (named `named`) names is not there,
// where its array has no element at the index: the array holds none, and
// the instance that holds it, or one that holds that instance, stopped over
// a set it refused, as the library told, whether the array was left unbound
// or bound over index sets the stop gave no element; where the host heard
// no such word, the array was never bound, or its sets do not hold the
// index, as they do not where the array holds elements. The instance that
// stopped is named by the path as the user wrote it.
std::string NoElementBecause(KZ_ModelType& instance, const std::string& named, const std::vector<std::string>& steps,
                             const Stop& stop) {
  const auto* array = dynamic_cast<const KZ_Matrix*>(stop.at);
  const char* notHeld = "its sets, once bound, do not hold that index";
  if (!array || array->ElementCount() > 0) return notHeld;
  for (const KZ_Containable* at = array->Owner(); at; at = at->Owner()) {
    if (!host::StoppedOverASet(*at)) continue;
    std::string stopped = at == &instance ? named : host::Printable(at->PathFrom(nullptr));
    for (size_t step = stop.step - 1; step > 0; --step)
      if (Resolve(&instance, {steps.begin(), steps.begin() + step}) == at) {
        stopped = host::Printable(Before(instance) + JoinedSteps(steps, step));
        break;
      }
    return stopped + " stopped over a refused set and built no element of " + host::Printable(steps[stop.step - 1]);
  }
  if (array->Dimensions() > 0) return notHeld;
  return host::Printable(steps[stop.step - 1]) + " was never bound over its sets";
}

// The valid list of a text: its type gives it, so it is no user value.
bool ValidListOfText(const KZ_VarParamProp& member) {
  return dynamic_cast<const KZ_Attribute*>(&member) && dynamic_cast<KZ_STRINGPARAMETER*>(member.Owner()) &&
         CompareNoCase(member.Name(), "VALID") == 0;
}

// Reports a value the member cannot take, with why (`fault`, as the message
// ends) where a reader can tell; false.
bool Untaken(const std::string& value, const std::string& path, const std::string& fault) {
  host::Diagnose("\"%s\" is not a value %s can take%s", host::Printable(value).c_str(), host::Printable(path).c_str(),
                 fault.c_str());
  return false;
}

// Gives a member that takes a real the user's value, or reports why not.
bool AssignReal(KZ_VarParamProp& member, const std::string& path, const std::string& value) {
  double real = 0.0;
  if (!ParseReal(value, real)) return Untaken(value, path, RealFault(value));
  member.AssignUser(YWValue(real));
  return true;
}

std::string Literal(const std::vector<std::string>& items) {
  std::string literal;
  for (const auto& item : items) literal += item + "\"";
  return literal;
}

// The set of the names given, each once, case ignored, as a set literal of
// them reads; made from the names themselves.
struct NamesSet : KZ_SetValue {
  explicit NamesSet(const std::vector<std::string>& names) : KZ_SetValue(kTextSet) { AddTexts(names); }
};

}  // namespace

bool Flowsheet::ListItems(const std::string& value, const char* what, std::vector<std::string>& items) {
  return OutOfMemoryFails("reading a list", false, [&] {
    items.clear();
    if (value.empty()) return true;
    for (size_t start = 0; start <= value.size();) {
      size_t comma = std::min(value.find(',', start), value.size());
      items.push_back(value.substr(start, comma - start));
      start = comma + 1;
    }
    for (const auto& item : items)
      if (const std::string fault = NameFault(item); !fault.empty()) {
        const std::string which = item == value || item.empty() ? "" : ": \"" + host::Printable(item) + "\"";
        host::Diagnose("%s \"%s\" has a name that %s%s", what, host::Printable(value).c_str(), fault.c_str(),
                       which.c_str());
        return false;
      }
    return true;
  });
}

bool Flowsheet::SetValue(KZ_ModelType* instance, const std::string& path, const std::string& value) {
  return OutOfMemoryFails("setting a value", false, [&] {
    const std::string written = Before(*instance) + path;
    if (host::HoldsHiddenCharacter(path)) {
      host::Diagnose("\"%s\" is not a member path: it holds %s", host::Printable(written).c_str(),
                     host::kHiddenCharacters);
      return false;
    }
    std::vector<std::string> steps = PathSteps(path);
    if (steps.empty()) {
      host::Diagnose("\"%s\" is not a member path: a part of it is empty", host::Printable(written).c_str());
      return false;
    }
    bool awaitsElement = false;
    Stop stop;
    KZ_Containable* member = Resolve(instance, steps, &awaitsElement, &stop);
    // A newer value for the same path replaces one kept for it.
    const auto held = keptAt_.try_emplace(instance, keysRead_).first;
    KeptPaths& paths = held->second;
    const auto [at, added] = paths.at.try_emplace(PathKey(path), kept_.size());
    if (!added) kept_[at->second].path.clear();  // forgotten by the next ApplyKept
    if (!member && awaitsElement) {
      if (added)
        kept_.Add({instance, path, value});
      else
        kept_[at->second] = {instance, path, value};
      if (WithinAnElement(steps)) paths.withinElements.try_emplace(at->first, at->second);
      NoteKeptArrays(steps);
      return true;
    }
    if (added) paths.at.erase(at);
    if (paths.at.empty()) keptAt_.erase(held);
    KZ_VarParamProp* prop = Settable(member);
    if (!prop) {
      if (dynamic_cast<KZ_VirtualBase*>(member))
        host::Diagnose("%s is a replaceable member: it is filled with an object of a type, not given a value",
                       host::Printable(written).c_str());
      else if (member)
        host::Diagnose("%s takes no value: give one to a variable, parameter, set or attribute",
                       host::Printable(written).c_str());
      else
        host::Diagnose("no member \"%s\" to set%s", host::Printable(written).c_str(),
                       NearestMembers(steps, stop, Before(*instance)).c_str());
      return false;
    }
    return Apply(*prop, written, value);
  });
}

bool Flowsheet::FillSlot(KZ_ModelType* instance, const std::string& path, const std::string& type) {
  return OutOfMemoryFails("filling a replaceable member", false, [&] {
    const std::vector<std::string> steps = PathSteps(path);
    auto* slot = steps.empty() ? nullptr : dynamic_cast<KZ_VirtualBase*>(Resolve(instance, steps));
    if (!slot) {
      std::vector<std::string> slots;
      CollectSlots(*instance, instance, slots);
      host::Diagnose("%s is no replaceable member%s", host::Printable(path).c_str(),
                     host::NearestNote(path, slots).c_str());
      return false;
    }
    return HostLinks::FillVirtualWith(*slot, type);
  });
}

bool Flowsheet::WithinAnElement(const std::vector<std::string>& steps) {
  return std::any_of(steps.begin(), steps.end() - 1, [](const std::string& step) { return step[0] == '('; });
}

void Flowsheet::NoteKeptArrays(const std::vector<std::string>& steps) {
  for (size_t i = 1; i < steps.size(); ++i)
    if (steps[i][0] == '(') keptArrays_.insert(NameKey(steps[i - 1]));
  lastArrayAsked_.reset();
}

bool Flowsheet::KeepsValuesForElementsOf(const KZ_Containable& array) {
  if (!lastArrayAsked_ || lastArrayAsked_->first != array.Name())
    lastArrayAsked_.emplace(array.Name(), keptArrays_.contains(NameKey(array.Name())));
  return lastArrayAsked_->second;
}

void Flowsheet::ForgetGivenKept() {
  kept_.DropForgotten();
  keptAt_.clear();
  keptArrays_.clear();
  lastArrayAsked_.reset();
  for (size_t i = 0; i < kept_.size(); ++i) {
    const Kept& kept = kept_[i];
    KeptPaths& paths = keptAt_.try_emplace(kept.instance, keysRead_).first->second;
    const auto at = paths.at.try_emplace(PathKey(kept.path), i).first;
    const std::vector<std::string> steps = PathSteps(kept.path);
    if (WithinAnElement(steps)) paths.withinElements.try_emplace(at->first, i);
    NoteKeptArrays(steps);
  }
}

void Flowsheet::ApplyKept(KZ_ModelType* root, bool last) {
  keptOfElementsMade_.clear();
  bool forgotten = false;
  for (size_t i = 0; i < kept_.size(); ++i) {
    Kept& kept = kept_[i];
    if (kept.path.empty()) forgotten = true;
    if (kept.path.empty() || !InTree(kept.instance, root) || (!last && kept.Given())) continue;
    forgotten = GiveKept(kept, last, nullptr) || forgotten;
  }
  if (forgotten) ForgetGivenKept();
}

void Flowsheet::ApplyKeptOfElementsMade(const KZ_ModelType* root) {
  std::vector<size_t> made;
  made.swap(keptOfElementsMade_);
  // In the order the values were given, as a walk over all of them gives them.
  std::sort(made.begin(), made.end());
  made.erase(std::unique(made.begin(), made.end()), made.end());
  for (const size_t at : made) {
    Kept& kept = kept_[at];
    if (kept.path.empty() || !InTree(kept.instance, root) || kept.Given()) continue;
    GiveKept(kept, false, nullptr);
    NoteGivenLate(kept);
  }
}

void Flowsheet::NoteGivenLate(const Kept& kept) {
  // A value refused gives the element nothing for a further round to read.
  if (!kept.Given()) return;
  const auto* taken = dynamic_cast<const KZ_VarParamProp*>(kept.givenTo);
  if (taken && taken->IsUserGiven() && givenLate_.emplace(kept.instance, PathKey(kept.path)).second)
    givenLateAnew_ = true;
}

void Flowsheet::ElementMade(const KZ_ModelType* root, const KZ_Containable& element) {
  if (kept_.size() == 0) return;
  const KZ_Containable* array = element.Owner();
  if (!array || !KeepsValuesForElementsOf(*array) || !InTree(&element, root)) return;
  // Its owners up to the root: only an instance that values are kept for has
  // keys to look for, the element's own and those of the members it holds.
  for (const KZ_Containable* owner = element.Owner(); owner; owner = owner == root ? nullptr : owner->Owner()) {
    const auto paths = keptAt_.find(owner);
    if (paths == keptAt_.end()) continue;
    const std::string key = PathKeyFrom(owner, element);
    if (const auto own = paths->second.at.find(key); own != paths->second.at.end())
      keptOfElementsMade_.push_back(own->second);
    auto& within = paths->second.withinElements;
    for (auto at = within.lower_bound(key); at != within.end() && at->first.starts_with(key); ++at) {
      if (at->first.size() == key.size() || at->first[key.size()] != '.') continue;
      Kept& kept = kept_[at->second];
      if (kept.path.empty() || kept.Given()) continue;
      GiveKept(kept, false, &element);
      if (runsBegan_) NoteGivenLate(kept);
    }
  }
}

bool Flowsheet::GiveKept(Kept& kept, bool last, const KZ_Containable* within) {
  const std::vector<std::string> steps = PathSteps(kept.path);
  bool awaitsElement = false;
  Stop stop;
  KZ_Containable* member = Resolve(kept.instance, steps, &awaitsElement, &stop);
  if (within && (!member || member == within || !HeldWithin(*member, *within, kept.instance, steps))) return false;
  KZ_VarParamProp* prop = Settable(member);
  // An element the last assignments made takes the value now, over what
  // they gave it.
  if (prop && !kept.Given()) {
    if (!Apply(*prop, Before(*kept.instance) + kept.path, kept.value)) userValueRefused_ = true;
    kept.givenTo = prop;
    kept.serial = prop->Serial();
  }
  if (!last) return false;
  const std::string written = Before(*kept.instance) + kept.path;
  if (member && !prop)
    host::Diagnose("%s takes no value: give one to a variable, parameter, set or attribute",
                   host::Printable(written).c_str());
  else if (!member && awaitsElement)
    host::Diagnose("no element \"%s\" to set: %s", host::Printable(written).c_str(),
                   NoElementBecause(*kept.instance, Named(kept.instance), steps, stop).c_str());
  else if (!member)
    host::Diagnose("no member \"%s\" to set%s", host::Printable(written).c_str(),
                   NearestMembers(steps, stop, Before(*kept.instance)).c_str());
  if (!prop) userValueRefused_ = true;
  kept.path.clear();  // given now, or reported: from here on it is the element's own
  return true;
}

bool Flowsheet::Apply(KZ_VarParamProp& member, const std::string& path, const std::string& value) {
  if (ComputedIndexSet(member)) {
    host::Diagnose("%s is an index set that the type computes from its options: it takes no value",
                   host::Printable(path).c_str());
    return false;
  }
  if (ValidListOfText(member)) {
    host::Diagnose("%s is the valid list the text's type gives it: it takes no value", host::Printable(path).c_str());
    return false;
  }
  KZ_VarParamProp* prop = &member;
  const YWValue& current = prop->Value();
  int whole = 0;
  bool logical = false;
  if (current.IsSet()) {
    std::vector<std::string> items;
    if (!ListItems(value, "the set value", items)) return false;
    if (current.ValueType() == YWValue::kIntegerSet) {
      for (const auto& item : items)
        if (!ParseWhole(item, whole)) {
          host::Diagnose("\"%s\" is not an integer, as the elements of %s are", host::Printable(item).c_str(),
                         host::Printable(path).c_str());
          return false;
        }
      prop->AssignUser(KZ_IntSetValue(Literal(items).c_str()));
    } else {
      prop->AssignUser(NamesSet(items));
    }
    return true;
  }
  switch (current.ValueType()) {
    case YWValue::kLogical:
      if (!ParseLogical(value, logical)) return Untaken(value, path, ": a logical is true, false, 1 or 0");
      prop->AssignUser(YWValue(logical));
      return true;
    case YWValue::kText:
      if (!ValidText(*prop, value.c_str(), path)) return false;
      prop->AssignUser(YWValue(value.c_str()));
      textsGiven_[prop] = {prop->Serial(), value};
      return true;
    case YWValue::kSpec:
      if (!ParseSpecification(value, whole)) {
        host::Diagnose("\"%s\" is not a specification (1, 2, 4 or 8) for %s", host::Printable(value).c_str(),
                       host::Printable(path).c_str());
        return false;
      }
      prop->AssignUser(YWValue(KZ_SpecType(whole)));
      return true;
    case YWValue::kInteger:
      if (ParseWhole(value, whole)) {
        prop->AssignUser(YWValue(whole));
        return true;
      }
      if (HoldsWholeNumbers(*prop)) {
        const std::string fault = RealFault(value);
        return Untaken(value, path, fault.empty() ? ": it is no whole number within -2147483648..2147483647" : fault);
      }
      return AssignReal(*prop, path, value);
    default:
      return AssignReal(*prop, path, value);
  }
}

bool Flowsheet::SetComponents(KZ_ModelType* instance, const std::vector<std::string>& names) {
  return OutOfMemoryFails("giving a component list", false, [&] {
    if (!ComponentNames(names) || !NamedOnce(names)) return false;
    const NamesSet components(names);
    for (KZ_ModelType* model : Tree(instance))
      if (KZ_COMPONENTLISTNAME* list = model->ComponentList()) {
        list->Components().AssignUser(components);
      }
    return true;
  });
}

bool Flowsheet::DefineComponentList(const std::string& name, const std::vector<std::string>& components) {
  return OutOfMemoryFails("defining a component list", false, [&] {
    return ComponentNames({name}, "component-list") && ComponentNames(components) && NamedOnce(components) &&
           HostLinks::DefineComponentList(name.c_str(), NamesSet(components));
  });
}

void Flowsheet::ReadOptions(const char* const* names) {
  optionsRead_.emplace();
  for (; names && *names; ++names) optionsRead_->push_back(*names);
}

bool Flowsheet::SetComponentOption(KZ_ModelType* instance, const std::string& option, const YWValue& value) {
  return OutOfMemoryFails("setting a component-list option", false, [&] {
    if (!ComponentNames({option}, "component-list option")) return false;
    if (optionsRead_ && std::none_of(optionsRead_->begin(), optionsRead_->end(),
                                     [&](const std::string& read) { return NamesOption(read, option); })) {
      host::Diagnose("no type reads a component-list option \"%s\"%s", host::Printable(option).c_str(),
                     host::NearestNote(option, *optionsRead_).c_str());
      return false;
    }
    for (KZ_ModelType* model : Tree(instance))
      if (KZ_COMPONENTLISTNAME* list = model->ComponentList())
        if (!list->Options().Set(option.c_str(), value, list)) return false;
    return true;
  });
}
