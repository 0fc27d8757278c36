// The work stream: mechanical power and the driver's speed from one block
// to another, equal at both optional ports.
#pragma once
#include "types/work_port.h"

#define KZ_WORKSTREAM_MEMBERS(M)                           \
  M(IN_WS, KZ_WORKPORT, "Input, (Optional)", InPort(2))    \
  M(OUT_WS, KZ_WORKPORT, "Output, (Optional)", OutPort(2)) \
  M(W, KZ_POWER, "Power")                                  \
  M(SPEED, KZ_VEL_ANGULAR, "Driver speed")

class TAVRELO_API KZ_WORKSTREAM : public KZ_GENERICSTREAM {
  KZ_GENERATED_TYPE(KZ_WORKSTREAM, KZ_GENERICSTREAM)
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);
};
