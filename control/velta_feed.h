// The feed adapter: hands a stream that an outside simulator supplies in SI
// units on EXPORT on to the flowsheet, in the library's units, on FEED.
#pragma once
#include "pellicon.h"
#include "types/exchange_port.h"
#include "types/material_ports.h"
#include "types/protocol.h"

#define KZ_VELTAFEED_MEMBERS(M)                \
  M(EXPORT, KZ_MOLEFRACTIONPORT_SI, InPort(0)) \
  M(FEED, KZ_MOLEFRACTIONPORT, OutPort(0))

class TAVRELO_API KZ_VELTAFEED : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_VELTAFEED, KZ_GENERICMODEL)
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);
};
