// The port through which a stream is exchanged with an outside simulator:
// untyped flow, state and composition, and the kind it is exported as.
#pragma once
#include "frame/arrays.h"
#include "pellicon.h"
#include "types/parameter_types.h"
#include "types/protocol.h"
#include "types/variable_types.h"

class KZ_MOLEFRACTIONPORT_SI : public KZ_GENERICPORT {
  KZ_GENERATED_TYPE(KZ_MOLEFRACTIONPORT_SI, KZ_GENERICPORT)
  KZ_EXPORTPARAM EXPORTAS = MakeMember<KZ_EXPORTPARAM>();
  KZ_NOTYPE F = MakeMember<KZ_NOTYPE>();
  KZ_NOTYPE T = MakeMember<KZ_NOTYPE>();
  KZ_NOTYPE P = MakeMember<KZ_NOTYPE>();
  KZ_NOTYPE H = MakeMember<KZ_NOTYPE>();
  KZ_NOTYPE V = MakeMember<KZ_NOTYPE>();
  KZ_ARRAY_S<KZ_NOTYPE, KZ_NOTYPE> Z = MakeMember<KZ_ARRAY_S<KZ_NOTYPE, KZ_NOTYPE>>();
  KZ_TYPE_TAIL
};
