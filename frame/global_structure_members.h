// The members of the global-structure references (frame/global_structure.h)
// that make an instance: for the library's instance file, and for a file that
// refers to a structure type of its own.
#pragma once
#include "frame/default_object.h"
#include "frame/global_structure.h"

template <class S>
KZ_GLOBALSTRUCTUREREFNAME<S>::KZ_GLOBALSTRUCTUREREFNAME() : KZ_GlobalStructureRefBase(nullptr) {}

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
