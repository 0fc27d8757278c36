// Virtual slots: a replaceable member of base type T. The slot is itself a
// string parameter of its owner; the host fills it with the default T the
// slot builds or with an object of a type derived from T, and the owner
// reaches that object through operator*.
#pragma once
#include "frame/arrays.h"
#include "kz_refs.h"

template <class T>
class KZ_Virtual : public KZ_VirtualBase {
 public:
  KZ_Virtual();
  KZ_Virtual& operator=(const KZ_Virtual& other) {
    KZ_VirtualBase::operator=(other);
    return *this;
  }
  ~KZ_Virtual() override;
  // The object that fills the slot now.
  T& operator*() { return static_cast<T&>(*VirtualLink()); }
  // A new default T, built complete, neither linked nor referenced; null
  // when the host allocator has no room.
  KZ_Type* NewDefaultVirtual() override;
  // The container id that stands for T, as for the external references.
  const char* VirtualBaseType() override;
};

template <class T>
KZ_Virtual<T>::KZ_Virtual() : KZ_VirtualBase(nullptr) {
  KZ_STRINGPARAMETER::InitializeSystemAttributes();
}

template <class T>
KZ_Virtual<T>::~KZ_Virtual() = default;

template <class T>
KZ_Type* KZ_Virtual<T>::NewDefaultVirtual() {
  return NewDefaultObject<T>();
}

template <class T>
const char* KZ_Virtual<T>::VirtualBaseType() {
  return T::KZ_ContainerId();
}

// The library's instances (frame/virtual.cpp).
#define REFERENCED_TYPE(KIND, ID_CLASS, CLASS, ...) \
  class CLASS;                                      \
  extern template class KZ_Virtual<__VA_ARGS__>;
#include "frame/referenced_types.def"
