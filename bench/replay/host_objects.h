// The host objects a replay makes (replay.h): each object as an object of its
// host class, made as the host makes it, and the arrays, which make their
// elements as the sets they follow change.
#pragma once
#include <cstddef>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "kz_array.h"
#include "kz_model.h"
#include "kz_refs.h"

namespace bench {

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

// The class of a live object.
HostClass ClassOf(const KZ_Containable& object);

inline bool IsModel(HostClass c) {
  return c == HostClass::kModel || c == HostClass::kPort || c == HostClass::kStructure;
}
inline bool IsReference(HostClass c) { return c == HostClass::kExternal || c == HostClass::kGlobal; }
inline bool IsSet(HostClass c) { return c == HostClass::kStringSet || c == HostClass::kIntegerSet; }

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

// The classes whose objects an array may make.
inline bool IsElementClass(HostClass c) {
  return c != HostClass::kNone && c != HostClass::kAttribute && !IsReference(c) && c != HostClass::kVirtual &&
         c != HostClass::kStructureReference && c != HostClass::kArray;
}

// Bytes an object of the class takes in the replay's one block.
inline std::size_t SizeOf(HostClass c) {
  constexpr std::size_t align = alignof(std::max_align_t);
  return WithClass(c, []<class T>() { return (sizeof(T) + align - 1) / align * align; });
}

// Makes an object of the class at `at`, complete where its class takes the flag.
inline KZ_Containable* MakeAt(HostClass c, void* at, Model& model) {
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

}  // namespace bench
