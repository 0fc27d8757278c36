// The work port: power and driver speed passing through one connection.
#pragma once
#include "pellicon.h"
#include "types/protocol.h"
#include "types/variable_types.h"

#define KZ_WORKPORT_MEMBERS(M) \
  M(W, KZ_POWER, "Power")      \
  M(SPEED, KZ_VEL_ANGULAR, "Driver speed")

class TAVRELO_API KZ_WORKPORT : public KZ_GENERICPORT {
  KZ_GENERATED_TYPE(KZ_WORKPORT, KZ_GENERICPORT)
};
