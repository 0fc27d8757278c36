// The material port chain: main port, mole-fraction port, material port and
// the material port with slip. Each level adds members on the one before.
#pragma once
#include "frame/arrays.h"
#include "pellicon.h"
#include "types/protocol.h"
#include "types/variable_types.h"

class KZ_MAINPORT : public KZ_GENERICPORT {
  KZ_GENERATED_TYPE(KZ_MAINPORT, KZ_GENERICPORT)
  KZ_MEMBER(F, KZ_FLOW_MOL);
  KZ_MEMBER(Z, KZ_ARRAY_S<KZ_MOLEFRACTION, KZ_MOLEFRACTION>);
  KZ_MEMBER(T, KZ_TEMPERATURE);
  KZ_MEMBER(P, KZ_PRESSURE);
  KZ_MEMBER(H, KZ_ENTH_MOL);
  KZ_TYPE_TAIL
};

class KZ_MOLEFRACTIONPORT : public KZ_MAINPORT {
  KZ_GENERATED_TYPE(KZ_MOLEFRACTIONPORT, KZ_MAINPORT)
  KZ_MEMBER(V, KZ_VOL_MOL);
  KZ_TYPE_TAIL
};

class KZ_MATERIALPORT : public KZ_MOLEFRACTIONPORT {
  KZ_GENERATED_TYPE(KZ_MATERIALPORT, KZ_MOLEFRACTIONPORT)
  KZ_MEMBER(AV, KZ_FRACTION);
  KZ_TYPE_TAIL
};

class KZ_MATERIALPORTR : public KZ_MATERIALPORT {
  KZ_GENERATED_TYPE(KZ_MATERIALPORTR, KZ_MATERIALPORT)
  KZ_MEMBER(SLIP, KZ_NOTYPE);
  KZ_TYPE_TAIL
};
