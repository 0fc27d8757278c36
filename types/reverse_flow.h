// What a port class level adds for flow in either direction, shared by the
// reverse-flow ports: the members AVREV, TREV, HREV and ZREV (ZREV over the
// port's component list), and three assignments: AVREV starts at 1, the
// reverse composition evenly over the components, and the molar flow F may
// turn negative.
//
//   class KZ_MATERIALPORTREV : public KZ_MATERIALPORT {
//     KZ_GENERATED_TYPE(KZ_MATERIALPORTREV, KZ_MATERIALPORT)
//     KZ_REVERSE_FLOW_MEMBERS
//     KZ_TYPE_TAIL
//   };
//   Members(): return ReverseFlowMembers<KZ_MATERIALPORTREV>();
//   SetDims(): DimensionReverseFlow(*this), then the base's SetDims.
//   Statements(a): AssignReverseFlow(a, *this).
#pragma once
#include "frame/arrays.h"
#include "frame/value_helpers.h"
#include "types/protocol.h"
#include "types/variable_types.h"

#define KZ_REVERSE_FLOW_MEMBERS                         \
  KZ_MEMBER(AVREV, KZ_FRACTION);                        \
  KZ_MEMBER(TREV, KZ_TEMPERATURE);                      \
  KZ_MEMBER(HREV, KZ_ENTH_MOL);                         \
  KZ_MEMBER(ZREV, KZ_ARRAY_S<KZ_MOLEFRACTION, KZ_MOLEFRACTION>);

template <class Port>
MemberList ReverseFlowMembers() {
  static const MemberRow rows[] = {
      Row<&Port::AVREV>("AVREV", nullptr),
      Row<&Port::TREV>("TREV", nullptr),
      Row<&Port::HREV>("HREV", nullptr),
      Row<&Port::ZREV>("ZREV", nullptr),
  };
  return rows;
}

template <class Port>
void DimensionReverseFlow(Port& port) {
  (*port.ZREV).SetDim(*port.ComponentList()->operator*());
}

// Ordinals 1 to 3 of the class level.
template <class A, class Port>
void AssignReverseFlow(A& a, Port& port) {
  a.Set(1, port.AVREV, 1.0);
  const KZ_SetValue& names = a.Val(port.ComponentList()->Components());
  KZ_StringSetIter c(names);
  while (c.Next()) a.Set(2, port.ZREV(a.Val(c)), 1.0 / static_cast<double>(ValueSetSize(names)));
  a.Set(3, port.F.LOWER(), -1e8);
}
