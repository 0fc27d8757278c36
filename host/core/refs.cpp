#include "kz_refs.h"

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "kz_array.h"
#include "kz_diagnostic.h"
#include "kz_user_text.h"
#include "stand_ins.h"

namespace {
// Makes "Feed" and "FEED" one key. The map keeps the spelling that came first.
struct NoCase {
  bool operator()(const std::string& a, const std::string& b) const { return CompareNoCase(a.c_str(), b.c_str()) < 0; }
};

// The flowsheet's globals, global structures and component lists, one
// reference held on each.
template <class T>
class Registry {
 public:
  T* Define(const char* name, T* object) {
    T*& slot = objects_[name];  // the one step that may run out of memory
    // The new reference is taken before the old one is released, so defining the same object again
    // under its name cannot destroy it.
    object->AddRef();
    if (slot) slot->Release();
    slot = object;
    return object;
  }
  // Only looks: an unknown name gives null and adds no entry, and a null name is searched as an
  // empty one.
  T* Find(const char* name) const {
    auto at = objects_.find(name ? name : "");
    return at == objects_.end() ? nullptr : at->second;
  }
  // Plain pointers in the order of the names, without references: they last only as long as
  // something else holds the objects.
  std::vector<T*> All() const {
    std::vector<T*> all;
    for (const auto& entry : objects_) all.push_back(entry.second);
    return all;
  }
  void Clear() {
    // The entries are moved out first, so anything a Release sets off finds an empty registry and
    // not one in the middle of a walk.
    auto objects = std::move(objects_);
    objects_.clear();
    for (auto& [name, object] : objects) object->Release();
  }

 private:
  std::map<std::string, T*, NoCase> objects_;
};

Registry<KZ_Type>& Globals() {
  static Registry<KZ_Type> globals;
  return globals;
}
Registry<KZ_ModelType>& Structures() {
  static Registry<KZ_ModelType> structures;
  return structures;
}
Registry<KZ_COMPONENTLISTNAME>& ComponentLists() {
  static Registry<KZ_COMPONENTLISTNAME> lists;
  return lists;
}

std::string PathOf(const KZ_Containable* member) { return member->PathFrom(nullptr); }

// The reference that last yielded a structure, and that structure.
struct Reached {
  // One pair for the whole process, overwritten by each Dereference and holding no reference.
  // KZ_StructureType::Assign uses it to find its way back from a structure to the member that
  // named it.
  const KZ_GlobalStructureRefBase* reference = nullptr;
  const KZ_ModelType* structure = nullptr;
} reached;

// The stand-ins, one for each class of reference: the library only reads a
// stand-in, so the references of one class share it, each holding a
// reference on it, and the last to go takes it along. Never destroyed: it
// holds no reference of its own.
std::unordered_map<std::type_index, KZ_ModelType*>& SharedStandIns() {
  static auto* standIns = new std::unordered_map<std::type_index, KZ_ModelType*>;
  return *standIns;
}

// The stand-in the references of this one's class share, made now if there
// is none, with one reference taken; null when none could be made.
KZ_ModelType* TakeStandIn(KZ_GlobalStructureRefBase& reference) {
  KZ_ModelType*& shared = SharedStandIns()[typeid(reference)];
  if (!shared) shared = reference.CreateDummyInstance();
  if (shared) shared->AddRef();
  return shared;
}

void ReleaseStandIn(KZ_ModelType* standIn) {
  // A count of 1 means the release below is the last one. The entry has to go before the object,
  // or the next TakeStandIn would hand out a destroyed structure.
  if (standIn->RefCount() == 1) {
    auto& standIns = SharedStandIns();
    // Searched by pointer and not by class: the call comes from the base destructor, where typeid
    // would no longer give the derived class the entry was made under.
    for (auto at = standIns.begin(); at != standIns.end(); ++at)
      if (at->second == standIn) {
        standIns.erase(at);
        break;
      }
  }
  standIn->Release();
}
}  // namespace

// ------------------------------------------------------------------ externals

KZ_ExternalBase::KZ_ExternalBase(KZ_Containable*) {}
// The link is not taken over: a copy has to be linked for its own place.
KZ_ExternalBase::KZ_ExternalBase(const KZ_ExternalBase& other) : KZ_Containable(other) {}
KZ_ExternalBase& KZ_ExternalBase::operator=(const KZ_ExternalBase& other) {
  KZ_Containable::operator=(other);
  return *this;  // the link belongs to the member's place, not to its value
}
KZ_ExternalBase::~KZ_ExternalBase() = default;

KZ_ExternalBase* KZ_ExternalBase::AddProperty(KZ_Containable* owner, const char* name, const char* description,
                                              KZ_Direction direction, bool flag) {
  Register(owner, name, description, direction, flag, "external");
  // The linking code casts a member by its kind without a further check, so the kind must match
  // the class.
  SetKind(HostKind::kExternal);
  return this;
}

KZ_Containable* KZ_ExternalBase::ExternalLink() const {
  // The link holds no reference, so the target may have gone since linking. IsLive catches that as
  // well as a link never made.
  if (!link_ || !KZ_Containable::IsLive(link_))
    host::Fatal("%s: external reference used before it was linked", PathOf(this).c_str());
  return link_;
}

// ------------------------------------------------------------------- globals

KZ_GlobalBase::KZ_GlobalBase(KZ_Containable*) {}
KZ_GlobalBase::KZ_GlobalBase(const KZ_GlobalBase& other) : KZ_Containable(other) {}
KZ_GlobalBase& KZ_GlobalBase::operator=(const KZ_GlobalBase& other) {
  KZ_Containable::operator=(other);
  return *this;
}
KZ_GlobalBase::~KZ_GlobalBase() = default;

KZ_GlobalBase* KZ_GlobalBase::AddProperty(KZ_Containable* owner, const char* name, const char* description,
                                          KZ_Direction direction, bool flag) {
  Register(owner, name, description, direction, flag, "global");
  SetKind(HostKind::kGlobal);
  return this;
}

KZ_Type* KZ_GlobalBase::GlobalLink() const {
  // The registry holds the global, not this member, so clearing the registry can leave a link to
  // an object that is gone.
  if (!link_ || !KZ_Containable::IsLive(link_))
    host::Fatal("%s: global parameter used before it was linked", PathOf(this).c_str());
  return link_;
}

// -------------------------------------------------------- global structures

KZ_GlobalStructureRefBase::KZ_GlobalStructureRefBase(KZ_ModelType*) {}
KZ_GlobalStructureRefBase::KZ_GlobalStructureRefBase(const KZ_GlobalStructureRefBase& other)
    : KZ_STRINGPARAMETER(other) {}
KZ_GlobalStructureRefBase& KZ_GlobalStructureRefBase::operator=(const KZ_GlobalStructureRefBase& other) {
  KZ_STRINGPARAMETER::operator=(other);
  return *this;
}
KZ_GlobalStructureRefBase::~KZ_GlobalStructureRefBase() {
  // Forgotten here, so that a later assignment to the structure does not reach a reference that no
  // longer exists.
  if (reached.reference == this) reached = {};
  if (standIn_) ReleaseStandIn(standIn_);
}

KZ_Type* KZ_GlobalStructureRefBase::AddProperty(KZ_Containable* owner, const char* name, const char* description,
                                                KZ_Direction direction, bool flag) {
  Register(owner, name, description, direction, flag, "globalstructure");
  SetKind(HostKind::kGlobalStructure);
  return this;
}

KZ_ModelType* KZ_GlobalStructureRefBase::Dereference() const {
  const char* name = v();
  KZ_ModelType* structure = *name ? Structures().Find(name) : nullptr;
  if (structure && !const_cast<KZ_GlobalStructureRefBase*>(this)->CheckCompatibleStructureType(structure))
    structure = nullptr;
  // A name that designates no structure of the member's type has the
  // stand-in take its place.
  if (structure) {
    unresolved_.clear();
  } else {
    // Copied only when the text differs, so repeated calls under the same unresolved name do not
    // copy it again.
    if (unresolved_ != name) unresolved_ = name;
    structure = standIn_;
  }
  if (!structure) host::Fatal("%s: global-structure reference used before it was linked", PathOf(this).c_str());
  reached = {this, structure};
  return structure;
}

// Tells whether the last Dereference failed to resolve the name the member has now. After the name
// changes the answer is false until Dereference has tried the new one.
bool KZ_GlobalStructureRefBase::StandsInForItsName() const {
  return *v() && CompareNoCase(unresolved_.c_str(), v()) == 0;
}

const char* KZ_StructureType::v() const { return Name(); }

// Assigning a text to a structure changes no structure: it renames the reference that yielded it.
// This works only straight after that Dereference, and is refused once another structure has been
// yielded or the reference has gone.
KZ_AssignStatus KZ_StructureType::Assign(KZ_Value* value) {
  if (reached.structure != this || !KZ_Containable::IsLive(reached.reference)) {
    host::Diagnose("%s: a structure is named only through the reference that has just yielded it",
                   PathOf(this).c_str());
    return KZ_AssignRefused;
  }
  auto* reference = const_cast<KZ_GlobalStructureRefBase*>(reached.reference);
  if (!value || value->value().ValueType() != YWValue::kText) {
    host::Diagnose("%s: a global structure is named by a text", PathOf(reference).c_str());
    return KZ_AssignRefused;
  }
  return reference->Assign(value);
}

// ------------------------------------------------------------- virtual slots

KZ_VirtualBase::KZ_VirtualBase(KZ_Type*) : KZ_STRINGPARAMETER(false) {}
KZ_VirtualBase::KZ_VirtualBase(const KZ_VirtualBase& other) : KZ_STRINGPARAMETER(other) {}
KZ_VirtualBase& KZ_VirtualBase::operator=(const KZ_VirtualBase& other) {
  KZ_STRINGPARAMETER::operator=(other);
  return *this;  // the object that fills a slot stays with that slot
}
// Filling with null releases the object the slot holds.
KZ_VirtualBase::~KZ_VirtualBase() { HostLinks::FillVirtual(*this, nullptr); }

KZ_Type* KZ_VirtualBase::AddProperty(KZ_Containable* owner, const char* name, const char* description,
                                     KZ_Direction direction, bool flag) {
  Register(owner, name, description, direction, flag, "virtual");
  SetKind(HostKind::kVirtual);
  return this;
}

KZ_Type* KZ_VirtualBase::VirtualLink() const {
  // No IsLive test as for externals and globals: the slot holds its own reference, so the object
  // cannot go before it.
  if (!link_) host::Fatal("%s: replaceable member used before it was filled", PathOf(this).c_str());
  return link_;
}

// ----------------------------------------------------------------- multiport

KZ_MULTIPORT_BaseType::KZ_MULTIPORT_BaseType() { m_connectionNames.SetOwnerAndName(nullptr, "ConnectionNames"); }
KZ_MULTIPORT_BaseType::KZ_MULTIPORT_BaseType(const KZ_MULTIPORT_BaseType& other)
    : KZ_PortType(other), m_connectionNames(other.m_connectionNames) {}
KZ_MULTIPORT_BaseType& KZ_MULTIPORT_BaseType::operator=(const KZ_MULTIPORT_BaseType& other) {
  KZ_PortType::operator=(other);
  m_connectionNames = other.m_connectionNames;
  return *this;
}
KZ_MULTIPORT_BaseType::~KZ_MULTIPORT_BaseType() = default;

const char* KZ_MULTIPORT_BaseType::KZ_ContainerId() { return "Multiport\tV7.2"; }

KZ_Direction KZ_MULTIPORT_BaseType::Direction() const { return KZ_Direction(DirectionValue()); }
KZ_HostPortType KZ_MULTIPORT_BaseType::HostPortType() const { return KZ_HostPortType(HostPortTypeValue()); }

bool KZ_MULTIPORT_BaseType::ContainerDerivesFrom(const char* name) const {
  // The whole id has to match, with its tab and version: "Multiport" alone does not.
  return CompareNoCase(KZ_ContainerId(), name) == 0;
}

void KZ_MULTIPORT_BaseType::DumpStructure() {
  // A named std::function lets the lambda call itself. A member is printed before those below it,
  // with its path taken from this object.
  std::function<void(const KZ_Containable&)> dump = [&](const KZ_Containable& at) {
    for (const KZ_Containable* member : at.RegisteredMembers()) {
      std::printf("%s\n", member->PathFrom(this).c_str());
      dump(*member);
    }
  };
  dump(*this);
}

// ------------------------------------------- externals over host classes

#define HOST_EXTERNAL(T)                                                            \
  KZ_External<T>::KZ_External() : KZ_ExternalBase(nullptr) {}                       \
  KZ_External<T>::KZ_External(const KZ_External& other) : KZ_ExternalBase(other) {} \
  KZ_External<T>& KZ_External<T>::operator=(const KZ_External& other) {             \
    KZ_ExternalBase::operator=(other);                                              \
    return *this;                                                                   \
  }                                                                                 \
  KZ_External<T>::~KZ_External() = default;                                         \
  const char* KZ_External<T>::ExternalTypeName() { return T::KZ_ContainerId(); }

// The macro leaves out operator*, which is written by hand below for the integer and string
// parameters.
HOST_EXTERNAL(KZ_INTEGERPARAMETER)
HOST_EXTERNAL(KZ_STRINGPARAMETER)
HOST_EXTERNAL(KZ_REALPARAMETER)
HOST_EXTERNAL(KZ_STRINGSET)

KZ_INTEGERPARAMETER& KZ_External<KZ_INTEGERPARAMETER>::operator*() {
  // The cast checks nothing and linking goes by name, so the target has to be an integer
  // parameter.
  return static_cast<KZ_INTEGERPARAMETER&>(*ExternalLink());
}
KZ_STRINGPARAMETER& KZ_External<KZ_STRINGPARAMETER>::operator*() {
  return static_cast<KZ_STRINGPARAMETER&>(*ExternalLink());
}

// ------------------------------------------------------------------- linking

void HostLinks::LinkExternal(KZ_ExternalBase& member, KZ_Containable* target) { member.link_ = target; }

namespace {
// The target name that the externals map gives an external, or its own name.
std::string MappedName(const std::string& map, const char* external) {
  // Goes through the entries between commas and takes the first that matches. With
  // "IN=FEED,OUTSTREAM", IN gives FEED, OUTSTREAM gives OUT, and any other name is returned as it
  // is.
  size_t start = 0;
  // An empty map still gets one pass, with an empty entry that matches nothing. After the last
  // entry `start` is size + 1, which ends the loop.
  while (start <= map.size()) {
    size_t end = map.find(',', start);
    if (end == std::string::npos) end = map.size();
    std::string entry = map.substr(start, end - start);
    size_t b = entry.find_first_not_of(' '), e = entry.find_last_not_of(' ');
    // Blanks are dropped at the ends of an entry only, so those beside the equals sign stay part
    // of the names.
    entry = b == std::string::npos ? "" : entry.substr(b, e - b + 1);
    size_t equals = entry.find('=');
    // Without an equals sign the position is npos, and the whole entry becomes `from`.
    std::string from = entry.substr(0, equals), to;
    if (equals != std::string::npos) {
      to = entry.substr(equals + 1);
    } else {
      const std::string suffix = "STREAM";
      // The name must be longer than the suffix, so a bare "STREAM" does not map to an empty name.
      // An entry with neither an equals sign nor the suffix leaves `to` empty and is passed over.
      if (from.size() > suffix.size() && CompareNoCase(from.c_str() + from.size() - suffix.size(), suffix.c_str()) == 0)
        to = from.substr(0, from.size() - suffix.size());
    }
    if (!to.empty() && CompareNoCase(from.c_str(), external) == 0) return to;
    start = end + 1;
  }
  return external;
}

// The object whose members an instance's externals refer to.
KZ_Containable* ParentOf(const KZ_Containable& instance) {
  KZ_Containable* owner = instance.Owner();
  // An element's owner is its array, which has no objects to refer to by these names, so the
  // array's own owner is taken. Null when there is no owner.
  return owner && owner->Kind() == KZ_Containable::HostKind::kArray ? owner->Owner() : owner;
}

// The externals map that applies to an instance: its own or its array's.
std::string ExternalsMapOf(const KZ_Containable& instance) {
  std::string map = instance.ExternalsMapName();
  if (const KZ_Containable* array = instance.Owner(); array && array->Kind() == KZ_Containable::HostKind::kArray) {
    // The instance's own map goes first, and MappedName takes the first match, so an entry of its
    // own wins over the array's. The comma is added only between two maps that are both there.
    if (!map.empty() && *array->ExternalsMapName()) map += ",";
    map += array->ExternalsMapName();
  }
  return map;
}
}  // namespace

// Links each external of the instance to the parent's object of its mapped name and returns how
// many found none.
int HostLinks::LinkExternalsByName(KZ_Containable& instance, KZ_Containable& parent) {
  using HostKind = KZ_Containable::HostKind;
  std::optional<std::string> map;  // read at the first external: most objects have none
  int unlinked = 0;
  for (KZ_Containable* member : instance.RegisteredMembers()) {
    if (member->Kind() != HostKind::kExternal) continue;
    auto* external = static_cast<KZ_ExternalBase*>(member);
    if (!map) map = ExternalsMapOf(instance);
    KZ_Containable* target = parent.FindProperty(MappedName(*map, external->Name()).c_str());
    // A replaceable member stands for the object that fills it, an external
    // for the object it is linked to (the parent's are linked first).
    if (target && target->Kind() == HostKind::kVirtual) target = static_cast<KZ_VirtualBase*>(target)->link_;
    // Tested after the slot, so an external that fills a slot is followed as well.
    if (target && target->Kind() == HostKind::kExternal) target = static_cast<KZ_ExternalBase*>(target)->link_;
    // Written even when null, so that linking again does not leave an old target in place.
    external->link_ = target;
    if (!target) ++unlinked;
  }
  return unlinked;
}

KZ_Type* HostLinks::DefineGlobal(const char* name, KZ_Type* global) {
  if (!name || !*name || !global) {
    host::Diagnose("a global needs a name and an object");
    return nullptr;
  }
  // Named before it is registered: if this throws, the registry is unchanged.
  global->SetOwnerAndName(nullptr, name);
  return Globals().Define(name, global);
}

KZ_Type* HostLinks::Global(const char* name) { return Globals().Find(name); }

bool HostLinks::LinkGlobal(KZ_GlobalBase& member) {
  // The first member to ask for a name brings the global into being from its own default. Later
  // members of that name find this one and share it.
  KZ_Type* global = Global(member.Name());
  if (!global) {
    global = member.NewDefaultGlobal();
    if (!global) {
      host::OutOfMemory("%s: the global could not be created", PathOf(&member).c_str());
      member.link_ = nullptr;
      return false;
    }
    // Held while it is defined: it goes again if the flowsheet cannot keep it.
    global->AddRef();
    // The registry takes its reference only after its entry exists, so if this throws, the
    // reference taken above is the one to give back before passing the error on.
    try {
      DefineGlobal(member.Name(), global);
    } catch (...) {
      global->Release();
      throw;
    }
    global->Release();
  }
  member.link_ = global;
  return true;
}

KZ_ModelType* HostLinks::DefineGlobalStructure(const char* name, KZ_ModelType* structure) {
  if (!name || !*name || !structure) {
    host::Diagnose("a global structure needs a name and an object");
    return nullptr;
  }
  structure->SetOwnerAndName(nullptr, name);
  return Structures().Define(name, structure);
}

KZ_ModelType* HostLinks::CreateGlobalStructure(KZ_GlobalStructureRefBase& reference, const char* name) {
  if (!name || !*name) {
    host::Diagnose("a global structure needs a name");
    return nullptr;
  }
  KZ_ModelType* structure = reference.CreateDummyInstance();
  if (!structure) {
    host::Diagnose("%s: no structure could be created", PathOf(&reference).c_str());
    return nullptr;
  }
  return DefineGlobalStructure(name, structure);
}

KZ_ModelType* HostLinks::GlobalStructure(const char* name) { return Structures().Find(name); }

std::vector<KZ_ModelType*> HostLinks::GlobalStructures() { return Structures().All(); }

KZ_COMPONENTLISTNAME* HostLinks::DefineComponentList(const char* name, const KZ_SetValue& components) {
  if (!name || !*name) {
    host::Diagnose("a component list needs a name");
    return nullptr;
  }
  // Null covers only the list object itself. Naming it and copying the components may still throw,
  // hence the catch below as well.
  KZ_COMPONENTLISTNAME* list = new (std::nothrow) KZ_COMPONENTLISTNAME;
  if (!list) {
    host::OutOfMemory("the component list %s could not be made", name);
    return nullptr;
  }
  try {
    list->SetOwnerAndName(nullptr, name);
    list->Components().AssignUser(components);
    return ComponentLists().Define(name, list);
  } catch (...) {
    delete list;  // memory ran out before the registry held it
    throw;
  }
}

KZ_COMPONENTLISTNAME* HostLinks::ComponentList(const char* name) { return ComponentLists().Find(name); }

// Puts an object into the slot, or empties it when given null. The slot takes its own reference,
// so a caller holding one keeps it and has to release it.
void HostLinks::FillVirtual(KZ_VirtualBase& slot, KZ_Type* object) {
  if (object) {
    object->AddRef();
    try {
      // The object takes the slot's owner and name, and so is found in the tree where the slot
      // stands.
      object->SetOwnerAndName(slot.Owner(), slot.Name());
    } catch (...) {
      object->Release();  // the slot never held it
      throw;
    }
  }
  // The slot points to the new object before the old one is released, and the new reference is
  // already taken. Filling a slot with the object it holds is therefore harmless, and a destructor
  // that runs here sees the slot in its new state.
  KZ_Type* old = slot.link_;
  slot.link_ = object;
  if (old) old->Release();
}

namespace {
// An array over integers whose elements a library type's factory makes.
class FactoryArray : public KZ_BASE_I {
 public:
  explicit FactoryArray(HostLinks::TypeFactory factory) : factory_(factory) {}
  // Elements are made when the array asks for them, which is why the factory is kept and not a
  // finished object.
  KZ_Type* NewElement() override { return factory_(); }

 private:
  HostLinks::TypeFactory factory_;
};

// The container id of the elements of the slot's default array, when that
// is an array over integers; empty otherwise.
std::string IntegerArrayElementType(KZ_VirtualBase& slot) {
  // A default array and one of its elements are made just to ask for the id, and both are released
  // again. The slot itself is not filled.
  KZ_Type* filling = slot.NewDefaultVirtual();
  if (!filling) return {};
  filling->AddRef();
  std::string type;
  if (auto* array = dynamic_cast<KZ_BASE_I*>(filling))
    if (KZ_Type* element = array->NewElement()) {
      element->AddRef();
      // Copied into a string before the element is released.
      type = element->KZ_DefaultDESCRIPTION();
      element->Release();
    }
  filling->Release();
  return type;
}
}  // namespace

// Fills the slot with an object of the named type or, if the slot takes an array, with an array of
// such objects. It returns false with a report when the type is unknown or does not derive from
// what the slot takes, and the slot then keeps what it held.
bool HostLinks::FillVirtualWith(KZ_VirtualBase& slot, const std::string& type) {
  const TypeFactory factory = StandInObjects().FactoryOf(type);
  if (!factory) {
    host::Diagnose("%s: the library has no type %s", host::Printable(PathOf(&slot)).c_str(), host::Printable(type).c_str());
    return false;
  }
  // A slot whose base type is the matrix class takes an array. The type is then compared with the
  // element type of the default array, not with the slot's own base.
  const bool overArray = CompareNoCase(slot.VirtualBaseType(), KZ_Matrix::KZ_ContainerId()) == 0;
  const std::string base = overArray ? IntegerArrayElementType(slot) : slot.VirtualBaseType();
  if (base.empty()) {
    host::Diagnose("%s holds an array that is not over integers", host::Printable(PathOf(&slot)).c_str());
    return false;
  }
  KZ_Type* made = factory();  // handed over with one reference
  if (!made) {
    host::OutOfMemory("%s: no %s could be made", host::Printable(PathOf(&slot)).c_str(), host::Printable(type).c_str());
    return false;
  }
  // One object is made even for an array, because only an instance can tell what it derives from.
  const bool derives = made->ContainerDerivesFrom(base.c_str());
  try {
    if (derives && !overArray) FillVirtual(slot, made);
  } catch (...) {
    made->Release();
    throw;
  }
  // Gives back the reference that came from the factory. In the plain case the slot holds its own
  // by now; otherwise the object was needed for the test alone.
  made->Release();
  if (!derives) {
    host::Diagnose("%s takes a type derived from %s; %s is not one", host::Printable(PathOf(&slot)).c_str(),
                   base.substr(0, base.find('\t')).c_str(), host::Printable(type).c_str());
    return false;
  }
  if (!overArray) return true;
  auto* array = new (std::nothrow) FactoryArray(factory);
  if (!array) {
    host::OutOfMemory("%s: no array of %s could be made", host::Printable(PathOf(&slot)).c_str(),
                      host::Printable(type).c_str());
    return false;
  }
  FillVirtual(slot, array);
  return true;
}

// Links everything from `root` down and returns how many members were left without a target. It
// calls itself for the members, so a slot filled on the way has its new content linked too.
int HostLinks::LinkTree(KZ_Containable& root) {
  using HostKind = KZ_Containable::HostKind;
  int unlinked = 0;
  // An instance that stands alone, and a model that the holder PARENT made
  // for one, link their externals to PARENT's objects.
  KZ_Containable* parent = ParentOf(root);
  const bool standsAlone = !parent || parent == StandInObjects().Holder();
  // All of the root's externals are linked before the walk goes below it, because externals
  // further down may lead to these and take over their target.
  if (!standsAlone) unlinked += LinkExternalsByName(root, *parent);
  // Filling a slot adds a member, so walk by position.
  for (size_t i = 0; i < root.RegisteredMembers().size(); ++i) {
    // Fetched anew by position, since an iterator into the list could be invalid after a slot was
    // filled.
    KZ_Containable* member = root.RegisteredMembers()[i];
    // A `continue` ends the work on a member, while a `break` leads on to the call that links what
    // lies below it.
    switch (member->Kind()) {
      case HostKind::kExternal: {
        auto* external = static_cast<KZ_ExternalBase*>(member);
        // The negation is 1 for a null link and 0 otherwise, so it adds directly to the count.
        if (standsAlone) unlinked += !(external->link_ = StandInObjects().For(*external));
        continue;
      }
      case HostKind::kGlobal:
        unlinked += !LinkGlobal(*static_cast<KZ_GlobalBase*>(member));
        continue;
      case HostKind::kGlobalStructure: {
        auto* reference = static_cast<KZ_GlobalStructureRefBase*>(member);
        if (!reference->standIn_) reference->standIn_ = TakeStandIn(*reference);
        if (!reference->standIn_) {
          host::OutOfMemory("%s: no structure could be made to stand in", PathOf(reference).c_str());
          ++unlinked;
        }
        continue;
      }
      case HostKind::kVirtual: {
        auto* slot = static_cast<KZ_VirtualBase*>(member);
        // A filled slot keeps its object, but the walk still goes below it.
        if (slot->IsFilled()) break;
        if (KZ_Type* object = slot->NewDefaultVirtual())
          FillVirtual(*slot, object);
        else
          ++unlinked;
        break;
      }
      case HostKind::kAttribute:
        continue;  // nothing below an attribute
      default:
        break;
    }
    unlinked += LinkTree(*member);
  }
  return unlinked;
}

KZ_Containable* HostLinks::Parent() { return StandInObjects().Holder(); }

void HostLinks::UseFactories(FactoryFinder finder) { StandInObjects().UseFactories(std::move(finder)); }

void HostLinks::Clear() {
  Globals().Clear();
  Structures().Clear();
  ComponentLists().Clear();
  StandInObjects().Clear();
}
