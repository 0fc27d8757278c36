/*
 * Turns the text of a member path into steps, walks these steps through the object tree, and makes
 * lower-case keys by which paths can be compared. PathSteps checks the form of a path, so the
 * later functions take its steps as well formed. Resolve follows them from an instance and, on
 * failure, leaves a Stop from which NearestMembers builds its suggestions. PathKey, from text, and
 * PathKeyFrom, from an object, have to spell a path alike for their keys to match.
 */
#include "member_paths.h"

#include <string_view>

#include "kz_array.h"
#include "kz_flowsheet.h"
#include "kz_refs.h"
#include "kz_user_text.h"

namespace {
// A global reference stands for the flowsheet's global of its name.
KZ_Containable* ThroughGlobal(KZ_Containable* member) {
  // A null member passes through as null, so Resolve can call this before it tests the result. A
  // reference whose global is not found gives null too, and the path stops there.
  auto* reference = dynamic_cast<KZ_GlobalBase*>(member);
  return reference ? HostLinks::Global(reference->Name()) : member;
}

// The holder of a standalone instance's externals, when `name` is its name.
KZ_Containable* ParentNamed(const std::string& name) {
  KZ_Containable* parent = HostLinks::Parent();
  return parent && CompareNoCase(parent->Name(), name.c_str()) == 0 ? parent : nullptr;
}

// Lowers just the part appended, and of it just A to Z, whatever the locale; other bytes stay as
// they are.
void AppendLower(std::string& key, std::string_view text) {
  const size_t start = key.size();
  key += text;
  for (char *c = key.data() + start, *end = key.data() + key.size(); c != end; ++c)
    if (*c >= 'A' && *c <= 'Z') *c = static_cast<char>(*c - 'A' + 'a');
}

// Appends the key of the member's path from `from` as PathKey makes it of
// the path's text: names and index texts in lower case. An index text with
// a blank at either end no path reaches (Resolve finds elements by their
// texts as they are), so none is cut.
void AppendKey(const KZ_Containable& member, const KZ_Containable* from, std::string& key) {
  // The owners go first, so the recursion writes the path from the outside in. With a null `from`
  // it runs up to the root, whose name then begins the key.
  if (&member == from) return;
  if (const KZ_Containable* owner = member.Owner()) AppendKey(*owner, from, key);
  const std::vector<std::string>& index = member.ElementIndex();
  // An element is keyed by its index texts in place of its name, straight after its array:
  // "z(a,b)", with no dot.
  if (index.empty()) {
    if (!key.empty()) key += '.';
    AppendLower(key, member.Name());
    return;
  }
  key += '(';
  for (size_t i = 0; i < index.size(); ++i) {
    if (i > 0) key += ',';
    AppendLower(key, index[i]);
  }
  key += ')';
}
}  // namespace

namespace user_input {

// One scan in which `wantName` tells whether a name must come next. "Z(A).W" gives "Z", "(A)",
// "W"; "Z(A)W" gives nothing, as a name may not follow an index without a dot. An index may follow
// another index.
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
        // A part that is empty or all blanks has its first non-blank at or after the comma, or
        // none at all. Since `start` may equal the size, "A," is checked for its empty last part
        // as well.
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

// Needs a step that PathSteps let through: each part then holds a non-blank, which both searches
// find. In "(A, B)" the second part starts at 3 and ends at 5, the closing parenthesis, and is cut
// to "B".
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

KZ_Containable* Resolve(KZ_ModelType* instance, const std::vector<std::string>& steps, bool* awaitsElement,
                        Stop* stop) {
  KZ_Containable* at = instance;
  for (size_t i = 0; i < steps.size(); ++i) {
    // Done before a step is taken, not after, so a path that ends at a filled slot yields the slot
    // itself and not the object in it.
    if (auto* slot = dynamic_cast<KZ_VirtualBase*>(at); slot && slot->IsFilled()) at = slot->VirtualLink();
    KZ_Containable* next = at->FindPath(steps[i]);
    // The second try compares trimmed index texts, so "(A, B)" can find an element whatever blanks
    // the user put around them.
    if (auto* array = dynamic_cast<KZ_Matrix*>(at); !next && array && steps[i][0] == '(')
      next = array->FindIndex(IndexOf(steps[i]));
    // Members of the instance come first: a global or the parent is looked up for the first step
    // alone, once no member has that name.
    if (!next && i == 0) next = HostLinks::Global(steps[i].c_str());
    if (!next && i == 0) next = ParentNamed(steps[i]);
    next = ThroughGlobal(next);
    if (!next) {
      // Both outputs are written on failure alone, so the caller sets their starting values.
      if (awaitsElement) *awaitsElement = steps[i][0] == '(' && dynamic_cast<KZ_Matrix*>(at);
      if (stop) *stop = {at, i};
      return nullptr;
    }
    at = next;
  }
  return at;
}

std::string JoinedSteps(const std::vector<std::string>& steps, size_t count) {
  std::string path;
  for (size_t i = 0; i < count; ++i) path += (i > 0 && steps[i][0] != '(' ? "." : "") + steps[i];
  return path;
}

std::string NearestMembers(const std::vector<std::string>& steps, const Stop& stop, const std::string& before) {
  if (!stop.at || steps[stop.step][0] == '(') return {};
  // With the steps "IN_WS", "X" stopped at step 1, the prefix is "IN_WS.", and the candidates are
  // full paths to compare with "IN_WS.X".
  std::string prefix = before + JoinedSteps(steps, stop.step);
  if (stop.step > 0) prefix += ".";
  std::vector<std::string> paths;
  for (const KZ_Containable* member : stop.at->RegisteredMembers())
    if (member->Kind() != KZ_Containable::HostKind::kAttribute) paths.push_back(prefix + member->Name());
  return host::NearestNote(prefix + steps[stop.step], paths);
}

void CollectSlots(const KZ_Containable& object, const KZ_ModelType* instance, std::vector<std::string>& paths) {
  for (const KZ_Containable* member : object.RegisteredMembers()) {
    if (member->Kind() == KZ_Containable::HostKind::kAttribute) continue;
    // A slot is listed before those below it; attributes are passed over with whatever they hold.
    if (dynamic_cast<const KZ_VirtualBase*>(member)) paths.push_back(member->PathFrom(instance));
    CollectSlots(*member, instance, paths);
  }
}

KZ_VarParamProp* Settable(KZ_Containable* member) {
  // Arrays and slots are ruled out before the casts that accept, whatever else they derive from. A
  // null member gives null.
  if (dynamic_cast<KZ_Matrix*>(member) || dynamic_cast<KZ_VirtualBase*>(member)) return nullptr;
  if (auto* value = dynamic_cast<KZ_VarParam*>(member)) return value;
  return dynamic_cast<KZ_Attribute*>(member);
}

}  // namespace user_input

using user_input::IndexOf;
using user_input::PathSteps;

std::string Flowsheet::PathKey(const std::string& path) {
  const auto lower = [](std::string text) {
    for (char& c : text) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return text;
  };
  const std::vector<std::string> steps = PathSteps(path);
  // A malformed path still gets a key, its whole text in lower case. Otherwise blanks around index
  // texts go: "Z( A, B ).W" becomes "z(a,b).w".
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

std::string Flowsheet::NameKey(std::string_view name) {
  std::string key;
  AppendLower(key, name);
  return key;
}

std::string Flowsheet::PathKeyFrom(const KZ_Containable* from, const KZ_Containable& member) {
  std::string key;
  AppendKey(member, from, key);
  return key;
}
