// Global-parameter references: a member that stands for one flowsheet-wide
// global (a parameter, set or variable of type T) that many instances share.
// The host links it to the flowsheet's global; the declaring type assigns the
// global's default and reads it through operator*.
//
// The members that make an instance are defined in frame/global_members.h.
// The library makes its instances (library/global.cpp) but does not export
// them: a file of the library that holds a global includes no table, a
// module outside it that holds one includes frame/global_members.h.
#pragma once
#include "kz_refs.h"

template <class T>
class KZ_Global : public KZ_GlobalBase {
 public:
  KZ_Global();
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
