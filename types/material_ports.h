// The material port chain: main port, mole-fraction port, material port and
// the material port with slip. Each level adds members on the one before.
#pragma once
#include "frame/arrays.h"
#include "pellicon.h"
#include "types/protocol.h"
#include "types/variable_types.h"

class KZ_MAINPORT : public KZ_GENERICPORT {
  KZ_GENERATED_TYPE(KZ_MAINPORT, KZ_GENERICPORT)
  KZ_FLOW_MOL F = MakeMember<KZ_FLOW_MOL>();
  KZ_ARRAY_S<KZ_MOLEFRACTION, KZ_MOLEFRACTION> Z = MakeMember<KZ_ARRAY_S<KZ_MOLEFRACTION, KZ_MOLEFRACTION>>();
  KZ_TEMPERATURE T = MakeMember<KZ_TEMPERATURE>();
  KZ_PRESSURE P = MakeMember<KZ_PRESSURE>();
  KZ_ENTH_MOL H = MakeMember<KZ_ENTH_MOL>();
  KZ_TYPE_TAIL
};

class KZ_MOLEFRACTIONPORT : public KZ_MAINPORT {
  KZ_GENERATED_TYPE(KZ_MOLEFRACTIONPORT, KZ_MAINPORT)
  KZ_VOL_MOL V = MakeMember<KZ_VOL_MOL>();
  KZ_TYPE_TAIL
};

class KZ_MATERIALPORT : public KZ_MOLEFRACTIONPORT {
  KZ_GENERATED_TYPE(KZ_MATERIALPORT, KZ_MOLEFRACTIONPORT)
  KZ_FRACTION AV = MakeMember<KZ_FRACTION>();
  KZ_TYPE_TAIL
};

class KZ_MATERIALPORTR : public KZ_MATERIALPORT {
  KZ_GENERATED_TYPE(KZ_MATERIALPORTR, KZ_MATERIALPORT)
  KZ_NOTYPE SLIP = MakeMember<KZ_NOTYPE>();
  KZ_TYPE_TAIL
};
