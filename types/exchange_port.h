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
  KZ_MEMBER(EXPORTAS, KZ_EXPORTPARAM);
  KZ_MEMBER(F, KZ_NOTYPE);
  KZ_MEMBER(T, KZ_NOTYPE);
  KZ_MEMBER(P, KZ_NOTYPE);
  KZ_MEMBER(H, KZ_NOTYPE);
  KZ_MEMBER(V, KZ_NOTYPE);
  KZ_MEMBER(Z, KZ_ARRAY_S<KZ_NOTYPE, KZ_NOTYPE>);
  KZ_TYPE_TAIL
};
