// What a port class level adds for flow in either direction, shared by the
// reverse-flow ports: the members AVREV, TREV, HREV and ZREV (ZREV over the
// port's component list), and three assignments: AVREV starts at 1, the
// reverse composition evenly over the components, and the molar flow F may
// turn negative.
//
//   #define KZ_MATERIALPORTREV_MEMBERS(M) KZ_REVERSE_FLOW_MEMBERS(M)
//   Statements(a): AssignReverseFlow(a, *this).
#pragma once
#include "frame/arrays.h"
#include "frame/value_helpers.h"
#include "types/protocol.h"
#include "types/variable_types.h"

#define KZ_REVERSE_FLOW_MEMBERS(M) \
  M(AVREV, KZ_FRACTION)            \
  M(TREV, KZ_TEMPERATURE)          \
  M(HREV, KZ_ENTH_MOL)             \
  M(ZREV, KZ_ARRAY_S<KZ_MOLEFRACTION>, KZ_DIM(Components))

// Ordinals 1 to 3 of the class level.
template <class Port>
void AssignReverseFlow(Assigner& a, Port& port) {
  a.Set(1, port.AVREV, 1.0);
  const KZ_SetValue& names = a.Val(*port.ComponentList());
  KZ_StringSetIter c(names);
  while (c.Next()) a.Set(2, port.ZREV(a.Val(c)), 1.0 / static_cast<double>(ValueSetSize(names)));
  a.Set(3, port.F.LOWER(), -1e8);
}
