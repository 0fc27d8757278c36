// The material port chain: main port, mole-fraction port, material port and
// the material port with slip. Each level adds members on the one before.
#pragma once
#include "frame/arrays.h"
#include "pellicon.h"
#include "types/protocol.h"
#include "types/variable_types.h"

// KZ_DIM binds Z over the port's own component list, giving one index position; the scalar rows
// need no dimension. No row is a global or external reference, so the order check does not ask for
// sorted names here.
#define KZ_MAINPORT_MEMBERS(M)                                            \
  M(F, KZ_FLOW_MOL, "Molar flow rate")                                    \
  M(Z, KZ_ARRAY_S<KZ_MOLEFRACTION>, "Mole fractions", KZ_DIM(Components)) \
  M(T, KZ_TEMPERATURE, "Temperature")                                     \
  M(P, KZ_PRESSURE, "Pressure")                                           \
  M(H, KZ_ENTH_MOL, "Molar enthalpy")

class TAVRELO_API KZ_MAINPORT : public KZ_GENERICPORT {
  KZ_GENERATED_TYPE(KZ_MAINPORT, KZ_GENERICPORT)
  void Statements(Assigner& a);
};

#define KZ_MOLEFRACTIONPORT_MEMBERS(M) M(V, KZ_VOL_MOL, "Molar Volume")

class TAVRELO_API KZ_MOLEFRACTIONPORT : public KZ_MAINPORT {
  KZ_GENERATED_TYPE(KZ_MOLEFRACTIONPORT, KZ_MAINPORT)
};

// With no third argument the row's description stays null, and the member is registered without
// one.
#define KZ_MATERIALPORT_MEMBERS(M) M(AV, KZ_FRACTION)

class TAVRELO_API KZ_MATERIALPORT : public KZ_MOLEFRACTIONPORT {
  KZ_GENERATED_TYPE(KZ_MATERIALPORT, KZ_MOLEFRACTIONPORT)
  void Statements(Assigner& a);
};

#define KZ_MATERIALPORTR_MEMBERS(M) M(SLIP, KZ_NOTYPE)

// The base is named both in the class head and in KZ_GENERATED_TYPE, and again in
// KZ_DEFINE_PROTOCOL in the source file; change them together.
class TAVRELO_API KZ_MATERIALPORTR : public KZ_MATERIALPORT {
  KZ_GENERATED_TYPE(KZ_MATERIALPORTR, KZ_MATERIALPORT)
  void Statements(Assigner& a);
};
