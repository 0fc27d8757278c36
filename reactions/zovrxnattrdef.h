// The root of the reaction framework's structures: no members, no
// assignments, no equations. Every framework structure derives from it, so a
// structure reference over it accepts any of them.
#pragma once
#include "pellicon.h"
#include "types/protocol.h"

#define KZ_ZOVRXNATTRDEF_MEMBERS(M)

class TAVRELO_API KZ_ZOVRXNATTRDEF : public KZ_GENERICSTRUCTURE {
  KZ_GENERATED_TYPE(KZ_ZOVRXNATTRDEF, KZ_GENERICSTRUCTURE)
};
