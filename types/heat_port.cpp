#include "types/heat_port.h"

const char* KZ_HEATPORT::KZ_ContainerId() { return "Port HEATPORT\tV7.2"; }

MemberList KZ_HEATPORT::Members() {
  static const MemberRow rows[] = {Row<&KZ_HEATPORT::Q>("Q", "Heat flow rate")};
  return rows;
}

void KZ_HEATPORT::SetDims() { KZ_GENERICPORT::SetDims(); }

template <class A>
void KZ_HEATPORT::GlobalDefaults(A&) {}
template <class A>
void KZ_HEATPORT::IndexSets(A&) {}
template <class A>
void KZ_HEATPORT::Statements(A&) {}
template <class Walk>
void KZ_HEATPORT::EquationSection(Walk&) {}

KZ_DEFINE_PROTOCOL(KZ_HEATPORT, KZ_GENERICPORT)
