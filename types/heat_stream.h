// The heat stream: a heat flow from one block to another, equal at both
// optional ports.
#pragma once
#include "types/heat_port.h"

class KZ_HEATSTREAM : public KZ_GENERICSTREAM {
  KZ_GENERATED_TYPE(KZ_HEATSTREAM, KZ_GENERICSTREAM)
  KZ_MEMBER(IN_HS, KZ_HEATPORT);
  KZ_MEMBER(OUT_HS, KZ_HEATPORT);
  KZ_MEMBER(Q, KZ_ENTHFLOW);
  KZ_TYPE_TAIL
};
