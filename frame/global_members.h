// The members of the global-parameter references (frame/global.h) that make an
// instance: for the library's instance file, and for a module outside the
// library that holds a global (the library does not export its instances).
#pragma once
#include "frame/default_object.h"
#include "frame/global.h"

template <class T>
KZ_Global<T>::KZ_Global() : KZ_GlobalBase(nullptr) {}

template <class T>
KZ_Global<T>::~KZ_Global() = default;

template <class T>
KZ_Type* KZ_Global<T>::NewDefaultGlobal() {
  return NewDefaultObject<T>();
}
