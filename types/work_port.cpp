#include "types/work_port.h"

const char* KZ_WORKPORT::KZ_ContainerId() { return "Port WORKPORT\tV7.2"; }

MemberList KZ_WORKPORT::Members() {
  static const MemberRow rows[] = {
      Row<&KZ_WORKPORT::W>("W", "Power"),
      Row<&KZ_WORKPORT::SPEED>("SPEED", "Driver speed"),
  };
  return rows;
}

void KZ_WORKPORT::SetDims() { KZ_GENERICPORT::SetDims(); }

template <class A>
void KZ_WORKPORT::GlobalDefaults(A&) {}
template <class A>
void KZ_WORKPORT::IndexSets(A&) {}
template <class A>
void KZ_WORKPORT::Statements(A&) {}
template <class Walk>
void KZ_WORKPORT::EquationSection(Walk&) {}

KZ_DEFINE_PROTOCOL(KZ_WORKPORT, KZ_GENERICPORT)
