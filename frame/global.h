// Global-parameter references: a member that stands for one flowsheet-wide
// global (a parameter, set or variable of type T) that many instances share.
// The host links it to the flowsheet's global; the declaring type assigns the
// global's default and reads it through operator*.
#pragma once
#include "frame/default_object.h"
#include "kz_refs.h"

template <class T>
class KZ_Global : public KZ_GlobalBase {
 public:
  KZ_Global() : KZ_GlobalBase(nullptr) {}
  KZ_Global& operator=(const KZ_Global& other) {
    KZ_GlobalBase::operator=(other);
    return *this;
  }
  ~KZ_Global() override;
  // The global the host linked.
  T& operator*() { return static_cast<T&>(*GlobalLink()); }
  // A new T with its defaults, built complete, for the host; null when the
  // host allocator has no room. It belongs to the caller.
  KZ_Type* NewDefaultGlobal() override;
};

template <class T>
KZ_Global<T>::~KZ_Global() = default;

template <class T>
KZ_Type* KZ_Global<T>::NewDefaultGlobal() {
  return NewDefaultObject<T>();
}

// The library's instances (frame/global.cpp).
#define GLOBAL(NAME) \
  class KZ_##NAME;   \
  extern template class KZ_Global<KZ_##NAME>;
#include "frame/global.def"
