#include "stand_ins.h"

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "dynamic_library.h"
#include "kz_array.h"
#include "kz_diagnostic.h"
#include "kz_parent_arrays.h"

namespace {
std::string PathOf(const KZ_Containable* member) { return member->PathFrom(nullptr); }

// The holder stands for the model that holds the instance: it has a
// component list, which the flowsheet makes the instance's when it sets the
// instance up, and which the models it makes take.
class ParentHolder : public KZ_Type {
 public:
  KZ_COMPONENTLISTNAME* ComponentList() override { return &list_; }

 private:
  KZ_COMPONENTLISTNAME list_;
};

// The array makers by shape; the sibling library adds its shapes when it loads.
std::map<std::string, HostLinks::ArrayMaker>& ArrayShapes() {
  static std::map<std::string, HostLinks::ArrayMaker> shapes = {{"I", MakeParentArray<KZ_BASE_I>},
                                                                {"S", MakeParentArray<KZ_BASE_S>}};
  return shapes;
}

// What makes an object of one of the host's own classes at its defaults
// (null without memory).
using HostKindMaker = KZ_Type* (*)();

template <class T>
KZ_Type* MakeAtDefaults() {
  if constexpr (std::is_constructible_v<T, bool>)
    return new (std::nothrow) T(true);
  else
    return new (std::nothrow) T;
}

// The host's classes at the root of a kind, by container id and by type.
struct HostKind {
  const char* id;
  const std::type_info& type;
  HostKindMaker make;
};
const HostKind kHostKinds[] = {
    {KZ_REALVARIABLE::KZ_ContainerId(), typeid(KZ_REALVARIABLE), MakeAtDefaults<KZ_REALVARIABLE>},
    {KZ_STRINGPARAMETER::KZ_ContainerId(), typeid(KZ_STRINGPARAMETER), MakeAtDefaults<KZ_STRINGPARAMETER>},
    {KZ_INTEGERPARAMETER::KZ_ContainerId(), typeid(KZ_INTEGERPARAMETER), MakeAtDefaults<KZ_INTEGERPARAMETER>},
    {KZ_REALPARAMETER::KZ_ContainerId(), typeid(KZ_REALPARAMETER), MakeAtDefaults<KZ_REALPARAMETER>},
    {KZ_LOGICALPARAMETER::KZ_ContainerId(), typeid(KZ_LOGICALPARAMETER), MakeAtDefaults<KZ_LOGICALPARAMETER>},
    {KZ_STRINGSET::KZ_ContainerId(), typeid(KZ_STRINGSET), MakeAtDefaults<KZ_STRINGSET>},
    {KZ_INTEGERSET::KZ_ContainerId(), typeid(KZ_INTEGERSET), MakeAtDefaults<KZ_INTEGERSET>},
};

// The maker for a kind that one of the host's classes stands in for at its
// defaults; null for any other kind.
HostKindMaker MakerOfHostKind(const std::string& kind) {
  for (const HostKind& host : kHostKinds)
    if (kind == host.id) return host.make;
  return nullptr;
}

// The maker of the host class that a class is, or derives from, found among
// its run-time type's bases; null when it is none of them.
HostKindMaker MakerOfRoot(const std::type_info* type) {
  if (!type) return nullptr;
  for (const HostKind& host : kHostKinds)
    if (*type == host.type) return host.make;
  if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(type))
    return MakerOfRoot(single->__base_type);
  if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(type))
    for (unsigned i = 0; i < multiple->__base_count; ++i)
      if (HostKindMaker make = MakerOfRoot(multiple->__base_info[i].__base_type)) return make;
  return nullptr;
}

// The type a model kind names: "Model MF2CONC\tV7.2" is MF2CONC; empty for
// any other kind.
std::string ModelTypeOf(const std::string& kind) {
  const std::string prefix = "Model ";
  if (kind.rfind(prefix, 0) != 0) return {};
  return kind.substr(prefix.size(), kind.find('\t') - prefix.size());
}

// The shape and the element class of the array an external refers to. The
// kind the external reports names only the array, so the reference's own
// class tells: "KZ_External<KZ_ARRAY_SS<KZ_ENTH_MOL, KZ_ENTH_MOL> >" refers
// to an array of shape SS over KZ_ENTH_MOL. Empty when its class says
// nothing of the kind.
struct ArrayKind {
  std::string shape, element;
};
ArrayKind ArrayKindOf(const KZ_ExternalBase& external) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(typeid(external).name(), nullptr, nullptr, &status), &std::free);
  if (status != 0 || !name) return {};
  const std::string text = name.get(), prefix = "KZ_External<KZ_ARRAY_";
  if (text.rfind(prefix, 0) != 0) return {};
  const size_t open = text.find('<', prefix.size());
  const size_t end = open == std::string::npos ? open : text.find_first_of(",>", open + 1);
  if (end == std::string::npos) return {};
  return {text.substr(prefix.size(), open - prefix.size()), text.substr(open + 1, end - open - 1)};
}

// The host class at the root of the element class's kind, found from its
// run-time type in the library that defines the external; null when it is
// none of them.
HostKindMaker HostKindOfElement(const KZ_ExternalBase& external, const std::string& element) {
  for (const HostKind& host : kHostKinds)
    if (element == host.type.name() + std::strspn(host.type.name(), "0123456789")) return host.make;
  const std::string symbol = "_ZTI" + std::to_string(element.size()) + element;
  return MakerOfRoot(
      static_cast<const std::type_info*>(dynamic_library::SymbolBeside(&typeid(external), symbol.c_str())));
}

// What an external's class says of the array it refers to, and the host
// class at the root of its element's kind (null when none is). Demangling
// the class's name and looking the element's type up among the library's
// symbols were most of what standing in for an external took, so each class
// is read once for the process, known by its name: a class of one name is
// one class, wherever it is defined.
struct ArrayClass {
  ArrayKind kind;
  HostKindMaker hostKind = nullptr;
};
const ArrayClass& ArrayClassOf(const KZ_ExternalBase& external) {
  static auto* classes = new std::map<std::string, ArrayClass, std::less<>>;
  const char* name = typeid(external).name();
  if (auto at = classes->find(name); at != classes->end()) return at->second;
  ArrayClass read{ArrayKindOf(external)};
  read.hostKind = HostKindOfElement(external, read.kind.element);
  return classes->emplace(name, std::move(read)).first->second;
}

// What makes the elements of the array: a library type's factory (for a
// model or structure type), or the host class at the root of the element's
// kind. Empty when nothing can (a model type while PARENT makes no models).
HostLinks::ElementMaker ElementMakerOf(const StandIns& standIns, const ArrayClass& array) {
  const std::string library = "KZ_";
  const std::string& element = array.kind.element;
  if (element.rfind(library, 0) == 0)
    if (HostLinks::TypeFactory factory = standIns.FactoryOf(element.substr(library.size())))
      return [factory] { return static_cast<KZ_Type*>(factory()); };
  return array.hostKind ? HostLinks::ElementMaker(array.hostKind) : HostLinks::ElementMaker();
}
}  // namespace

void HostLinks::UseArrayShape(const char* shape, ArrayMaker maker) { ArrayShapes()[shape] = maker; }

HostLinks::TypeFactory StandIns::FactoryOf(const std::string& type) const {
  return findFactory_ && !type.empty() ? findFactory_(type) : nullptr;
}

KZ_Containable* StandIns::For(KZ_ExternalBase& external) {
  std::string kind = external.ExternalTypeName();
  const bool array = kind == KZ_Matrix::KZ_ContainerId();
  const ArrayClass* arrayClass = array ? &ArrayClassOf(external) : nullptr;
  if (array) kind += " " + arrayClass->kind.shape + " of " + arrayClass->kind.element;
  for (const Made& made : made_)
    if (CompareNoCase(made.object->Name(), external.Name()) == 0) {
      if (made.kind == kind) return made.object;
      host::Diagnose("%s: PARENT.%s stands for another kind of object", PathOf(&external).c_str(), external.Name());
      return nullptr;
    }
  // A model of a library type, an array of the shape named, or an object of
  // one of the host's classes.
  const HostLinks::TypeFactory factory = array ? nullptr : FactoryOf(ModelTypeOf(kind));
  const auto shape = array ? ArrayShapes().find(arrayClass->kind.shape) : ArrayShapes().end();
  const bool shapeKnown = shape != ArrayShapes().end();
  const HostKindMaker hostKind = factory || array ? nullptr : MakerOfHostKind(kind);
  if (!factory && !shapeKnown && !hostKind) {
    host::Diagnose("%s: nothing can stand in for an external of kind \"%s\"", PathOf(&external).c_str(),
                   kind.substr(0, kind.find('\t')).c_str());
    return nullptr;
  }
  if (!holder_ && (holder_ = new (std::nothrow) ParentHolder)) {
    holder_->AddRef();
    holder_->SetOwnerAndName(nullptr, "PARENT");
  }
  // A factory hands its instance over with one reference taken.
  KZ_Type* object = !holder_     ? nullptr
                    : factory    ? factory()
                    : shapeKnown ? shape->second(ElementMakerOf(*this, *arrayClass))
                                 : hostKind();
  if (!object) {
    host::OutOfMemory("%s: no object could be made to stand in", PathOf(&external).c_str());
    return nullptr;
  }
  if (!factory) object->AddRef();
  try {
    object->SetOwnerAndName(holder_, external.Name());
    made_.push_back({kind, object});
  } catch (...) {
    object->Release();
    throw;
  }
  // A model's own references link as the instance's do; arrays link each
  // element they make.
  if (factory) HostLinks::LinkTree(*object);
  return object;
}

void StandIns::Clear() {
  auto made = std::move(made_);
  made_.clear();
  for (auto it = made.rbegin(); it != made.rend(); ++it) it->object->Release();
  if (holder_) holder_->Release();
  holder_ = nullptr;
  findFactory_ = nullptr;
}

StandIns& StandInObjects() {
  static StandIns standIns;
  return standIns;
}
