// The library's external-reference instances: one over every type it
// defines and every array it builds.
#include "frame/external.h"

#include "frame/arrays.h"
#include "library/companions.h"
#include "library/library_types.h"
#include "library/reference_counts.h"  // the tables compiled against the totals
#include "types/parameter_types.h"
#include "types/variable_types.h"

template <class T>
KZ_External<T>::KZ_External() : KZ_ExternalBase(nullptr) {}

template <class T>
KZ_External<T>::KZ_External(const KZ_External& other) : KZ_ExternalBase(other) {}

template <class T>
KZ_External<T>::~KZ_External() = default;

template <class T>
const char* KZ_External<T>::ExternalTypeName() {
  return T::KZ_ContainerId();
}

#define REFERENCED_TYPE(KIND, ID_CLASS, CLASS, ...) template class KZ_External<__VA_ARGS__>;
#include "library/referenced_types.def"
