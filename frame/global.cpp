// The library's global-parameter reference instances.
#include "frame/global.h"

#include "frame/default_object.h"
#include "types/parameter_types.h"
#include "types/variable_types.h"

template <class T>
KZ_Global<T>::KZ_Global() : KZ_GlobalBase(nullptr) {}

template <class T>
KZ_Global<T>::~KZ_Global() = default;

template <class T>
KZ_Type* KZ_Global<T>::NewDefaultGlobal() {
  // The result carries no reference; a null passes through unchanged.
  return NewDefaultObject<T>();
}

// Each GLOBAL row becomes an explicit instantiation, which needs the member definitions above.
#define GLOBAL(NAME) template class KZ_Global<KZ_##NAME>;
#include "frame/global.def"
