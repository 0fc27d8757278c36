#include "replay.h"

#include <cstdlib>
#include <deque>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "kz_array.h"
#include "kz_memory.h"
#include "kz_procedure.h"
#include "kz_refs.h"
#include "kz_tokens.h"

namespace bench {

namespace {
// The host class an object is made of.
enum class HostClass {
  kRealVariable,
  kRealParameter,
  kIntegerParameter,
  kStringParameter,
  kLogicalParameter,
  kFalseLogicalParameter,
  kStringSet,
  kIntegerSet,
  kComponentList,
  kArray,
  kModel,
  kPort,
  kStructure,
  kExternal,
  kGlobal,
  kStructureReference,
  kVirtual,
  kAttribute,  // comes with its owner
  kNone        // the host has no class for it
};

// The host's bases that the library's references derive from, made concrete.
struct External : KZ_ExternalBase {
  const char* ExternalTypeName() override { return ""; }
};
struct Global : KZ_GlobalBase {
  KZ_Type* NewDefaultGlobal() override { return nullptr; }
};
struct StructureReference : KZ_GlobalStructureRefBase {
  KZ_ModelType* CreateDummyInstance() override { return nullptr; }
  bool CheckCompatibleStructureType(KZ_ModelType*) override { return false; }
};
struct Virtual : KZ_VirtualBase {
  KZ_Type* NewDefaultVirtual() override { return nullptr; }
  const char* VirtualBaseType() override { return ""; }
};

// What the host was told of a procedure declaration: its routine and the
// sizes of its storage.
struct Declaration {
  std::string name, library;
  int32_t inputVariables, inputElements, outputElements, solverInputs;
  int outputWord, bufferWords;
  bool derivatives;
  explicit Declaration(const KZ_ProcedureType& d)
      : name(d.ProcedureName()),
        library(d.DLLName()),
        inputVariables(d.m_inputVarCount),
        inputElements(d.m_inputElementCount),
        outputElements(d.m_outputElementCount),
        solverInputs(d.m_solverInputCount),
        outputWord(d.OutputWord()),
        bufferWords(d.BufferWords()),
        derivatives(d.m_derivativeCount > 0) {}
};

// A procedure declaration as the host keeps it, with the storage that the
// library's declaration had the host make.
class Procedure : public KZ_ProcedureType_F {
 public:
  explicit Procedure(const Declaration& d) : declaration_(d) {
    m_inputVarCount = d.inputVariables;
    m_inputElementCount = d.inputElements;
    m_outputElementCount = d.outputElements;
    m_solverInputCount = d.solverInputs;
    if (d.derivatives) HandleDerivatives(false);
    FinalizeConstruction(d.outputWord, d.bufferWords);
  }
  const char* ProcedureName() const override { return declaration_.name.c_str(); }
  const char* DLLName() const override { return declaration_.library.c_str(); }

 private:
  const Declaration& declaration_;
};

bool Live(const KZ_Containable* object) { return object && KZ_Containable::IsLive(object); }

HostClass ClassOf(const KZ_Containable& object) {
  const KZ_Containable* o = &object;
  if (dynamic_cast<const KZ_GlobalStructureRefBase*>(o)) return HostClass::kStructureReference;
  if (dynamic_cast<const KZ_VirtualBase*>(o)) return HostClass::kVirtual;
  if (dynamic_cast<const KZ_ExternalBase*>(o)) return HostClass::kExternal;
  if (dynamic_cast<const KZ_GlobalBase*>(o)) return HostClass::kGlobal;
  if (dynamic_cast<const KZ_Matrix*>(o)) return HostClass::kArray;
  if (dynamic_cast<const KZ_StructureType*>(o)) return HostClass::kStructure;
  if (dynamic_cast<const KZ_PortType*>(o)) return HostClass::kPort;
  if (dynamic_cast<const KZ_ModelType*>(o)) return HostClass::kModel;
  if (dynamic_cast<const KZ_COMPONENTLISTNAME*>(o)) return HostClass::kComponentList;
  if (dynamic_cast<const KZ_STRINGSET*>(o)) return HostClass::kStringSet;
  if (dynamic_cast<const KZ_INTEGERSET*>(o)) return HostClass::kIntegerSet;
  if (dynamic_cast<const KZ_REALVARIABLE*>(o)) return HostClass::kRealVariable;
  if (dynamic_cast<const KZ_FalseLOGICALPARAMETER*>(o)) return HostClass::kFalseLogicalParameter;
  if (dynamic_cast<const KZ_LOGICALPARAMETER*>(o)) return HostClass::kLogicalParameter;
  if (dynamic_cast<const KZ_STRINGPARAMETER*>(o)) return HostClass::kStringParameter;
  if (dynamic_cast<const KZ_REALPARAMETER*>(o)) return HostClass::kRealParameter;
  if (dynamic_cast<const KZ_INTEGERPARAMETER*>(o)) return HostClass::kIntegerParameter;
  if (dynamic_cast<const KZ_Attribute*>(o) || dynamic_cast<const KZ_Derivative*>(o)) return HostClass::kAttribute;
  return HostClass::kNone;
}

// Whether a set holds the element an index names.
bool Holds(const YWValue& set, const std::string& index) {
  return set.HasTextElements() ? set >= index.c_str() : set >= std::atoi(index.c_str());
}

bool IsModel(HostClass c) { return c == HostClass::kModel || c == HostClass::kPort || c == HostClass::kStructure; }
bool IsReference(HostClass c) { return c == HostClass::kExternal || c == HostClass::kGlobal; }
bool IsSet(HostClass c) { return c == HostClass::kStringSet || c == HostClass::kIntegerSet; }

KZ_Value MakeValue(const JournalEntry& e) {
  const YWValue& v = e.value;
  switch (static_cast<KZ_Value::Kind>(e.valueKind)) {
    case KZ_Value::kReal:
      return KZ_Value(v.Real(), e.context, e.level, e.ordinal);
    case KZ_Value::kInteger:
      return KZ_Value(v.Integer(), e.context, e.level, e.ordinal);
    case KZ_Value::kText:
      return KZ_Value(v.String(), e.context, e.level, e.ordinal);
    case KZ_Value::kLogical:
      return KZ_Value(v.Logical(), e.context, e.level, e.ordinal);
    case KZ_Value::kSetValue:
      return KZ_Value(KZ_SetValue(v), e.context, e.level, e.ordinal);
    case KZ_Value::kSpecification:
      return KZ_Value(KZ_SpecType(v.Integer()), e.context, e.level, e.ordinal);
    default:
      return KZ_Value(v, e.context, e.level, e.ordinal);
  }
}

// A model's host objects.
struct Model {
  KZ_ModelType* type = nullptr;
  KZ_ModelExtensions* expressions = nullptr;
};

// Makes a new object of the host class T, complete where T takes the flag.
template <class T>
T* New() {
  if constexpr (std::is_constructible_v<T, bool>)
    return new T(true);
  else
    return new T;
}

// An array as the host keeps it. Bound to sets, it follows them: it makes an
// element, an object of its elements' host class, for each index the sets
// hold, one at a time, and finds an element by its index, as the host's
// arrays of one position do: first where the last one found or the one after
// it has it, then in its table.
class Array : public KZ_Matrix {
 public:
  void Bind(HostClass elements, const std::vector<KZ_Set*>& sets) {
    elements_ = elements;
    KZ_Matrix::Bind(sets);
  }
  KZ_Type* NewElement() override;
  KZ_Type* Find(const std::vector<std::string>& index) const {
    if (index.size() == 1)
      if (KZ_Type* near = FindNear(index[0].c_str())) return near;
    return FindIndex(index);
  }

 private:
  HostClass elements_ = HostClass::kNone;
};

// Calls visit.template operator()<T>() with the class T that the host makes
// objects of the class as.
template <class Visit>
auto WithClass(HostClass c, Visit visit) {
  switch (c) {
    case HostClass::kRealVariable:
      return visit.template operator()<KZ_REALVARIABLE>();
    case HostClass::kRealParameter:
      return visit.template operator()<KZ_REALPARAMETER>();
    case HostClass::kIntegerParameter:
      return visit.template operator()<KZ_INTEGERPARAMETER>();
    case HostClass::kStringParameter:
      return visit.template operator()<KZ_STRINGPARAMETER>();
    case HostClass::kLogicalParameter:
      return visit.template operator()<KZ_LOGICALPARAMETER>();
    case HostClass::kFalseLogicalParameter:
      return visit.template operator()<KZ_FalseLOGICALPARAMETER>();
    case HostClass::kStringSet:
      return visit.template operator()<KZ_STRINGSET>();
    case HostClass::kIntegerSet:
      return visit.template operator()<KZ_INTEGERSET>();
    case HostClass::kComponentList:
      return visit.template operator()<KZ_COMPONENTLISTNAME>();
    case HostClass::kArray:
      return visit.template operator()<Array>();
    case HostClass::kModel:
      return visit.template operator()<KZ_ModelTypeEx>();
    case HostClass::kPort:
      return visit.template operator()<KZ_PortTypeEx>();
    case HostClass::kStructure:
      return visit.template operator()<KZ_StructureTypeEx>();
    case HostClass::kExternal:
      return visit.template operator()<External>();
    case HostClass::kGlobal:
      return visit.template operator()<Global>();
    case HostClass::kStructureReference:
      return visit.template operator()<StructureReference>();
    default:
      return visit.template operator()<Virtual>();
  }
}

KZ_Type* Array::NewElement() {
  return WithClass(elements_, []<class T>() -> KZ_Type* {
    if constexpr (std::is_base_of_v<KZ_Type, T>)
      return New<T>();
    else
      return nullptr;
  });
}

// The classes whose objects an array may make.
bool IsElementClass(HostClass c) {
  return c != HostClass::kNone && c != HostClass::kAttribute && !IsReference(c) && c != HostClass::kVirtual &&
         c != HostClass::kStructureReference && c != HostClass::kArray;
}

// Bytes an object of the class takes in the replay's one block.
std::size_t SizeOf(HostClass c) {
  constexpr std::size_t align = alignof(std::max_align_t);
  return WithClass(c, []<class T>() { return (sizeof(T) + align - 1) / align * align; });
}

// Makes an object of the class at `at`, complete where its class takes the flag.
KZ_Containable* MakeAt(HostClass c, void* at, Model& model) {
  return WithClass(c, [&]<class T>() -> KZ_Containable* {
    T* made;
    if constexpr (std::is_constructible_v<T, bool>)
      made = new (at) T(true);
    else
      made = new (at) T;
    if constexpr (std::is_base_of_v<KZ_ModelType, T>) model = {made, made};
    return made;
  });
}
}  // namespace

struct Replay::Step {
  enum Kind {
    kMake,
    kElement,
    kAttribute,
    kRegister,
    kPortType,
    kExternalsMap,
    kAssign,
    kIndexSet,
    kGroupLimits,
    kNonZero,
    kIndexNonZero,
    kConditional,
    kLocalCount,
    kReset,
    kEquation,
    kOp,
    kTerm,
    kIndexTerm,
    kReal,
    kInteger,
    kText,
    kProcedureTerm,
    kCondExpress,
    kEndCondExpress,
    kProcedureEquation,
    kProcedureCall,
    kRebind
  } kind;
  int object = -1;  // by number; made by kMake, kElement and kAttribute
  int owner = -1;   // the owner, or the model that receives the call
  // By kind: a registration's direction and flag; an equation's counter and
  // block; a token's code or value and equation; a procedure equation's
  // position, call id, flag, counter and block; a call's block.
  int a = 0, b = 0, c = 0, d = 0, e = 0;
  double real = 0.0;
  HostClass hostClass = HostClass::kNone;
  const std::string* text = nullptr;
  const std::string* more = nullptr;  // a description; a procedure equation's suffix
  KZ_Value* value = nullptr;
  KZ_StringSetIter* index = nullptr;
  const std::vector<std::string>* elementIndex = nullptr;
  // The declaration of a statement, at its first equation.
  const Declaration* declaration = nullptr;
  // An array's first registration: what it is bound to, once registered.
  const Binding* binding = nullptr;
  // An element of an array that is bound: found once its array is bound.
  bool found = false;
  // A model that the set-up made and removed again, a sub-model of the
  // assignments' first round: made on its own, as an array makes an element.
  bool alone = false;
  // Whether its object and its owner are found before it, as elements of
  // bound arrays or attributes of such elements.
  bool findObject = false, findOwner = false;
  // Whether it may change a set's value, and so the elements of arrays.
  bool changesSets = false;
  // The elements a call names on its way to its object: the element
  // operator's look-ups.
  const std::vector<Lookup>* lookups = nullptr;
};

// How an array is bound: the host class of its elements and, for each of its
// positions, the set it follows there. That is the replay's object for the
// set the array followed in the set-up (a set member, or a component list's
// components), which the replayed calls give its values, so that the array
// makes and removes its elements one at a time as it did in the set-up; or,
// where there is none, a set of the indices its elements took at the end.
struct Replay::Binding {
  HostClass elements;
  struct Position {
    const KZ_Set* followed = nullptr;  // in the set-up
    int set = -1, list = -1;           // the replay's object, by number
    std::unique_ptr<KZ_STRINGSET> indices;
  };
  std::vector<Position> positions;
};

struct Replay::Lookup {
  int array;  // by number
  std::vector<std::string> index;
  int element;  // the element itself, by number, where the replay made it
};

struct Replay::Recording {
  std::deque<std::string> texts;
  std::deque<Binding> bindings;
  std::deque<YWValue> listValues;
  std::unordered_map<int, const YWValue*> components;  // a component list's components, by its number
  std::vector<std::pair<int, const Binding*>> left;    // the arrays the set-up left, by number
  std::deque<std::vector<Lookup>> lookups;
  std::deque<KZ_Value> values;
  std::deque<std::unique_ptr<KZ_StringSetIter>> indices;
  std::deque<std::vector<std::string>> elementIndices;
  std::deque<Declaration> declarations;
  std::vector<HostClass> classes;            // by object number
  std::vector<int> stepOf;                   // the step that makes an object, by its number
  std::vector<int> arrayOf;                  // the bound array an element is found in, by its number; -1 for others
  std::vector<const Binding*> unregistered;  // what an array that no registration binds is bound to
  std::vector<int> attributeOf;              // the step that finds an attribute of such an element, by its number
  std::vector<int> gone;                     // objects that the set-up made and removed again
  std::vector<int> rows, cols;
  // What a run made, and how each was made.
  enum Made : char { kInBlock, kAlone, kByArray };
  std::vector<KZ_Containable*> objects;
  std::vector<Made> made;
  std::vector<bool> bound;  // arrays, once bound
  // The sets' values change, and with them the elements of the arrays that
  // follow them, in rounds; an object found in the current round is as found.
  int round = 0;
  std::vector<int> foundIn;
  std::vector<Model> models;
  Procedure* procedure = nullptr;  // of the statement whose equations are being made
  // The objects lie in one block from the host allocator, as a type's
  // members lie in its instance.
  std::size_t blockBytes = 0;
  char* block = nullptr;
  char* free = nullptr;

  const std::string* Text(const std::string& text) { return &texts.emplace_back(text); }
  KZ_StringSetIter* Index(const char* element) {
    auto& index =
        indices.emplace_back(std::make_unique<KZ_StringSetIter>(KZ_StrSetValue((std::string(element) + "\"").c_str())));
    index->Next();
    return index.get();
  }
};

// One object's life as the journal shows it. Another object may take the
// address of one that has gone: the journal tells the object that lives at
// the end from those that went before it at its address. Of those, an object
// registers once, after its own members, so a pointer stands for a new one
// when it registers again, or when a member registers under it by a name it
// already holds.
struct Replay::Identity {
  const KZ_Containable* pointer;
  bool registered = false;
  bool owner = false;  // members registered under it
  bool live = false;   // the object that lives at the end, which the set-up left
  std::string how;     // how it registered
  std::string path;    // its path at its first entry
  int valueKind = -1;  // of the first value it was given
  int number = -1;     // in the replay, once made
  std::unordered_set<std::string> members;
};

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

// Records a set-up in phases: the objects of the journal's entries, the
// sub-models that came and went, the objects to make, the calls, and what a
// run needs to find the sets the arrays follow and the elements they hold.
struct Replay::Recorder {
  Recorder(Replay& replay, const std::vector<JournalEntry>& entries)
      : r(*replay.recording_), steps(replay.steps_), skipped(replay.skipped_), entries(entries) {}

  Recording& r;
  std::vector<Step>& steps;
  int& skipped;
  const std::vector<JournalEntry>& entries;

  // The identities, and the identity of each entry's object and owner.
  std::vector<Identity> ids;
  std::vector<const JournalEntry*> firstValues;
  // By address: the object that lives there at the end, and the latest of
  // those that went before it.
  std::unordered_map<const KZ_Containable*, int> living, current;
  std::vector<int> objectOf, ownerOf;
  // The variables that hold the attributes of variables that have gone.
  std::unordered_map<std::string, int> holders;
  std::unordered_map<int, std::unordered_set<std::string>> held;
  // The arrays' bindings, by number; those of the arrays that have gone, by identity.
  std::unordered_map<int, const Binding*> bindings, goneArrays;
  std::unordered_set<int> registered;  // the arrays bound at their registration
  // Each model's call records, in the order of its AddProcCall calls since its last reset.
  std::unordered_map<int, size_t> nextCall;
  std::unordered_map<int, bool> inStatement;
  int cursorTerms = 0;
  const KZ_Containable* firstIndexSet = nullptr;

  int Fresh(const KZ_Containable* pointer, const std::string& path, bool live) {
    ids.push_back(Identity{pointer});
    ids.back().path = path;
    ids.back().live = live;
    firstValues.push_back(nullptr);
    return (live ? living : current)[pointer] = static_cast<int>(ids.size()) - 1;
  }
  int Ref(const KZ_Containable* pointer, const std::string& path, bool live) {
    if (!pointer) return -1;
    auto& identities = live ? living : current;
    auto at = identities.find(pointer);
    return at != identities.end() ? at->second : Fresh(pointer, path, live);
  }
  // An object of the tree the set-up left.
  int LiveRef(const KZ_Containable* pointer) { return Ref(pointer, "", true); }

  // Whether each entry's owner is the model that lives at its address at the
  // end: it is, unless the journal names an object that went at that address
  // later, which held the address then.
  std::vector<bool> LiveOwners() const {
    std::unordered_map<const KZ_Containable*, size_t> lastGone;
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i].object && !entries[i].NamesLiveObject()) lastGone[entries[i].object] = i;
    std::vector<bool> live(entries.size(), false);
    for (size_t i = 0; i < entries.size(); ++i) {
      const auto gone = lastGone.find(entries[i].owner);
      live[i] = Live(entries[i].owner) && (gone == lastGone.end() || gone->second < i);
    }
    return live;
  }

  // The objects of each entry, and what the journal shows of each.
  void Identify() {
    objectOf.assign(entries.size(), -1);
    ownerOf.assign(entries.size(), -1);
    const std::vector<bool> liveOwner = LiveOwners();
    for (size_t i = 0; i < entries.size(); ++i) {
      const JournalEntry& e = entries[i];
      const bool liveObject = e.NamesLiveObject();
      if (e.kind == JournalEntry::kRegister) {
        if (e.owner) {
          int owner = Ref(e.owner, "", liveOwner[i]);
          if (!liveOwner[i] && ids[owner].members.count(e.name)) owner = Fresh(e.owner, "", false);
          ids[owner].members.insert(e.name);
          ids[owner].owner = true;
          ownerOf[i] = owner;
        }
        auto at = current.find(e.object);
        const int object = liveObject || (at != current.end() && !ids[at->second].registered)
                               ? Ref(e.object, e.OwnPath(), liveObject)
                               : Fresh(e.object, e.OwnPath(), false);
        ids[object].registered = true;
        ids[object].how = e.text;
        objectOf[i] = object;
        continue;
      }
      objectOf[i] = Ref(e.object, e.OwnPath(), liveObject);
      ownerOf[i] = Ref(e.owner, "", liveOwner[i]);
      if ((e.kind == JournalEntry::kAssign || e.kind == JournalEntry::kInitIndexSet) && !firstValues[objectOf[i]])
        firstValues[objectOf[i]] = &e;
    }
  }

  int Add(Step step, bool gone) {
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
  int Holder(const std::string& path, const std::string& name) {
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
  Binding* BindingOf(const KZ_Matrix& array) {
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

  // A sub-model that the set-up made and removed again: its members' names
  // and its arrays' bindings.
  struct Transient {
    std::unordered_set<std::string> members;
    std::unordered_map<std::string, const Binding*> arrays;
  };

  // The sub-models that the set-up made and removed again (the first round
  // of assignments makes some from their types' defaults) bound arrays that
  // the journal does not show. Each is made here again as the set-up made it,
  // from an index set's earlier value, and its arrays' bindings are taken.
  std::vector<Transient> RemakeTransients() {
    std::vector<Transient> transients;
    Journal::SetRecording(false);
    std::unordered_set<std::string> tried;
    for (size_t i = 0; i < entries.size(); ++i) {
      const JournalEntry& e = entries[i];
      if (e.kind != JournalEntry::kInitIndexSet || objectOf[i] < 0 || !ids[objectOf[i]].live || ownerOf[i] < 0 ||
          !ids[ownerOf[i]].live)
        continue;
      auto& set = const_cast<KZ_Set&>(static_cast<const KZ_Set&>(*e.object));
      auto& model = const_cast<KZ_ModelType&>(static_cast<const KZ_ModelType&>(*e.owner));
      const std::string name = set.Name();
      const size_t suffix = name.rfind("_SET1");
      auto* array = name.rfind("KZ_", 0) == 0 && suffix != std::string::npos
                        ? dynamic_cast<KZ_Matrix*>(model.FindProperty(name.substr(3, suffix - 3).c_str()))
                        : nullptr;
      YWValue gained = e.value;
      gained -= set.v();
      if (!array || array->Dimensions() != 1 || gained.SetSize() == 0 ||
          !tried.insert(set.PathFrom(nullptr) + "=" + e.value.Text()).second)
        continue;
      const KZ_SetValue kept = set.v();
      KZ_Value earlier = MakeValue(e), now(kept, e.context, e.level, e.ordinal);
      model.InitialiseInternalIndexSet(set, &earlier, 0);
      for (int i = 0; i < array->ElementCount(); ++i) {
        const KZ_Type& element = *array->ElementAt(i);
        if (Holds(kept, element.ElementIndex()[0])) continue;
        Transient& made = transients.emplace_back();
        for (const KZ_Containable* member : element.RegisteredMembers()) {
          made.members.insert(member->Name());
          if (ClassOf(*member) == HostClass::kArray)
            if (Binding* binding = BindingOf(static_cast<const KZ_Matrix&>(*member))) {
              // Their sets go with them.
              for (auto& position : binding->positions) position.followed = nullptr;
              made.arrays[member->Name()] = binding;
            }
        }
      }
      model.InitialiseInternalIndexSet(set, &now, 1);
    }
    Journal::SetRecording(true);
    return transients;
  }

  // The arrays that have gone, by their identity, with their bindings: each
  // takes the binding of its name in the sub-model whose members its
  // owner's were.
  void FindGoneArrays(const std::vector<Transient>& transients) {
    for (size_t i = 0; i < entries.size(); ++i) {
      const int owner = ownerOf[i];
      if (entries[i].kind != JournalEntry::kRegister || owner < 0 || ids[owner].live) continue;
      for (const Transient& transient : transients)
        if (transient.members == ids[owner].members) {
          if (auto at = transient.arrays.find(entries[i].name); at != transient.arrays.end())
            goneArrays[objectOf[i]] = at->second;
          break;
        }
    }
  }

  // Making them: a live object as what it is (an element under its array, an
  // attribute with its owner), owners first; one that has gone as what it seems.
  int Make(int id) {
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
  void MakeTree(const KZ_Containable& object) {
    Make(LiveRef(&object));
    for (const KZ_Containable* member : object.RegisteredMembers())
      if (ClassOf(*member) != HostClass::kAttribute) MakeTree(*member);
  }

  // The look-ups through which the model `from` reaches a live object: one
  // for each element on its way down to it, in an array that is bound.
  const std::vector<Lookup>* LookupsOf(int id, const KZ_Containable* from) {
    if (id < 0 || !ids[id].live) return nullptr;
    std::vector<Lookup> found;
    for (const KZ_Containable* at = ids[id].pointer; at && at != from && at->Owner(); at = at->Owner()) {
      if (at->ElementIndex().empty()) continue;
      const int array = Make(LiveRef(at->Owner()));
      if (!bindings.count(array)) continue;
      const auto known = living.find(at);
      const int element = known != living.end() ? ids[known->second].number : -1;
      found.insert(found.begin(), Lookup{array, at->ElementIndex(), element});
    }
    return found.empty() ? nullptr : &r.lookups.emplace_back(std::move(found));
  }

  // The model that made an assignment: the one at the depth the assignment's
  // context gives, on the way from the target to the root.
  const KZ_Containable* Assigner(int id, int context) const {
    if (id < 0 || !ids[id].live) return nullptr;
    std::vector<const KZ_Containable*> way;
    for (const KZ_Containable* at = ids[id].pointer; at; at = at->Owner()) way.push_back(at);
    return context >= 0 && size_t(context) < way.size() ? way[way.size() - 1 - context] : nullptr;
  }

  // The model that receives entry i's call, by number.
  int ModelOf(size_t i) {
    const int number = Make(ownerOf[i]);
    return number >= 0 && IsModel(r.classes[number]) ? number : -1;
  }
  HostClass ClassOfNumber(int number) const { return number >= 0 ? r.classes[number] : HostClass::kNone; }

  // The declaration of the next call that `owner`, by identity, records.
  const Declaration* DeclarationOf(int owner) {
    if (owner < 0 || !ids[owner].live) return nullptr;
    const auto* model = static_cast<const KZ_ModelType*>(ids[owner].pointer);
    const auto& calls = const_cast<KZ_ModelType*>(model)->ProcedureCalls().Calls();
    const size_t at = nextCall[owner];
    return at < calls.size() && calls[at].procedure ? &r.declarations.emplace_back(*calls[at].procedure) : nullptr;
  }

  // The calls, in the journal's order; a call whose object the replay cannot
  // make is counted as skipped.
  void RecordCalls(const KZ_ModelType& root) {
    for (size_t i = 0; i < entries.size(); ++i) {
      Step step{Step::kMake};
      const bool valid = RecordCall(root, i, step);
      const bool onModel = step.kind != Step::kRegister && step.kind != Step::kPortType &&
                           step.kind != Step::kExternalsMap && step.kind != Step::kAssign;
      if (!valid || (onModel && step.owner < 0)) {
        ++skipped;
        continue;
      }
      steps.push_back(step);
    }
  }

  // The step of entry i (and of the entries it takes with it, past which it
  // moves i); false where it cannot be made.
  bool RecordCall(const KZ_ModelType& root, size_t& i, Step& step) {
    const JournalEntry& e = entries[i];
    // A call to a model carries the entry's numbers, and its name where it has one.
    auto toModel = [&](Step::Kind kind, bool named = false) {
      step.kind = kind;
      step.owner = ModelOf(i);
      step.a = e.a;
      step.b = e.b;
      if (named) step.text = r.Text(e.name);
      return true;
    };
    switch (e.kind) {
      case JournalEntry::kRegister:
        step.kind = Step::kRegister;
        step.object = Make(objectOf[i]);
        step.owner = Make(ownerOf[i]);
        step.text = r.Text(e.name);
        step.more = e.description ? r.Text(*e.description) : nullptr;
        step.a = e.a;
        step.b = e.b;
        if (step.object < 0) return false;
        if (auto at = bindings.find(step.object); at != bindings.end() && registered.insert(step.object).second)
          step.binding = at->second;
        return true;
      case JournalEntry::kHostPortType:
        step.kind = Step::kPortType;
        step.object = Make(objectOf[i]);
        step.a = e.a;
        return step.object >= 0 && !IsReference(ClassOfNumber(step.object));
      case JournalEntry::kExternalsMap:
        step.kind = Step::kExternalsMap;
        step.object = Make(objectOf[i]);
        step.text = r.Text(e.name);
        return step.object >= 0;
      case JournalEntry::kAssign:
        step.kind = Step::kAssign;
        step.object = Make(objectOf[i]);
        step.lookups = LookupsOf(objectOf[i], Assigner(objectOf[i], e.context));
        step.value = &r.values.emplace_back(MakeValue(e));
        return step.object >= 0 && !IsReference(ClassOfNumber(step.object));
      case JournalEntry::kInitIndexSet:
        // The root's first index set again: a new round of SetDims and
        // assignments, in which every array is bound again.
        if (e.owner == &root && e.a == 0 && (!firstIndexSet || e.object == firstIndexSet) &&
            std::exchange(firstIndexSet, e.object))
          steps.push_back(Step{Step::kRebind});
        step.kind = Step::kIndexSet;
        step.owner = ModelOf(i);
        step.object = Make(objectOf[i]);
        step.value = &r.values.emplace_back(MakeValue(e));
        step.a = e.a;
        return IsSet(ClassOfNumber(step.object));
      case JournalEntry::kSetGroupLimits:
        return toModel(Step::kGroupLimits);
      case JournalEntry::kAddNonZero:
      case JournalEntry::kAddTerm:
        return RecordToken(i, step);
      case JournalEntry::kAddConditional:
        return toModel(Step::kConditional);
      case JournalEntry::kSetLocalEqnCount:
        return toModel(Step::kLocalCount);
      case JournalEntry::kResetExpressions:
        toModel(Step::kReset);
        nextCall[ownerOf[i]] = 0;
        inStatement[ownerOf[i]] = false;
        return true;
      case JournalEntry::kAddEquation:
        return toModel(Step::kEquation, true);
      case JournalEntry::kAddOp:
        return toModel(Step::kOp);
      case JournalEntry::kAddCondExpress:
        return toModel(Step::kCondExpress, true);
      case JournalEntry::kEndCondExpress:
        return toModel(Step::kEndCondExpress);
      case JournalEntry::kProcedure:
        return RecordProcedure(i, step);
      default:
        return false;
    }
  }

  // A non-zero or a token of an equation.
  bool RecordToken(size_t i, Step& step) {
    const JournalEntry& e = entries[i];
    const bool term = e.kind == JournalEntry::kAddTerm;
    step.owner = ModelOf(i);
    step.b = e.b;
    if (term) cursorTerms += e.a;
    switch (term ? e.c : e.object ? ExprToken::kTerm : ExprToken::kIndex) {
      case ExprToken::kTerm: {
        step.kind = term ? Step::kTerm : Step::kNonZero;
        step.object = Make(objectOf[i]);
        step.lookups = LookupsOf(objectOf[i], e.owner);
        // A variable, a parameter, a set or a time derivative, which comes with its variable.
        const HostClass c = ClassOfNumber(step.object);
        return step.object >= 0 && !IsReference(c) && !IsModel(c) && c != HostClass::kArray;
      }
      case ExprToken::kIndex:
        step.kind = term ? Step::kIndexTerm : Step::kIndexNonZero;
        step.index = r.Index(e.value.String());
        return true;
      case ExprToken::kReal:
        step.kind = Step::kReal;
        step.real = e.value.Real();
        return true;
      case ExprToken::kInteger:
        step.kind = Step::kInteger;
        step.a = e.value.Integer();
        return true;
      case ExprToken::kProc:
        step.kind = Step::kProcedureTerm;
        step.text = r.Text(e.name);
        step.a = e.value.Integer();
        return true;
      default:
        step.kind = Step::kText;
        step.text = r.Text(e.value.String());
        return true;
    }
  }

  // A procedure equation with its AddEquation, or a procedure call.
  bool RecordProcedure(size_t& i, Step& step) {
    const JournalEntry& e = entries[i];
    const int owner = ownerOf[i];
    step.owner = ModelOf(i);
    if (e.name == "Equation" && i + 1 < entries.size() && entries[i + 1].kind == JournalEntry::kAddEquation) {
      // The equation object and its AddEquation are one step.
      const JournalEntry& added = entries[++i];
      step.kind = Step::kProcedureEquation;
      const size_t bracket = e.text.rfind('[');
      step.text = r.Text(e.text.substr(0, bracket));
      step.more = r.Text(bracket == std::string::npos ? "" : e.text.substr(bracket));
      step.a = e.a;
      step.b = e.b;
      step.c = e.c;
      step.d = added.a;
      step.e = added.b;
      if (!inStatement[owner]) {
        step.declaration = DeclarationOf(owner);
        inStatement[owner] = true;
      }
      return true;
    }
    if (e.name == "AddProcCall") {
      step.kind = Step::kProcedureCall;
      step.a = e.a;
      step.b = e.b;
      ++nextCall[owner];
      inStatement[owner] = false;
      return true;
    }
    return false;
  }

  // The replay's objects for the sets the arrays followed.
  void FollowSets() {
    std::unordered_map<const KZ_Set*, int> lists;
    for (const Identity& id : ids)
      if (id.live && id.number >= 0 && r.classes[id.number] == HostClass::kComponentList) {
        auto& list = const_cast<KZ_COMPONENTLISTNAME&>(static_cast<const KZ_COMPONENTLISTNAME&>(*id.pointer));
        lists[&list.Components()] = id.number;
        r.components[id.number] = &r.listValues.emplace_back(list.v());
      }
    for (Binding& binding : r.bindings)
      for (Binding::Position& position : binding.positions) {
        if (!position.followed) continue;
        if (auto list = lists.find(position.followed); list != lists.end())
          position.list = list->second;
        else if (auto at = living.find(position.followed);
                 at != living.end() && ids[at->second].number >= 0 && IsSet(r.classes[ids[at->second].number]))
          position.set = ids[at->second].number;
      }
  }

  // Where a run finds the elements of bound arrays and their attributes, and
  // the arrays it binds again in each round.
  void IndexElements() {
    // An array that no registration binds is bound where an element of it is
    // first found.
    r.unregistered.assign(r.classes.size(), nullptr);
    for (const Step& step : steps)
      if (step.found && !registered.count(step.owner)) r.unregistered[step.owner] = bindings[step.owner];
    r.arrayOf.assign(r.classes.size(), -1);
    for (const Step& step : steps)
      if (step.found) r.arrayOf[step.object] = step.owner;
    r.attributeOf.assign(r.classes.size(), -1);
    for (size_t i = 0; i < steps.size(); ++i)
      if (steps[i].kind == Step::kAttribute && steps[i].owner >= 0 && r.arrayOf[steps[i].owner] >= 0)
        r.attributeOf[steps[i].object] = static_cast<int>(i);
    const std::unordered_set<int> gone(r.gone.begin(), r.gone.end());
    for (const auto& [number, binding] : bindings)
      if (!gone.count(number)) r.left.emplace_back(number, binding);
    auto found = [&](int number) { return number >= 0 && (r.arrayOf[number] >= 0 || r.attributeOf[number] >= 0); };
    for (Step& step : steps) {
      const bool made = step.kind == Step::kMake || step.kind == Step::kElement || step.kind == Step::kAttribute;
      step.findObject = !made && found(step.object);
      step.findOwner = found(step.owner);
      step.changesSets = ChangesSets(step);
    }
  }

  // Whether a step may change a set's value: a registration, an index set, a
  // new round, or an assignment to a set or a component list.
  bool ChangesSets(const Step& step) const {
    switch (step.kind) {
      case Step::kRegister:
      case Step::kIndexSet:
      case Step::kRebind:
        return true;
      case Step::kAssign:
        return IsSet(r.classes[step.object]) || r.classes[step.object] == HostClass::kComponentList;
      default:
        return false;
    }
  }

  // The storage a run takes: the cursors of the terms and the block of the objects.
  void SizeStorage() {
    r.rows.assign(cursorTerms + 1, 0);
    r.cols.assign(cursorTerms + 1, 0);
    for (const Step& step : steps)
      if ((step.kind == Step::kMake && !step.alone) || step.kind == Step::kElement)
        r.blockBytes += SizeOf(step.hostClass);
  }
};

Replay::Replay(const KZ_ModelType& root, const std::vector<JournalEntry>& entries)
    : recording_(std::make_unique<Recording>()) {
  Recorder recorder(*this, entries);
  recorder.Identify();
  recorder.FindGoneArrays(recorder.RemakeTransients());
  recorder.MakeTree(root);
  recorder.RecordCalls(root);
  recorder.FollowSets();
  recorder.IndexElements();
  recorder.SizeStorage();
}

Replay::~Replay() { Clear(); }

int Replay::Calls() const { return static_cast<int>(steps_.size()); }

void Replay::Run() {
  Recording& r = *recording_;
  Clear();
  r.objects.assign(r.classes.size(), nullptr);
  r.made.assign(r.classes.size(), Recording::kInBlock);
  r.bound.assign(r.classes.size(), false);
  r.round = 0;
  r.foundIn.assign(r.classes.size(), -1);
  r.models.assign(r.classes.size(), Model{});
  r.free = r.block = static_cast<char*>(MyAllocate(r.blockBytes));
  int* rows = r.rows.data();
  int* cols = r.cols.data();
  for (const Step& s : steps_) {
    if (s.lookups)
      for (const Lookup& lookup : *s.lookups) {
        auto* array = static_cast<Array*>(r.objects[lookup.array]);
        if (lookup.element >= 0 && r.arrayOf[lookup.element] == lookup.array)
          Find(lookup.element);
        else if (array)
          array->Find(lookup.index);
      }
    // An element an array makes is found where it is met, as the array holds
    // it then; a call on an object that is not there is not made.
    const bool made = s.kind == Step::kMake || s.kind == Step::kElement || s.kind == Step::kAttribute;
    if (s.findObject) Find(s.object);
    if (s.findOwner) Find(s.owner);
    KZ_Containable* object = s.object >= 0 ? r.objects[s.object] : nullptr;
    KZ_Containable* owner = s.owner >= 0 ? r.objects[s.owner] : nullptr;
    const Model& model = s.owner >= 0 ? r.models[s.owner] : Model{};
    if ((s.object >= 0 && !made && !object) || (s.owner >= 0 && !owner && s.kind != Step::kMake)) continue;
    if (s.changesSets) ++r.round;
    switch (s.kind) {
      case Step::kMake:
      case Step::kElement: {
        KZ_Containable*& made = r.objects[s.object];
        if (s.found) break;
        if (s.alone) {
          KZ_ModelTypeEx* model = New<KZ_ModelTypeEx>();
          made = model;
          r.models[s.object] = {model, model};
          r.made[s.object] = Recording::kAlone;
          break;
        }
        made = MakeAt(s.hostClass, r.free, r.models[s.object]);
        r.free += SizeOf(s.hostClass);
        if (s.kind == Step::kElement && made) {
          made->SetOwnerAndName(owner, "");
          made->SetElementIndex(*s.elementIndex);
        }
        break;
      }
      case Step::kAttribute:
        r.objects[s.object] = owner ? owner->FindProperty(s.text->c_str()) : nullptr;
        break;
      case Step::kRegister: {
        const char* name = s.text->c_str();
        const char* description = s.more ? s.more->c_str() : nullptr;
        const auto direction = KZ_Direction(s.a);
        switch (r.classes[s.object]) {
          case HostClass::kExternal:
            static_cast<KZ_ExternalBase*>(object)->AddProperty(owner, name, description, direction, s.b);
            break;
          case HostClass::kGlobal:
            static_cast<KZ_GlobalBase*>(object)->AddProperty(owner, name, description, direction, s.b);
            break;
          case HostClass::kStructureReference:
            static_cast<KZ_GlobalStructureRefBase*>(object)->AddProperty(owner, name, description, direction, s.b);
            break;
          case HostClass::kVirtual:
            static_cast<KZ_VirtualBase*>(object)->AddProperty(owner, name, description, direction, s.b);
            break;
          default:
            static_cast<KZ_Type*>(object)->AddProperty(owner, name, description, direction, s.b);
            break;
        }
        if (s.binding) Bind(s.object, *s.binding);
        if (auto list = r.components.find(s.object); list != r.components.end())
          static_cast<KZ_COMPONENTLISTNAME*>(object)->Components().AssignUser(*list->second);
        break;
      }
      case Step::kPortType:
        static_cast<KZ_Type*>(object)->HostPortType(KZ_HostPortType(s.a));
        break;
      case Step::kExternalsMap:
        object->ExternalsMap(s.text->c_str());
        break;
      case Step::kAssign:
        if (object) static_cast<KZ_VarParamProp*>(object)->Assign(s.value);
        break;
      case Step::kIndexSet:
        model.type->InitialiseInternalIndexSet(*static_cast<KZ_Set*>(object), s.value, s.a);
        break;
      case Step::kGroupLimits:
        model.type->SetGroupLimits(s.a);
        break;
      case Step::kNonZero:
        if (object) model.type->AddNonZero(*static_cast<KZ_VarParam*>(object));
        break;
      case Step::kIndexNonZero:
        model.type->AddNonZero(*s.index);
        break;
      case Step::kConditional:
        model.type->AddConditional();
        break;
      case Step::kLocalCount:
        model.type->SetLocalEqnCount(s.a);
        break;
      case Step::kReset:
        model.expressions->ResetExpressions();
        break;
      case Step::kEquation: {
        int counter = s.a;
        model.type->AddEquation(s.text->c_str(), counter, s.b);
        break;
      }
      case Step::kOp:
        model.expressions->AddOp(EOp(s.a), s.b);
        break;
      case Step::kTerm:
        if (object) model.expressions->AddTerm(*static_cast<KZ_VarParam*>(object), rows, cols, s.b);
        break;
      case Step::kIndexTerm:
        model.expressions->AddTerm(*s.index, rows, cols, s.b);
        break;
      case Step::kReal:
        model.expressions->AddTerm(s.real, s.b);
        break;
      case Step::kInteger:
        model.expressions->AddTerm(s.a, s.b);
        break;
      case Step::kText:
        model.expressions->AddTerm(s.text->c_str(), s.b);
        break;
      case Step::kProcedureTerm:
        model.expressions->AddProcExpression(r.procedure, s.a, s.b, s.text->c_str());
        break;
      case Step::kCondExpress:
        model.expressions->AddCondExpress(s.a, s.text->c_str(), s.b);
        break;
      case Step::kEndCondExpress:
        model.expressions->EndCondExpress(s.b);
        break;
      case Step::kProcedureEquation: {
        if (s.declaration) r.procedure = new Procedure(*s.declaration);
        int counter = s.d;
        auto* equation = new KZ_ProcedureEquationType(r.procedure, s.a, s.b, model.type, s.text->c_str(), counter, s.c,
                                                      s.more->c_str());
        model.type->AddEquation(equation, counter, s.e);
        break;
      }
      case Step::kProcedureCall:
        model.type->AddProcCall(s.b ? r.procedure : nullptr, s.a);
        if (r.procedure) r.procedure->Release();
        r.procedure = nullptr;
        break;
      case Step::kRebind:
        for (const auto& [number, binding] : r.left)
          if (r.objects[number]) static_cast<Array*>(r.objects[number])->Bind(binding->elements, SetsOf(*binding));
        break;
    }
  }
  // What the set-up removed again, the host has removed too.
  for (auto at = r.gone.rbegin(); at != r.gone.rend(); ++at) Destroy(*at);
}

// Binds an array, which makes its elements.
void Replay::Bind(int array, const Binding& binding) {
  Recording& r = *recording_;
  static_cast<Array*>(r.objects[array])->Bind(binding.elements, SetsOf(binding));
  r.bound[array] = true;
  ++r.round;
}

// The sets an array follows in the replay.
std::vector<KZ_Set*> Replay::SetsOf(const Binding& binding) const {
  const Recording& r = *recording_;
  std::vector<KZ_Set*> sets;
  for (const Binding::Position& position : binding.positions) {
    KZ_Containable* set = position.set >= 0 ? r.objects[position.set] : nullptr;
    KZ_Containable* list = position.list >= 0 ? r.objects[position.list] : nullptr;
    sets.push_back(set    ? static_cast<KZ_Set*>(set)
                   : list ? &static_cast<KZ_COMPONENTLISTNAME*>(list)->Components()
                          : position.indices.get());
  }
  return sets;
}

// An element of a bound array as the array holds it now, or none (an array
// that no registration binds is bound now); an attribute of one as it holds it.
// What was found stands until a set may have changed.
void Replay::Find(int number) {
  Recording& r = *recording_;
  if (r.foundIn[number] == r.round) return;
  r.foundIn[number] = r.round;
  if (const int at = r.attributeOf[number]; at >= 0) {
    // An attribute of such an element, as that element holds it now.
    const Step& step = steps_[at];
    Find(step.owner);
    KZ_Containable* owner = r.objects[step.owner];
    r.objects[number] = owner ? owner->FindProperty(step.text->c_str()) : nullptr;
    return;
  }
  const int array = r.arrayOf[number];
  if (array < 0) return;
  KZ_Containable*& found = r.objects[number];
  found = nullptr;
  r.models[number] = Model{};
  auto* bound = static_cast<Array*>(r.objects[array]);
  if (!bound) return;
  const Step& step = steps_[r.stepOf[number]];
  if (!r.bound[array] && r.unregistered[array]) Bind(array, *r.unregistered[array]);
  if (!(found = bound->Find(*step.elementIndex))) return;
  r.made[number] = Recording::kByArray;
  WithClass(step.hostClass, [&]<class T>() {
    if constexpr (std::is_base_of_v<KZ_ModelType, T>) {
      T* element = static_cast<T*>(static_cast<KZ_Type*>(found));
      r.models[number] = {element, element};
    }
  });
}

// An object the replay made, unless it is an attribute, which its owner
// holds, or an element, which its array holds.
void Replay::Destroy(int number) {
  Recording& r = *recording_;
  KZ_Containable*& object = r.objects[number];
  if (object && r.classes[number] != HostClass::kAttribute) {
    if (r.made[number] == Recording::kAlone)
      delete object;
    else if (r.made[number] == Recording::kInBlock)
      object->~KZ_Containable();
  }
  object = nullptr;
}

// Members go before their owners: last made, first given back.
void Replay::Clear() {
  Recording& r = *recording_;
  if (r.procedure) r.procedure->Release();
  r.procedure = nullptr;
  for (int number = static_cast<int>(r.objects.size()) - 1; number >= 0; --number) Destroy(number);
  r.objects.clear();
  MyFree(r.block);
  r.block = r.free = nullptr;
}

}  // namespace bench
