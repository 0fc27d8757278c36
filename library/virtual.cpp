// The library's virtual-slot instances: one over every type it defines and
// every array it builds.
#include "frame/virtual.h"

#include "frame/arrays.h"
#include "frame/default_object.h"
#include "library/companions.h"
#include "library/library_types.h"
#include "types/parameter_types.h"
#include "types/variable_types.h"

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

#define REFERENCED_TYPE(KIND, ID_CLASS, CLASS, ...) template class KZ_Virtual<__VA_ARGS__>;
#include "library/referenced_types.def"
