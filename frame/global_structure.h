// Global-structure references: a string parameter whose value names a global
// structure of type S (or of a type derived from S) that many models share.
// The host resolves the name; the model reaches the structure through
// operator* or the conversion to S&.
#pragma once
#include "frame/default_object.h"
#include "frame/referenced_kinds.h"
#include "kz_refs.h"

template <class S>
class KZ_GLOBALSTRUCTUREREFNAME : public KZ_GlobalStructureRefBase {
 public:
  KZ_GLOBALSTRUCTUREREFNAME() : KZ_GlobalStructureRefBase(nullptr) {}
  KZ_GLOBALSTRUCTUREREFNAME& operator=(const KZ_GLOBALSTRUCTUREREFNAME& other) {
    KZ_GlobalStructureRefBase::operator=(other);
    return *this;
  }
  ~KZ_GLOBALSTRUCTUREREFNAME() override;
  // The structure the value names, as the host resolves it.
  S& operator*() { return static_cast<S&>(*Dereference()); }
  operator S&() { return **this; }
  // A new S built complete, its members registered; null when the host
  // allocator has no room. It belongs to the caller.
  KZ_ModelType* CreateDummyInstance() override;
  // Whether the structure is an S or of a type derived from S.
  bool CheckCompatibleStructureType(KZ_ModelType* structure) override;
};

template <class S>
KZ_GLOBALSTRUCTUREREFNAME<S>::~KZ_GLOBALSTRUCTUREREFNAME() = default;

template <class S>
KZ_ModelType* KZ_GLOBALSTRUCTUREREFNAME<S>::CreateDummyInstance() {
  return NewDefaultObject<S>();
}

template <class S>
bool KZ_GLOBALSTRUCTUREREFNAME<S>::CheckCompatibleStructureType(KZ_ModelType* structure) {
  return structure && structure->ContainerDerivesFrom(S::KZ_ContainerId());
}

// The library's instances, one per structure type (frame/global_structure.cpp).
#define LIBRARY_TYPE(NAME, KIND) \
  KZ_IF_STRUCTURE_##KIND(class KZ_##NAME; extern template class KZ_GLOBALSTRUCTUREREFNAME<KZ_##NAME>;)
#include "frame/library_types.def"
#undef LIBRARY_TYPE
