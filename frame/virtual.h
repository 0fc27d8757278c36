// Virtual slots: a replaceable member of base type T. The slot is itself a
// string parameter of its owner; the host fills it with the default T the
// slot builds or with an object of a type derived from T, and the owner
// reaches that object through operator*.
//
// The members that make an instance are defined where the library makes its
// instances (library/virtual.cpp), one over every type it defines and every
// array it builds: a file that holds a slot includes no table.
#pragma once
#include "frame/api.h"
#include "kz_refs.h"

template <class T>
class TAVRELO_API KZ_Virtual : public KZ_VirtualBase {
 public:
  KZ_Virtual();
  TAVRELO_INLINE_API KZ_Virtual& operator=(const KZ_Virtual& other) {
    KZ_VirtualBase::operator=(other);
    return *this;
  }
  ~KZ_Virtual() override;
  // The object that fills the slot now.
  TAVRELO_INLINE_API T& operator*() { return static_cast<T&>(*VirtualLink()); }
  // A new default T, built complete, neither linked nor referenced; null
  // when the host allocator has no room.
  KZ_Type* NewDefaultVirtual() override;
  // The container id that stands for T, as for the external references.
  const char* VirtualBaseType() override;
};
