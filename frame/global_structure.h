// Global-structure references: a string parameter whose value names a global
// structure of type S (or of a type derived from S) that many models share.
// The host resolves the name; the model reaches the structure through
// operator* or the conversion to S&.
//
// The members that make an instance are defined in
// frame/global_structure_members.h, for the files that make instances: the
// library makes one per structure type (library/global_structure.cpp), so a file
// that holds a reference includes no table.
#pragma once
#include "frame/api.h"
#include "kz_refs.h"

template <class S>
class TAVRELO_API KZ_GLOBALSTRUCTUREREFNAME : public KZ_GlobalStructureRefBase {
 public:
  KZ_GLOBALSTRUCTUREREFNAME();
  TAVRELO_INLINE_API KZ_GLOBALSTRUCTUREREFNAME& operator=(const KZ_GLOBALSTRUCTUREREFNAME& other) {
    KZ_GlobalStructureRefBase::operator=(other);
    return *this;
  }
  ~KZ_GLOBALSTRUCTUREREFNAME() override;
  // The structure the value names, as the host resolves it.
  TAVRELO_INLINE_API S& operator*() { return static_cast<S&>(*Dereference()); }
  TAVRELO_INLINE_API operator S&() { return **this; }
  // A new S built complete, its members registered; null when the host
  // allocator has no room. It belongs to the caller.
  KZ_ModelType* CreateDummyInstance() override;
  // Whether the structure is an S or of a type derived from S.
  bool CheckCompatibleStructureType(KZ_ModelType* structure) override;
};
