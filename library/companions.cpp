// The library's multiports, one per port type, and their companions.
#include "library/companions.h"

// Assignment copies through the multiport base alone, so a field added to a companion would not be
// copied. Dereferencing yields the companion itself. The destructor is defined out of line, which
// keeps it in the library.
#define KZ_DEFINE_COMPANION(PREFIX, NAME)                                                    \
  KZ_KZ_##PREFIX##NAME::KZ_KZ_##PREFIX##NAME() = default;                                    \
  KZ_KZ_##PREFIX##NAME::~KZ_KZ_##PREFIX##NAME() = default;                                   \
  KZ_KZ_##PREFIX##NAME& KZ_KZ_##PREFIX##NAME::operator=(const KZ_KZ_##PREFIX##NAME& other) { \
    KZ_MULTIPORT::operator=(other);                                                          \
    return *this;                                                                            \
  }                                                                                          \
  KZ_KZ_##PREFIX##NAME& KZ_KZ_##PREFIX##NAME::operator*() { return *this; }
// This instantiation definition answers the extern template in the header; without it, users of
// the multiport would not link.
#define PORT_TYPE(NAME)                   \
  template class KZ_MULTIPORT<KZ_##NAME>; \
  KZ_DEFINE_COMPANION(MI, NAME)           \
  KZ_DEFINE_COMPANION(MO, NAME)           \
  KZ_DEFINE_COMPANION(MIO, NAME)
#include "library/port_types.def"
