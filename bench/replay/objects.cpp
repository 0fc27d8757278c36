// Recording a set-up: the objects a run makes, each as what it is or, where
// it has gone, as what it seems (recorder.h).
#include "recorder.h"

namespace bench {

namespace {
bool IsAttributeName(const std::string& path) {
  static const char* const names[] = {"SPEC",        "LOWER",
                                      "UPPER",       "SCALE",
                                      "RECORD",      "PHYSICALQUANTITY",
                                      "BASEUOMNAME", "ISCONNECTED",
                                      "ISMATCHED",   "ISCONNECTEDASOUTPUT",
                                      "VALID"};
  const std::string last = path.substr(path.find_last_of('.') + 1);
  for (const char* name : names)
    if (last == name) return true;
  return false;
}

// The class of an object that has gone, from what the journal shows of it.
HostClass GuessedClass(const Replay::Identity& id, const JournalEntry* firstValue) {
  if (id.how == "external") return HostClass::kExternal;
  if (id.how == "global") return HostClass::kGlobal;
  if (id.how == "globalstructure") return HostClass::kStructureReference;
  if (id.how == "virtual") return HostClass::kVirtual;
  if (id.owner) return HostClass::kModel;
  if (!id.registered && IsAttributeName(id.path)) return HostClass::kAttribute;
  if (!firstValue) return HostClass::kRealVariable;
  if (firstValue->kind == JournalEntry::kInitIndexSet || firstValue->value.IsSet())
    return firstValue->value.ValueType() == YWValue::kIntegerSet ? HostClass::kIntegerSet : HostClass::kStringSet;
  switch (static_cast<KZ_Value::Kind>(firstValue->valueKind)) {
    case KZ_Value::kText:
      return HostClass::kStringParameter;
    case KZ_Value::kInteger:
      return HostClass::kIntegerParameter;
    case KZ_Value::kLogical:
      return HostClass::kLogicalParameter;
    default:
      return HostClass::kRealVariable;
  }
}
}  // namespace

int Replay::Recorder::Add(Step step, bool gone) {
  step.object = static_cast<int>(r.classes.size());
  r.classes.push_back(step.hostClass);
  r.stepOf.push_back(static_cast<int>(steps.size()));
  if (gone) r.gone.push_back(step.object);
  step.alone = gone && step.kind == Step::kMake && step.hostClass == HostClass::kModel;
  steps.push_back(step);
  return step.object;
}

// The attributes of a variable that has gone are known by their paths
// alone: those of one path go to one variable, until a name comes again.
int Replay::Recorder::Holder(const std::string& path, const std::string& name) {
  auto [at, added] = holders.try_emplace(path, -1);
  if (at->second < 0 || held[at->second].count(name)) {
    Step step{Step::kMake};
    step.hostClass = name == "VALID" ? HostClass::kStringParameter : HostClass::kRealVariable;
    at->second = Add(step, true);
  }
  held[at->second].insert(name);
  return at->second;
}

// How a live array is bound: where its elements are all of one class and
// take every combination of the indices at their positions, to sets of
// those indices; null otherwise, and its elements are then made directly.
Replay::Binding* Replay::Recorder::BindingOf(const KZ_Matrix& array) {
  const int n = array.ElementCount();
  if (n == 0) return nullptr;
  const HostClass elements = ClassOf(*array.ElementAt(0));
  const size_t positions = array.ElementAt(0)->ElementIndex().size();
  std::vector<std::vector<std::string>> taken(positions);
  std::vector<std::unordered_set<std::string>> seen(positions);
  for (int i = 0; i < n; ++i) {
    const KZ_Type& element = *array.ElementAt(i);
    if (ClassOf(element) != elements || element.ElementIndex().size() != positions) return nullptr;
    for (size_t k = 0; k < positions; ++k)
      if (seen[k].insert(element.ElementIndex()[k]).second) taken[k].push_back(element.ElementIndex()[k]);
  }
  size_t product = 1;
  for (const auto& indices : taken) product *= indices.size();
  if (!IsElementClass(elements) || product != size_t(n)) return nullptr;
  Binding& binding = r.bindings.emplace_back(Binding{elements, {}});
  for (size_t k = 0; k < positions; ++k) {
    std::string literal;
    for (const std::string& index : taken[k]) literal += index + "\"";
    Binding::Position& position = binding.positions.emplace_back();
    position.followed = k < array.Sets().size() ? array.Sets()[k] : nullptr;
    position.indices = std::make_unique<KZ_STRINGSET>(true);
    position.indices->AssignUser(KZ_StrSetValue(literal.c_str()));
  }
  return &binding;
}

// Making them: a live object as what it is (an element under its array, an
// attribute with its owner), owners first; one that has gone as what it seems.
int Replay::Recorder::Make(int id) {
  if (id < 0) return -1;
  Identity& object = ids[id];
  if (object.number >= 0) return object.number;
  object.live = object.live && Live(object.pointer);
  Step step{Step::kMake};
  const auto gone = goneArrays.find(id);
  step.hostClass = object.live                ? ClassOf(*object.pointer)
                   : gone != goneArrays.end() ? HostClass::kArray
                                              : GuessedClass(object, firstValues[id]);
  if (step.hostClass == HostClass::kNone) return -1;
  if (!object.live && step.hostClass == HostClass::kAttribute) {
    const size_t dot = object.path.find_last_of('.');
    const std::string name = object.path.substr(dot + 1);
    step.kind = Step::kAttribute;
    step.owner = Holder(dot == std::string::npos ? "" : object.path.substr(0, dot), name);
    step.text = r.Text(name);
  } else if (step.hostClass == HostClass::kAttribute) {
    step.kind = Step::kAttribute;
    step.owner = Make(LiveRef(object.pointer->Owner()));
    step.text = r.Text(object.pointer->Name());
  } else if (object.live && !object.pointer->ElementIndex().empty()) {
    step.kind = Step::kElement;
    step.owner = Make(LiveRef(object.pointer->Owner()));
    step.elementIndex = &r.elementIndices.emplace_back(object.pointer->ElementIndex());
    // An address the journal shows members registering under, which such
    // an element cannot hold, stood for another object first: that object
    // is made as it seems.
    step.found = bindings.count(step.owner) > 0 && (IsModel(step.hostClass) || !object.owner);
  }
  if (step.kind != Step::kMake && step.owner < 0) return -1;
  object.number = Add(step, !object.live);
  if (gone != goneArrays.end())
    bindings[object.number] = gone->second;
  else if (object.live && step.hostClass == HostClass::kArray)
    if (const Binding* binding = BindingOf(static_cast<const KZ_Matrix&>(*object.pointer)))
      bindings[object.number] = binding;
  return object.number;
}

// The tree the set-up left, owners first.
void Replay::Recorder::MakeTree(const KZ_Containable& object) {
  Make(LiveRef(&object));
  for (const KZ_Containable* member : object.RegisteredMembers())
    if (ClassOf(*member) != HostClass::kAttribute) MakeTree(*member);
}

}  // namespace bench
