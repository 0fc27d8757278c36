#include "stand_ins.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <utility>

#include "kz_array.h"
#include "kz_diagnostic.h"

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

// An array of real variables, any element made on first look-up.
class StandInArray : public KZ_BASE_S {
 public:
  StandInArray() { AnswerEveryIndex(); }
  KZ_Type* NewElement() override { return new (std::nothrow) KZ_REALVARIABLE(true); }
};

// An array of models of a library type, any element made on first look-up
// through the type's factory.
class StandInModelArray : public KZ_BASE_S {
 public:
  explicit StandInModelArray(HostLinks::TypeFactory factory) : factory_(factory) { AnswerEveryIndex(); }
  KZ_Type* NewElement() override { return factory_(); }

 private:
  HostLinks::TypeFactory factory_;
};

// What makes an object of one of the host's own classes at its defaults
// (null without memory).
using HostKindMaker = KZ_Type* (*)();

template <class T>
KZ_Type* MakeAtDefaults() {
  return new (std::nothrow) T(true);
}

// The maker for a host kind that stands in at its class's defaults: a real
// variable, a string, integer or real parameter, a string set, an array (of
// real variables); null for any other kind.
HostKindMaker MakerOfHostKind(const std::string& kind) {
  static const std::pair<std::string, HostKindMaker> makers[] = {
      {KZ_REALVARIABLE::KZ_ContainerId(), MakeAtDefaults<KZ_REALVARIABLE>},
      {KZ_STRINGPARAMETER::KZ_ContainerId(), MakeAtDefaults<KZ_STRINGPARAMETER>},
      {KZ_INTEGERPARAMETER::KZ_ContainerId(), MakeAtDefaults<KZ_INTEGERPARAMETER>},
      {KZ_REALPARAMETER::KZ_ContainerId(), MakeAtDefaults<KZ_REALPARAMETER>},
      {KZ_STRINGSET::KZ_ContainerId(), MakeAtDefaults<KZ_STRINGSET>},
      {KZ_Matrix::KZ_ContainerId(), []() -> KZ_Type* { return new (std::nothrow) StandInArray; }},
  };
  for (const auto& [name, maker] : makers)
    if (kind == name) return maker;
  return nullptr;
}

// The type a model kind names: "Model MF2CONC\tV7.2" is MF2CONC; empty for
// any other kind.
std::string ModelTypeOf(const std::string& kind) {
  const std::string prefix = "Model ";
  if (kind.rfind(prefix, 0) != 0) return {};
  return kind.substr(prefix.size(), kind.find('\t') - prefix.size());
}

// The library type whose objects an external over an array holds. The kind
// the external reports names only the array, so the reference's own class
// tells: "KZ_External<KZ_ARRAY_I<KZ_MF2CONC, KZ_MF2CONC> >" holds MF2CONC.
// Empty when its class says nothing of the kind.
std::string ArrayElementType(const KZ_ExternalBase& external) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(typeid(external).name(), nullptr, nullptr, &status), &std::free);
  if (status != 0 || !name) return {};
  const std::string text = name.get(), prefix = "KZ_External<KZ_ARRAY_", library = "KZ_";
  if (text.rfind(prefix, 0) != 0) return {};
  const size_t element = text.find('<', prefix.size()) + 1;  // past the array's shape
  const size_t end = text.find_first_of(",>", element);
  if (element == 0 || end == std::string::npos || text.compare(element, library.size(), library) != 0) return {};
  return text.substr(element + library.size(), end - element - library.size());
}
}  // namespace

HostLinks::TypeFactory StandIns::FactoryOf(const std::string& type) const {
  return findFactory_ && !type.empty() ? findFactory_(type) : nullptr;
}

KZ_Containable* StandIns::For(KZ_ExternalBase& external) {
  std::string kind = external.ExternalTypeName();
  HostLinks::TypeFactory factory = FactoryOf(ModelTypeOf(kind));
  if (kind == KZ_Matrix::KZ_ContainerId()) {
    const std::string element = ArrayElementType(external);
    if ((factory = FactoryOf(element))) kind += " of " + element;
  }
  for (const Made& made : made_)
    if (CompareNoCase(made.object->Name(), external.Name()) == 0) {
      if (made.kind == kind) return made.object;
      host::Diagnose("%s: PARENT.%s stands for another kind of object", PathOf(&external).c_str(), external.Name());
      return nullptr;
    }
  const bool model = factory && kind.rfind(KZ_Matrix::KZ_ContainerId(), 0) != 0;
  const HostKindMaker hostKind = factory ? nullptr : MakerOfHostKind(kind);
  if (!factory && !hostKind) {
    host::Diagnose("%s: nothing can stand in for an external of kind \"%s\"", PathOf(&external).c_str(),
                   kind.substr(0, kind.find('\t')).c_str());
    return nullptr;
  }
  if (!holder_ && (holder_ = new (std::nothrow) ParentHolder)) {
    holder_->AddRef();
    holder_->SetOwnerAndName(nullptr, "PARENT");
  }
  // A factory hands its instance over with one reference taken.
  KZ_Type* object = !holder_  ? nullptr
                    : model   ? factory()
                    : factory ? new (std::nothrow) StandInModelArray(factory)
                              : hostKind();
  if (!object) {
    host::OutOfMemory("%s: no object could be made to stand in", PathOf(&external).c_str());
    return nullptr;
  }
  if (!model) object->AddRef();
  try {
    object->SetOwnerAndName(holder_, external.Name());
    made_.push_back({kind, object});
  } catch (...) {
    object->Release();
    throw;
  }
  // A model's own references link as the instance's do; arrays link each
  // element they make.
  if (model) HostLinks::LinkTree(*object);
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
