// The port through which a stream is exchanged with an outside simulator:
// untyped flow, state and composition, and the kind it is exported as.
#pragma once
#include "frame/arrays.h"
#include "pellicon.h"
#include "types/parameter_types.h"
#include "types/protocol.h"
#include "types/variable_types.h"

#define KZ_MOLEFRACTIONPORT_SI_MEMBERS(M) \
  M(EXPORTAS, KZ_EXPORTPARAM)             \
  M(F, KZ_NOTYPE, "Molar flow rate")      \
  M(T, KZ_NOTYPE, "Temperature")          \
  M(P, KZ_NOTYPE, "Pressure")             \
  M(H, KZ_NOTYPE, "Molar enthalpy")       \
  M(V, KZ_NOTYPE, "Molar volume")         \
  M(Z, KZ_ARRAY_S<KZ_NOTYPE>, "Mole fractions", KZ_DIM(Components))

class TAVRELO_API KZ_MOLEFRACTIONPORT_SI : public KZ_GENERICPORT {
  KZ_GENERATED_TYPE(KZ_MOLEFRACTIONPORT_SI, KZ_GENERICPORT)
  void Statements(Assigner& a);
};
