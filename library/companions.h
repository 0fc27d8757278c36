// The library's multiports, one per port type of library/port_types.def, and
// their companions KZ_KZ_MI<NAME>, KZ_KZ_MO<NAME> and KZ_KZ_MIO<NAME>, made in
// library/companions.cpp.
#pragma once
#include "frame/multiport.h"
#include "library/port_types.h"

// The three companions of a port type share one base and the same members, so they differ only as
// types. All members are only declared, so a new one needs its body in KZ_DEFINE_COMPANION.
#define KZ_DECLARE_COMPANION(PREFIX, NAME)                                  \
  class TAVRELO_API KZ_KZ_##PREFIX##NAME : public KZ_MULTIPORT<KZ_##NAME> { \
   public:                                                                  \
    KZ_KZ_##PREFIX##NAME();                                                 \
    ~KZ_KZ_##PREFIX##NAME() override;                                       \
    KZ_KZ_##PREFIX##NAME& operator=(const KZ_KZ_##PREFIX##NAME& other);     \
    KZ_KZ_##PREFIX##NAME& operator*();                                      \
  };
// The extern line comes before the classes that derive from the multiport, and keeps including
// files from instantiating its non-inline members again.
#define PORT_TYPE(NAME)                          \
  extern template class KZ_MULTIPORT<KZ_##NAME>; \
  KZ_DECLARE_COMPANION(MI, NAME)                 \
  KZ_DECLARE_COMPANION(MO, NAME)                 \
  KZ_DECLARE_COMPANION(MIO, NAME)
#include "library/port_types.def"
#undef KZ_DECLARE_COMPANION
