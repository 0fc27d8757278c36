// The heat port: the heat flow passing through one connection.
#pragma once
#include "pellicon.h"
#include "types/protocol.h"
#include "types/variable_types.h"

class KZ_HEATPORT : public KZ_GENERICPORT {
  KZ_GENERATED_TYPE(KZ_HEATPORT, KZ_GENERICPORT)
  KZ_MEMBER(Q, KZ_ENTHFLOW);
  KZ_TYPE_TAIL
};
