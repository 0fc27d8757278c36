#include "kz_flowsheet.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unordered_set>

#include "kz_array.h"
#include "kz_diagnostic.h"
#include "kz_journal.h"
#include "kz_refs.h"

namespace {
constexpr int kGuardWords = 8;
constexpr int kGuardMark = 0x5a5a5a5a;

void CollectTree(KZ_Containable* object, std::vector<KZ_ModelType*>& found) {
  if (auto* type = dynamic_cast<KZ_ModelType*>(object)) found.push_back(type);
  for (KZ_Containable* member : object->RegisteredMembers()) CollectTree(member, found);
}

int Depth(const KZ_Containable* object, const KZ_Containable* root) {
  int depth = 0;
  for (; object && object != root; object = object->Owner()) ++depth;
  return depth;
}

bool ParseReal(const std::string& text, double& value) {
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return !text.empty() && end && *end == '\0';
}

bool ParseLogical(const std::string& text, bool& value) {
  if (CompareNoCase(text.c_str(), "true") == 0 || text == "1") return value = true, true;
  if (CompareNoCase(text.c_str(), "false") == 0 || text == "0") return value = false, true;
  return false;
}
}  // namespace

Flowsheet::Flowsheet() = default;

Flowsheet::~Flowsheet() {
  for (auto it = instances_.rbegin(); it != instances_.rend(); ++it) it->instance->Release();
  HostLinks::Clear();
}

int Flowsheet::Link(KZ_ModelType* instance) { return instance ? HostLinks::LinkTree(*instance) : 0; }

KZ_ModelType* Flowsheet::Add(const char* name, KZ_ModelType* instance) {
  if (!instance) {
    host::Diagnose("no instance to add as \"%s\"", name ? name : "");
    return nullptr;
  }
  instances_.push_back({name ? name : "", instance});
  return instance;
}

KZ_ModelType* Flowsheet::Find(const char* name) const {
  for (const auto& entry : instances_)
    if (CompareNoCase(entry.name.c_str(), name) == 0) return entry.instance;
  return nullptr;
}

std::vector<KZ_ModelType*> Flowsheet::Tree(KZ_ModelType* root) {
  std::vector<KZ_ModelType*> found;
  if (root) CollectTree(root, found);
  return found;
}

bool Flowsheet::SetValue(KZ_ModelType* instance, const std::string& path, const std::string& value) {
  KZ_Containable* target = instance ? instance->FindPath(path) : nullptr;
  if (!target) {
    size_t end = path.find_first_of(".(");
    if (KZ_Type* global = HostLinks::Global(path.substr(0, end).c_str()))
      target = end == std::string::npos ? global : global->FindPath(path.substr(end));
  }
  auto* prop = dynamic_cast<KZ_VarParamProp*>(target);
  if (!prop) {
    host::Diagnose("no member \"%s\" to set", path.c_str());
    return false;
  }
  const YWValue& current = prop->Value();
  double real = 0.0;
  bool logical = false;
  if (current.IsSet()) {
    std::string literal;
    for (size_t start = 0; start <= value.size();) {
      size_t comma = value.find(',', start);
      if (comma == std::string::npos) comma = value.size();
      if (comma > start) literal += value.substr(start, comma - start) + "\"";
      start = comma + 1;
    }
    if (current.ValueType() == YWValue::kIntegerSet)
      prop->AssignUser(KZ_IntSetValue(literal.c_str()));
    else
      prop->AssignUser(KZ_StrSetValue(literal.c_str()));
    return true;
  }
  switch (current.ValueType()) {
    case YWValue::kLogical:
      if (!ParseLogical(value, logical)) break;
      prop->AssignUser(YWValue(logical));
      return true;
    case YWValue::kText: {
      if (auto* parameter = dynamic_cast<KZ_STRINGPARAMETER*>(prop)) {
        const YWValue& valid = parameter->VALID().Value();
        if (valid.SetSize() > 0 && !(valid >= value.c_str())) {
          host::Diagnose("\"%s\" is not one of the valid values of %s: %s", value.c_str(), path.c_str(),
                         valid.Text().c_str());
          return false;
        }
      }
      prop->AssignUser(YWValue(value.c_str()));
      return true;
    }
    case YWValue::kSpec:
      if (!ParseReal(value, real)) break;
      prop->AssignUser(YWValue(KZ_SpecType(static_cast<int>(real))));
      return true;
    case YWValue::kInteger:
      if (!ParseReal(value, real) || real != static_cast<int>(real)) break;
      prop->AssignUser(YWValue(static_cast<int>(real)));
      return true;
    default:
      if (!ParseReal(value, real)) break;
      prop->AssignUser(YWValue(real));
      return true;
  }
  host::Diagnose("\"%s\" is not a value %s can take", value.c_str(), path.c_str());
  return false;
}

void Flowsheet::SetComponents(KZ_ModelType* instance, const std::vector<std::string>& names) {
  std::string literal;
  for (const auto& name : names) literal += name + "\"";
  for (KZ_ModelType* model : Tree(instance))
    if (KZ_COMPONENTLISTNAME* list = model->ComponentList())
      list->Components().AssignUser(KZ_StrSetValue(literal.c_str()));
}

void Flowsheet::SetComponentOption(KZ_ModelType* instance, const std::string& option, const YWValue& value) {
  for (KZ_ModelType* model : Tree(instance))
    if (KZ_COMPONENTLISTNAME* list = model->ComponentList())
      list->Options().Set(option.c_str(), value, list);
}

Flowsheet::Pattern& Flowsheet::PatternOf(const KZ_ModelType* instance) {
  for (auto& pattern : patterns_)
    if (pattern.instance == instance) return pattern;
  patterns_.push_back({instance});
  return patterns_.back();
}

int Flowsheet::FirstBlock(const KZ_ModelType* instance) const {
  for (const auto& pattern : patterns_)
    if (pattern.instance == instance) return pattern.firstBlock;
  return 0;
}

int Flowsheet::EquationCount(const KZ_ModelType* instance) const {
  for (const auto& pattern : patterns_)
    if (pattern.instance == instance) return pattern.equations;
  return 0;
}

bool Flowsheet::SetUp(KZ_ModelType* root) {
  if (!root) return false;
  int unlinked = Link(root);
  if (unlinked > 0) host::Diagnose("%d reference(s) of %s stay unlinked", unlinked, root->PathFrom(nullptr).c_str());
  for (KZ_ModelType* model : Tree(root)) model->SetDims();

  // Owners first; what an owner's assignments create is driven in turn.
  std::unordered_set<KZ_ModelType*> done;
  for (bool more = true; more;) {
    more = false;
    for (KZ_ModelType* model : Tree(root)) {
      if (!done.insert(model).second) continue;
      model->ExecuteAssignments(0, Depth(model, root));
      more = true;
      break;
    }
  }

  bool ok = true;
  KZ_ModelType::m_stLastGroup = 0;
  auto tree = Tree(root);
  for (KZ_ModelType* model : tree) {
    Pattern& pattern = PatternOf(model);
    pattern.firstBlock = KZ_ModelType::m_stLastGroup;
    size_t mark = Journal::Entries().size();
    int nonZerosBefore = model->m_nonZeroCount;
    pattern.equations = model->SetUpEquations();
    if (pattern.equations < 0) {
      host::Diagnose("%s: setting up the equations failed (%d)", model->PathFrom(nullptr).c_str(),
                     pattern.equations);
      ok = false;
    }
    int nonZeros = model->m_nonZeroCount - nonZerosBefore;
    const auto& entries = Journal::Entries();
    for (size_t i = mark; i < entries.size(); ++i)
      if (entries[i].kind == JournalEntry::kAddNonZero && entries[i].owner == model) ++nonZeros;
    pattern.rows.assign(nonZeros + kGuardWords, kGuardMark);
    pattern.cols.assign(nonZeros + kGuardWords, kGuardMark);
  }
  for (KZ_ModelType* model : tree) {
    Pattern& pattern = PatternOf(model);
    int* rows = pattern.rows.data();
    int* cols = pattern.cols.data();
    const int size = static_cast<int>(pattern.rows.size()) - kGuardWords;
    model->SetCursorLimits(rows + size, cols + size);
    if (model->JacPattern(rows, cols, nullptr) < 0) ok = false;
    bool guardIntact = std::all_of(pattern.rows.end() - kGuardWords, pattern.rows.end(),
                                   [](int w) { return w == kGuardMark; }) &&
                       std::all_of(pattern.cols.end() - kGuardWords, pattern.cols.end(),
                                   [](int w) { return w == kGuardMark; });
    if (model->CursorOverrun() || !guardIntact) {
      host::Diagnose("%s: the expression pass wrote more terms than the counting pass declared",
                     model->PathFrom(nullptr).c_str());
      ok = false;
    }
    model->SetCursorLimits(nullptr, nullptr);
  }
  return ok;
}
