// The work stream: mechanical power and the driver's speed from one block
// to another, equal at both optional ports.
#pragma once
#include "types/work_port.h"

class KZ_WORKSTREAM : public KZ_GENERICSTREAM {
  KZ_GENERATED_TYPE(KZ_WORKSTREAM, KZ_GENERICSTREAM)
  KZ_WORKPORT IN_WS = MakeMember<KZ_WORKPORT>();
  KZ_WORKPORT OUT_WS = MakeMember<KZ_WORKPORT>();
  KZ_POWER W = MakeMember<KZ_POWER>();
  KZ_VEL_ANGULAR SPEED = MakeMember<KZ_VEL_ANGULAR>();
  KZ_TYPE_TAIL
};
