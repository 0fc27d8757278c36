// The work port: power and driver speed passing through one connection.
#pragma once
#include "pellicon.h"
#include "types/protocol.h"
#include "types/variable_types.h"

class KZ_WORKPORT : public KZ_GENERICPORT {
  KZ_GENERATED_TYPE(KZ_WORKPORT, KZ_GENERICPORT)
  KZ_MEMBER(W, KZ_POWER);
  KZ_MEMBER(SPEED, KZ_VEL_ANGULAR);
  KZ_TYPE_TAIL
};
