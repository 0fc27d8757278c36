// The heat port: the heat flow passing through one connection.
#pragma once
#include "pellicon.h"
#include "types/protocol.h"
#include "types/variable_types.h"

#define KZ_HEATPORT_MEMBERS(M) M(Q, KZ_ENTHFLOW, "Heat flow rate")

class TAVRELO_API KZ_HEATPORT : public KZ_GENERICPORT {
  KZ_GENERATED_TYPE(KZ_HEATPORT, KZ_GENERICPORT)
};
