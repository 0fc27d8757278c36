// A framework model's SetDims binds the arrays it indexes through its
// configuration reference only once the reference names a configuration.
// The first SetDims runs before any assignment, and a reference that its
// holder's assignments name has nothing to bind to before; the host's next
// round binds them.
//
//   if (NamesConfiguration(IRXNCFG)) Bind(*this, HREAC, (*IRXNCFG).RXNSET);
#pragma once
#include "kz_refs.h"

inline bool NamesConfiguration(const KZ_GlobalStructureRefBase& reference) { return *reference.v() != '\0'; }
