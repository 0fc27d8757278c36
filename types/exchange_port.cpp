#include "types/exchange_port.h"

const char* KZ_MOLEFRACTIONPORT_SI::KZ_ContainerId() { return "Port MOLEFRACTIONPORT_SI\tV7.2"; }

MemberList KZ_MOLEFRACTIONPORT_SI::Members() {
  using Port = KZ_MOLEFRACTIONPORT_SI;
  static const MemberRow rows[] = {
      Row<&Port::EXPORTAS>("EXPORTAS", nullptr),
      Row<&Port::F>("F", "Molar flow rate"),
      Row<&Port::T>("T", "Temperature"),
      Row<&Port::P>("P", "Pressure"),
      Row<&Port::H>("H", "Molar enthalpy"),
      Row<&Port::V>("V", "Molar volume"),
      Row<&Port::Z>("Z", "Mole fractions"),
  };
  return rows;
}

void KZ_MOLEFRACTIONPORT_SI::SetDims() {
  (*Z).SetDim(*ComponentList()->operator*());
  KZ_GENERICPORT::SetDims();
}

template <class A>
void KZ_MOLEFRACTIONPORT_SI::GlobalDefaults(A&) {}
template <class A>
void KZ_MOLEFRACTIONPORT_SI::IndexSets(A&) {}
template <class A>
void KZ_MOLEFRACTIONPORT_SI::Statements(A& a) {
  a.Set(1, EXPORTAS, "MoleFractionPort");
}
template <class Walk>
void KZ_MOLEFRACTIONPORT_SI::EquationSection(Walk&) {}

KZ_DEFINE_PROTOCOL(KZ_MOLEFRACTIONPORT_SI, KZ_GENERICPORT)
