// The user's input to a flowsheet: member values by path, component lists
// and component-list options. Everything is checked before it is applied.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string_view>
#include <typeinfo>

#include "kz_array.h"
#include "kz_diagnostic.h"
#include "kz_flowsheet.h"
#include "kz_refs.h"
#include "kz_user_text.h"
#include "out_of_memory.h"

namespace {

// The steps of a member path: names and index lists ("IN_WS", "W", "(WATER)").
// Empty when the path has an empty part: "", ".", "A..B", "A.", "Z()", "Z(A,)".
std::vector<std::string> PathSteps(const std::string& path) {
  std::vector<std::string> steps;
  bool wantName = true;  // at the start and after a '.'
  for (size_t i = 0; i < path.size();) {
    if (path[i] == '.') {
      if (wantName) return {};
      wantName = true;
      ++i;
    } else if (path[i] == '(') {
      size_t close = path.find(')', i);
      if (wantName || close == std::string::npos) return {};
      std::string index = path.substr(i + 1, close - i - 1);
      for (size_t start = 0; start <= index.size();) {
        size_t comma = std::min(index.find(',', start), index.size());
        if (index.find_first_not_of(' ', start) >= comma) return {};
        start = comma + 1;
      }
      steps.push_back(path.substr(i, close - i + 1));
      i = close + 1;
    } else {
      size_t end = std::min(path.find_first_of(".()", i), path.size());
      if (!wantName || end == i) return {};
      steps.push_back(path.substr(i, end - i));
      wantName = false;
      i = end;
    }
  }
  return wantName ? std::vector<std::string>{} : steps;
}

// A global reference stands for the flowsheet's global of its name.
KZ_Containable* ThroughGlobal(KZ_Containable* member) {
  auto* reference = dynamic_cast<KZ_GlobalBase*>(member);
  return reference ? HostLinks::Global(reference->Name()) : member;
}

// The holder of a standalone instance's externals, when `name` is its name.
KZ_Containable* ParentNamed(const std::string& name) {
  KZ_Containable* parent = HostLinks::Parent();
  return parent && CompareNoCase(parent->Name(), name.c_str()) == 0 ? parent : nullptr;
}

// The index texts of an index step: "(A, B)" is A and B.
std::vector<std::string> IndexOf(const std::string& step) {
  std::vector<std::string> index;
  for (size_t start = 1; start < step.size();) {
    const size_t end = std::min(step.find(',', start), step.size() - 1);
    const size_t first = step.find_first_not_of(' ', start), last = step.find_last_not_of(' ', end - 1);
    index.push_back(step.substr(first, last - first + 1));
    start = end + 1;
  }
  return index;
}

// Where a path that names nothing stopped: the object it reached and the
// step that object has no member for.
struct Stop {
  KZ_Containable* at = nullptr;
  size_t step = 0;
};

// What the path names below the instance, or null; a path goes on through a
// replaceable member into the object that fills it. A path whose first name
// is no member may name a flowsheet global, or the holder PARENT, whose
// arrays make the element an index names. `stop` tells where a path that
// names nothing stopped; `awaitsElement` whether that was at an index of an
// array that has no such element (yet).
KZ_Containable* Resolve(KZ_ModelType* instance, const std::vector<std::string>& steps, bool* awaitsElement = nullptr,
                        Stop* stop = nullptr) {
  KZ_Containable* at = instance;
  for (size_t i = 0; i < steps.size(); ++i) {
    if (auto* slot = dynamic_cast<KZ_VirtualBase*>(at); slot && slot->IsFilled()) at = slot->VirtualLink();
    KZ_Containable* next = at->FindPath(steps[i]);
    if (auto* array = dynamic_cast<KZ_Matrix*>(at); !next && array && steps[i][0] == '(')
      next = array->FindIndex(IndexOf(steps[i]));
    if (!next && i == 0) next = HostLinks::Global(steps[i].c_str());
    if (!next && i == 0) next = ParentNamed(steps[i]);
    next = ThroughGlobal(next);
    if (!next) {
      if (awaitsElement) *awaitsElement = steps[i][0] == '(' && dynamic_cast<KZ_Matrix*>(at);
      if (stop) *stop = {at, i};
      return nullptr;
    }
    at = next;
  }
  return at;
}

// The member paths nearest to a path that names nothing, as a message ends:
// those of the members of the object where it stopped.
std::string NearestMembers(const std::vector<std::string>& steps, const Stop& stop) {
  if (!stop.at || steps[stop.step][0] == '(') return {};
  std::string prefix;
  for (size_t i = 0; i < stop.step; ++i) prefix += (i > 0 && steps[i][0] != '(' ? "." : "") + steps[i];
  if (!prefix.empty()) prefix += ".";
  std::vector<std::string> paths;
  for (const KZ_Containable* member : stop.at->RegisteredMembers())
    if (member->Kind() != KZ_Containable::HostKind::kAttribute) paths.push_back(prefix + member->Name());
  return host::NearestNote(prefix + steps[stop.step], paths);
}

// The paths of the replaceable members at and below `object`.
void CollectSlots(const KZ_Containable& object, const KZ_ModelType* instance, std::vector<std::string>& paths) {
  for (const KZ_Containable* member : object.RegisteredMembers()) {
    if (member->Kind() == KZ_Containable::HostKind::kAttribute) continue;
    if (dynamic_cast<const KZ_VirtualBase*>(member)) paths.push_back(member->PathFrom(instance));
    CollectSlots(*member, instance, paths);
  }
}

// Values are given to variables, parameters, sets and attributes; not to a
// port, a sub-model, an array, a reference, a replaceable member (which
// takes an object) or the instance itself.
KZ_VarParamProp* Settable(KZ_Containable* member) {
  if (dynamic_cast<KZ_Matrix*>(member) || dynamic_cast<KZ_VirtualBase*>(member)) return nullptr;
  if (auto* value = dynamic_cast<KZ_VarParam*>(member)) return value;
  return dynamic_cast<KZ_Attribute*>(member);
}

// Whether the text is a number in decimal notation: a sign, digits with at
// most one point among them, an exponent; no blank, no hexadecimal, no "nan"
// or "inf".
bool Decimal(const std::string& text) {
  size_t at = 0;
  const auto digits = [&] {
    const size_t from = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
    return at - from;
  };
  const auto sign = [&] {
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  };
  sign();
  size_t mantissa = digits();
  if (at < text.size() && text[at] == '.') {
    ++at;
    mantissa += digits();
  }
  if (mantissa == 0) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    sign();
    if (digits() == 0) return false;
  }
  return at == text.size();
}

// A finite number in decimal notation that a double holds in full: "nan",
// "inf" and "0x10" are refused, and so are 1e999, which is too large, and
// 1e-400, which would read as 0 (a number below the least normal double,
// 2.2250738585072014e-308, but not 0).
bool ParseReal(const std::string& text, double& value) {
  if (!Decimal(text)) return false;
  char* end = nullptr;
  errno = 0;
  value = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size() && errno != ERANGE && std::isfinite(value);
}

// Why a text is no real, as a message ends; empty when it is one.
std::string RealFault(const std::string& text) {
  if (!Decimal(text)) return ": it is no number in decimal notation";
  errno = 0;
  const double value = std::strtod(text.c_str(), nullptr);
  if (errno == ERANGE && std::fabs(value) < 1.0)
    return ": it is nearer 0 than the least normal real, 2.2250738585072014e-308, and would not read as written";
  if (errno == ERANGE || !std::isfinite(value)) return ": it is larger than the largest real";
  return {};
}

// A whole number within the range of an int.
bool ParseWhole(const std::string& text, int& value) {
  double real = 0.0;
  if (!ParseReal(text, real) || real != std::trunc(real) || real < INT_MIN || real > INT_MAX) return false;
  value = static_cast<int>(real);
  return true;
}

// An integer parameter, or a bound of one: it takes whole numbers only. Any
// other member that an assignment gave an integer (a real variable's 0) still
// takes a real.
bool HoldsWholeNumbers(KZ_VarParamProp& member) {
  if (dynamic_cast<KZ_INTEGERPARAMETER*>(&member)) return true;
  auto* attribute = dynamic_cast<KZ_Attribute*>(&member);
  return attribute && dynamic_cast<KZ_INTEGERPARAMETER*>(attribute->Owner());
}

bool ParseSpecification(const std::string& text, int& value) {
  return ParseWhole(text, value) && (value == 1 || value == 2 || value == 4 || value == 8);
}

bool ParseLogical(const std::string& text, bool& value) {
  if (CompareNoCase(text.c_str(), "true") == 0 || text == "1") return value = true, true;
  if (CompareNoCase(text.c_str(), "false") == 0 || text == "0") return value = false, true;
  return false;
}

// What keeps a text from being a name (of a component, a component list, a
// set's element), as "the name ..." goes on; empty for a name. The blanks at
// either end would be lost where a name travels in a text field filled with
// blanks.
std::string NameFault(const std::string& name) {
  if (name.empty()) return "is empty";
  if (name.find('"') != std::string::npos) return "holds a double quote";
  if (host::HasBlankAtAnEnd(name)) return "begins or ends with a blank";
  if (host::HoldsHiddenCharacter(name)) return std::string("holds ") + host::kHiddenCharacters;
  return {};
}

// Names of components, or of component lists (`what`).
bool ComponentNames(const std::vector<std::string>& names, const char* what = "component") {
  for (const auto& name : names)
    if (const std::string fault = NameFault(name); !fault.empty()) {
      host::Diagnose("the %s name \"%s\" %s", what, host::Shown(name).c_str(), fault.c_str());
      return false;
    }
  return true;
}

// Whether a component list names each component once, case ignored, as the
// host compares component names; false, reported, when one is named twice.
// Names are sorted by a hash of their case-folded text, so that only those
// of one hash are compared: a list may hold millions.
bool NamedOnce(const std::vector<std::string>& names) {
  std::vector<std::pair<uint64_t, size_t>> hashed;
  hashed.reserve(names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    uint64_t hash = 14695981039346656037u;  // FNV-1a
    for (const char c : names[i]) {
      const auto folded = static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
      hash = (hash ^ folded) * 1099511628211u;
    }
    hashed.emplace_back(hash, i);
  }
  std::sort(hashed.begin(), hashed.end());
  for (size_t i = 1; i < hashed.size(); ++i)
    for (size_t j = i; j-- > 0 && hashed[j].first == hashed[i].first;)
      if (CompareNoCase(names[hashed[j].second].c_str(), names[hashed[i].second].c_str()) == 0) {
        host::Diagnose("the component list names one component twice, as \"%s\" and \"%s\": case is ignored",
                       host::Shown(names[hashed[j].second]).c_str(), host::Shown(names[hashed[i].second]).c_str());
        return false;
      }
  return true;
}

// An internal index set, KZ_<ARRAY>_SET<k>: the type computes it from its
// options in every round, so it is no user value.
bool ComputedIndexSet(const KZ_VarParamProp& member) {
  if (!dynamic_cast<const KZ_Set*>(&member)) return false;
  const std::string name = member.Name();
  const size_t digits = name.find_last_not_of("0123456789") + 1;
  return name.rfind("KZ_", 0) == 0 && digits < name.size() && digits >= 8 && name.compare(digits - 4, 4, "_SET") == 0;
}

// A list as a reader writes it: "Local, Rigorous"; with `shown`, each item
// as Shown shows it.
std::string Listed(const YWValue& list, bool shown = false) {
  std::string text;
  for (int i = 0; i < list.SetSize(); ++i) {
    const std::string item = list.String(i);
    text += (i ? ", " : "") + (shown ? host::Shown(item) : item);
  }
  return text;
}

std::string Literal(const std::vector<std::string>& items) {
  std::string literal;
  for (const auto& item : items) literal += item + "\"";
  return literal;
}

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
        const std::string which = item == value || item.empty() ? "" : ": \"" + host::Shown(item) + "\"";
        host::Diagnose("%s \"%s\" has a name that %s%s", what, host::Shown(value).c_str(), fault.c_str(),
                       which.c_str());
        return false;
      }
    return true;
  });
}

std::string Flowsheet::PathKey(const std::string& path) {
  const auto lower = [](std::string text) {
    for (char& c : text) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return text;
  };
  const std::vector<std::string> steps = PathSteps(path);
  if (steps.empty()) return lower(path);
  std::string key;
  for (const std::string& step : steps) {
    if (step[0] != '(') {
      key += (key.empty() ? "" : ".") + lower(step);
      continue;
    }
    std::string index;
    for (const std::string& part : IndexOf(step)) index += (index.empty() ? "" : ",") + lower(part);
    key += "(" + index + ")";
  }
  return key;
}

bool Flowsheet::SetValue(KZ_ModelType* instance, const std::string& path, const std::string& value) {
  return OutOfMemoryFails("setting a value", false, [&] {
    if (host::HoldsHiddenCharacter(path)) {
      host::Diagnose("\"%s\" is not a member path: it holds %s", host::Shown(path).c_str(), host::kHiddenCharacters);
      return false;
    }
    std::vector<std::string> steps = PathSteps(path);
    if (steps.empty()) {
      host::Diagnose("\"%s\" is not a member path: a part of it is empty", host::Shown(path).c_str());
      return false;
    }
    bool awaitsElement = false;
    Stop stop;
    KZ_Containable* member = Resolve(instance, steps, &awaitsElement, &stop);
    // A newer value for the same path replaces one kept for it.
    const auto [at, added] = keptAt_.try_emplace(KeptKey(instance, path), kept_.size());
    if (!added) kept_[at->second].path.clear();  // forgotten by the next ApplyKept
    if (!member && awaitsElement) {
      if (added) kept_.emplace_back();
      kept_[at->second] = {instance, path, value};
      return true;
    }
    if (added) keptAt_.erase(at);
    KZ_VarParamProp* prop = Settable(member);
    if (!prop) {
      if (dynamic_cast<KZ_VirtualBase*>(member))
        host::Diagnose("%s is a replaceable member: it is filled with an object of a type, not given a value",
                       host::Shown(path).c_str());
      else if (member)
        host::Diagnose("%s takes no value: give one to a variable, parameter, set or attribute",
                       host::Shown(path).c_str());
      else
        host::Diagnose("no member \"%s\" to set%s", host::Shown(path).c_str(), NearestMembers(steps, stop).c_str());
      return false;
    }
    return Apply(*prop, path, value);
  });
}

bool Flowsheet::FillSlot(KZ_ModelType* instance, const std::string& path, const std::string& type) {
  return OutOfMemoryFails("filling a replaceable member", false, [&] {
    const std::vector<std::string> steps = PathSteps(path);
    auto* slot = steps.empty() ? nullptr : dynamic_cast<KZ_VirtualBase*>(Resolve(instance, steps));
    if (!slot) {
      std::vector<std::string> slots;
      CollectSlots(*instance, instance, slots);
      host::Diagnose("%s is no replaceable member%s", host::Shown(path).c_str(),
                     host::NearestNote(path, slots).c_str());
      return false;
    }
    return HostLinks::FillVirtualWith(*slot, type);
  });
}

std::string Flowsheet::KeptKey(const KZ_ModelType* instance, const std::string& path) {
  return std::to_string(reinterpret_cast<std::uintptr_t>(instance)) + ":" + PathKey(path);
}

void Flowsheet::ForgetGivenKept() {
  std::erase_if(kept_, [](const Kept& kept) { return kept.path.empty(); });
  keptAt_.clear();
  for (size_t i = 0; i < kept_.size(); ++i) keptAt_.emplace(KeptKey(kept_[i].instance, kept_[i].path), i);
}

bool Flowsheet::ApplyKept(KZ_ModelType* root, bool last) {
  bool ok = true;
  bool forgotten = false;
  for (Kept& kept : kept_) {
    if (kept.path.empty()) forgotten = true;
    if (kept.path.empty() || !InTree(kept.instance, root) || (!last && kept.Given())) continue;
    const std::vector<std::string> steps = PathSteps(kept.path);
    bool awaitsElement = false;
    Stop stop;
    KZ_Containable* member = Resolve(kept.instance, steps, &awaitsElement, &stop);
    KZ_VarParamProp* prop = Settable(member);
    // An element the last assignments made takes the value now, over what
    // they gave it.
    if (prop && !kept.Given()) {
      if (!Apply(*prop, kept.path, kept.value)) {
        ok = false;
        userValueRefused_ = true;
      }
      kept.givenTo = prop;
      kept.serial = prop->Serial();
    }
    if (!last) continue;
    if (member && !prop)
      host::Diagnose("%s takes no value: give one to a variable, parameter, set or attribute",
                     host::Shown(kept.path).c_str());
    else if (!member && awaitsElement)
      host::Diagnose("no element \"%s\" to set: its sets, once bound, do not hold that index",
                     host::Shown(kept.path).c_str());
    else if (!member)
      host::Diagnose("no member \"%s\" to set%s", host::Shown(kept.path).c_str(), NearestMembers(steps, stop).c_str());
    if (!prop) {
      ok = false;
      userValueRefused_ = true;
    }
    kept.path.clear();  // given now, or reported: from here on it is the element's own
    forgotten = true;
  }
  if (forgotten) ForgetGivenKept();
  return ok;
}

bool Flowsheet::Apply(KZ_VarParamProp& member, const std::string& path, const std::string& value) {
  if (ComputedIndexSet(member)) {
    host::Diagnose("%s is an index set that the type computes from its options: it takes no value",
                   host::Shown(path).c_str());
    return false;
  }
  KZ_VarParamProp* prop = &member;
  const YWValue& current = prop->Value();
  double real = 0.0;
  int whole = 0;
  bool logical = false;
  if (current.IsSet()) {
    std::vector<std::string> items;
    if (!ListItems(value, "the set value", items)) return false;
    if (current.ValueType() == YWValue::kIntegerSet) {
      for (const auto& item : items)
        if (!ParseWhole(item, whole)) {
          host::Diagnose("\"%s\" is not an integer, as the elements of %s are", host::Shown(item).c_str(),
                         host::Shown(path).c_str());
          return false;
        }
      prop->AssignUser(KZ_IntSetValue(Literal(items).c_str()));
    } else {
      prop->AssignUser(KZ_StrSetValue(Literal(items).c_str()));
    }
    return true;
  }
  switch (current.ValueType()) {
    case YWValue::kLogical:
      if (!ParseLogical(value, logical)) break;
      prop->AssignUser(YWValue(logical));
      return true;
    case YWValue::kText:
      if (!ValidText(*prop, value.c_str(), path)) return false;
      prop->AssignUser(YWValue(value.c_str()));
      return true;
    case YWValue::kSpec:
      if (!ParseSpecification(value, whole)) {
        host::Diagnose("\"%s\" is not a specification (1, 2, 4 or 8) for %s", host::Shown(value).c_str(),
                       host::Shown(path).c_str());
        return false;
      }
      prop->AssignUser(YWValue(KZ_SpecType(whole)));
      return true;
    case YWValue::kInteger:
      if (ParseWhole(value, whole)) {
        prop->AssignUser(YWValue(whole));
        return true;
      }
      if (HoldsWholeNumbers(*prop)) break;
      [[fallthrough]];
    default:
      if (!ParseReal(value, real)) break;
      prop->AssignUser(YWValue(real));
      return true;
  }
  std::string fault;
  if (current.ValueType() == YWValue::kLogical)
    fault = ": a logical is true, false, 1 or 0";
  else if (current.ValueType() != YWValue::kText)
    fault = RealFault(value);
  if (fault.empty() && current.ValueType() == YWValue::kInteger && HoldsWholeNumbers(*prop))
    fault = ": it is no whole number within -2147483648..2147483647";
  host::Diagnose("\"%s\" is not a value %s can take%s", host::Shown(value).c_str(), host::Shown(path).c_str(),
                 fault.c_str());
  return false;
}

namespace {
// The valid list a text is checked against, or null where it has none: a
// member whose type gives it an empty list, which no one replaced, takes any
// text. A list that an assignment or the user gave is checked against, an
// empty one too: no text is in it.
const YWValue* ValidList(KZ_STRINGPARAMETER& parameter) {
  KZ_Attribute& valid = parameter.VALID();
  return valid.Value().SetSize() > 0 || valid.IsAssigned() ? &valid.Value() : nullptr;
}

// The valid values as a message ends "is not one of the valid values: ",
// each shown: the user may have given the list.
std::string ValidValues(const YWValue& valid) {
  return valid.SetSize() == 0 ? "none (the valid list is empty)" : Listed(valid, true);
}

// The name of a structure's type: "CHEMISTRY" of "Structure CHEMISTRY\tV7.2".
std::string TypeName(const KZ_ModelType& structure) {
  const std::string id = structure.KZ_DefaultDESCRIPTION();
  const std::string kind = id.substr(0, id.find('\t'));
  return kind.substr(kind.find(' ') + 1);
}

// The name of the type of the structures a reference takes.
std::string TakenType(KZ_GlobalStructureRefBase& reference) {
  KZ_ModelType* made = reference.CreateDummyInstance();
  if (!made) throw std::bad_alloc();
  made->AddRef();
  std::string type;
  try {
    type = TypeName(*made);
  } catch (...) {
    made->Release();
    throw;
  }
  made->Release();
  return type;
}

// Whether `name` designates a global structure that the reference takes, or
// is empty (it then names none); else the message, which says how the
// reference came by the name (`how`: ", which the assignments gave it,")
// and, where it names none, the nearest names of the structures it takes.
bool NamesAStructure(KZ_GlobalStructureRefBase& reference, const std::string& path, const char* name,
                     std::string& message, const char* how = "") {
  KZ_ModelType* structure = *name ? HostLinks::GlobalStructure(name) : nullptr;
  if (!*name || (structure && reference.CheckCompatibleStructureType(structure))) return true;
  message = host::Shown(path) + " takes the name of a global structure of type " + TakenType(reference) + ": \"" +
            host::Shown(name) + "\"" + how;
  if (structure) {
    message += " names one of type " + TypeName(*structure);
    return false;
  }
  std::vector<std::string> names;
  for (KZ_ModelType* defined : HostLinks::GlobalStructures())
    if (reference.CheckCompatibleStructureType(defined)) names.push_back(defined->Name());
  message += " names none" + host::NearestNote(name, names);
  return false;
}
}  // namespace

bool Flowsheet::ValidText(KZ_VarParamProp& member, const char* text, const std::string& path) {
  auto* parameter = dynamic_cast<KZ_STRINGPARAMETER*>(&member);
  if (!parameter) return true;
  if (auto* reference = dynamic_cast<KZ_GlobalStructureRefBase*>(parameter)) {
    std::string message;
    if (NamesAStructure(*reference, path, text, message)) return true;
    host::Diagnose("%s", message.c_str());
    return false;
  }
  const YWValue* valid = ValidList(*parameter);
  if (!valid || *valid >= text) return true;
  host::Diagnose("\"%s\" is not one of the valid values of %s: %s", host::Shown(text).c_str(),
                 host::Shown(path).c_str(), ValidValues(*valid).c_str());
  return false;
}

namespace {
// The value the user gave that an assigned text came from: one that holds
// the text (an empty one only of the member's type: an empty text of
// another type is unlikely its source), or one that is the valid list
// `valid`, or, for a name, a set holding the name's last dotted part;
// null when there is none.
// Whether an element of the set is the text's last dotted part: a name an
// assignment built from an option, "Chemistry.X" from {X}.
bool NamesLastPart(const YWValue& set, const char* text) {
  const std::string name = text;
  for (int i = 0; i < set.SetSize(); ++i) {
    const std::string element = set.String(i);
    if (element.empty() || element.size() > name.size()) continue;
    const size_t at = name.size() - element.size();
    if (CompareNoCase(name.c_str() + at, element.c_str()) == 0 && (at == 0 || name[at - 1] == '.')) return true;
  }
  return false;
}

const KZ_VarParamProp* UserSource(const std::vector<const KZ_VarParamProp*>& given, const KZ_VarParamProp& member,
                                  const char* text, const YWValue* valid) {
  for (const KZ_VarParamProp* source : given) {
    const YWValue& value = source->Value();
    if (value.ValueType() == YWValue::kText && CompareNoCase(value.String(), text) == 0 &&
        (*text || typeid(*source) == typeid(member)))
      return source;
    if (valid && value.IsSet() && value == *valid) return source;
    if (!valid && value.IsSet() && NamesLastPart(value, text)) return source;
  }
  return nullptr;
}
}  // namespace

bool Flowsheet::AssignedTextValid(KZ_VarParamProp& member, const std::string& path,
                                  const std::vector<const KZ_VarParamProp*>& given, const KZ_ModelType* root) {
  auto* parameter = dynamic_cast<KZ_STRINGPARAMETER*>(&member);
  if (!parameter) return true;
  const char* text = parameter->v();
  const YWValue* valid = ValidList(*parameter);
  if (!valid || *valid >= text) return true;
  const std::string message = "\"" + host::Shown(text) + "\", which the assignments gave " + host::Shown(path) +
                              ", is not one of its valid values: " + ValidValues(*valid);
  if (const KZ_VarParamProp* source = UserSource(given, member, text, valid)) {
    const bool holdsText = source->Value().ValueType() == YWValue::kText;
    host::RefuseUserValue("%s; the value given to %s %s", message.c_str(), host::Shown(source->PathFrom(root)).c_str(),
                          holdsText ? "holds it" : "is that list");
    userValueRefused_ = true;
    return false;
  }
  // An empty text that no value of the user's holds is one that no one gave
  // a value (a stand-in's, or an unset text copied): it is left be.
  if (!*text) return true;
  host::Diagnose("%s", message.c_str());
  return false;
}

void Flowsheet::AssignedStructureNamed(KZ_GlobalStructureRefBase& reference, const std::string& path,
                                       const std::vector<const KZ_VarParamProp*>& given, const KZ_ModelType* root) {
  std::string message;
  const char* name = reference.v();
  if (NamesAStructure(reference, path, name, message, ", which the assignments gave it,")) return;
  if (const KZ_VarParamProp* source = UserSource(given, reference, name, nullptr)) {
    host::RefuseUserValue("%s; the value given to %s holds it", message.c_str(),
                          host::Shown(source->PathFrom(root)).c_str());
    userValueRefused_ = true;
  } else if (reference.StandsInForItsName()) {
    host::Diagnose("%s; an empty one of its type stands in", message.c_str());
  }
}

bool Flowsheet::SetComponents(KZ_ModelType* instance, const std::vector<std::string>& names) {
  return OutOfMemoryFails("giving a component list", false, [&] {
    if (!ComponentNames(names) || !NamedOnce(names)) return false;
    const KZ_StrSetValue components(Literal(names).c_str());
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
           HostLinks::DefineComponentList(name.c_str(), KZ_StrSetValue(Literal(components).c_str()));
  });
}

namespace {
// Whether `pattern`, an option's name as the library lists it
// (option_names.h), stands for `name`, case ignored: a part in angle brackets
// at its start for one or more characters, <n> at its end for a whole number.
bool NamesOption(std::string_view pattern, std::string_view name) {
  const bool given = pattern.starts_with('<');
  if (given) pattern.remove_prefix(std::min(pattern.find('>') + 1, pattern.size()));
  if (pattern.ends_with("<n>")) {
    pattern.remove_suffix(3);
    const size_t digits = name.size() - (name.find_last_not_of("0123456789") + 1);
    if (digits == 0) return false;
    name.remove_suffix(digits);
  }
  if (name.size() < pattern.size() + (given ? 1 : 0) || (!given && name.size() != pattern.size())) return false;
  const std::string_view end = name.substr(name.size() - pattern.size());
  return std::equal(end.begin(), end.end(), pattern.begin(), [](char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
  });
}
}  // namespace

void Flowsheet::ReadOptions(const char* const* names) {
  optionsRead_.emplace();
  for (; names && *names; ++names) optionsRead_->push_back(*names);
}

bool Flowsheet::SetComponentOption(KZ_ModelType* instance, const std::string& option, const YWValue& value) {
  return OutOfMemoryFails("setting a component-list option", false, [&] {
    if (!ComponentNames({option}, "component-list option")) return false;
    if (optionsRead_ && std::none_of(optionsRead_->begin(), optionsRead_->end(),
                                     [&](const std::string& read) { return NamesOption(read, option); })) {
      host::Diagnose("no type reads a component-list option \"%s\"%s", host::Shown(option).c_str(),
                     host::NearestNote(option, *optionsRead_).c_str());
      return false;
    }
    for (KZ_ModelType* model : Tree(instance))
      if (KZ_COMPONENTLISTNAME* list = model->ComponentList())
        if (!list->Options().Set(option.c_str(), value, list)) return false;
    return true;
  });
}
