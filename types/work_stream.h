// The work stream: mechanical power and the driver's speed from one block
// to another, equal at both optional ports.
#pragma once
#include "types/work_port.h"

class KZ_WORKSTREAM : public KZ_GENERICSTREAM {
  KZ_GENERATED_TYPE(KZ_WORKSTREAM, KZ_GENERICSTREAM)
  KZ_MEMBER(IN_WS, KZ_WORKPORT);
  KZ_MEMBER(OUT_WS, KZ_WORKPORT);
  KZ_MEMBER(W, KZ_POWER);
  KZ_MEMBER(SPEED, KZ_VEL_ANGULAR);
  KZ_TYPE_TAIL
};
