// The heat stream: a heat flow from one block to another, equal at both
// optional ports.
#pragma once
#include "types/heat_port.h"

#define KZ_HEATSTREAM_MEMBERS(M)                           \
  M(IN_HS, KZ_HEATPORT, "Input, (Optional)", InPort(2))    \
  M(OUT_HS, KZ_HEATPORT, "Output, (Optional)", OutPort(2)) \
  M(Q, KZ_ENTHFLOW, "Heat flow rate")

class TAVRELO_API KZ_HEATSTREAM : public KZ_GENERICSTREAM {
  KZ_GENERATED_TYPE(KZ_HEATSTREAM, KZ_GENERICSTREAM)
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);
};
