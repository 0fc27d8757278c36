#include "types/material_ports.h"

#include "frame/value_helpers.h"

// ------------------------------------------------------------------ MAINPORT

const char* KZ_MAINPORT::KZ_ContainerId() { return "Port MAINPORT\tV7.2"; }

MemberList KZ_MAINPORT::Members() {
  static const MemberRow rows[] = {
      Row<&KZ_MAINPORT::F>("F", "Molar flow rate"),
      Row<&KZ_MAINPORT::Z>("Z", "Mole fractions"),
      Row<&KZ_MAINPORT::T>("T", "Temperature"),
      Row<&KZ_MAINPORT::P>("P", "Pressure"),
      Row<&KZ_MAINPORT::H>("H", "Molar enthalpy"),
  };
  return rows;
}

void KZ_MAINPORT::SetDims() {
  (*Z).SetDim(*ComponentList()->operator*());
  KZ_GENERICPORT::SetDims();
}

template <class A>
void KZ_MAINPORT::GlobalDefaults(A&) {}
template <class A>
void KZ_MAINPORT::IndexSets(A&) {}

// Every component starts with an equal share.
template <class A>
void KZ_MAINPORT::Statements(A& a) {
  const KZ_SetValue& names = a.Val(ComponentList()->Components());
  KZ_StringSetIter i(names);
  while (i.Next()) a.Set(1, Z(a.Val(i)), 1.0 / static_cast<double>(ValueSetSize(names)));
}

template <class Walk>
void KZ_MAINPORT::EquationSection(Walk&) {}

KZ_DEFINE_PROTOCOL(KZ_MAINPORT, KZ_GENERICPORT)

// --------------------------------------------------------- MOLEFRACTIONPORT

const char* KZ_MOLEFRACTIONPORT::KZ_ContainerId() { return "Port MOLEFRACTIONPORT\tV7.2"; }

MemberList KZ_MOLEFRACTIONPORT::Members() {
  static const MemberRow rows[] = {Row<&KZ_MOLEFRACTIONPORT::V>("V", "Molar Volume")};
  return rows;
}

void KZ_MOLEFRACTIONPORT::SetDims() { KZ_MAINPORT::SetDims(); }

template <class A>
void KZ_MOLEFRACTIONPORT::GlobalDefaults(A&) {}
template <class A>
void KZ_MOLEFRACTIONPORT::IndexSets(A&) {}
template <class A>
void KZ_MOLEFRACTIONPORT::Statements(A&) {}
template <class Walk>
void KZ_MOLEFRACTIONPORT::EquationSection(Walk&) {}

KZ_DEFINE_PROTOCOL(KZ_MOLEFRACTIONPORT, KZ_MAINPORT)

// ------------------------------------------------------------- MATERIALPORT

const char* KZ_MATERIALPORT::KZ_ContainerId() { return "Port MATERIALPORT\tV7.2"; }

MemberList KZ_MATERIALPORT::Members() {
  static const MemberRow rows[] = {Row<&KZ_MATERIALPORT::AV>("AV", nullptr)};
  return rows;
}

void KZ_MATERIALPORT::SetDims() { KZ_MOLEFRACTIONPORT::SetDims(); }

template <class A>
void KZ_MATERIALPORT::GlobalDefaults(A&) {}
template <class A>
void KZ_MATERIALPORT::IndexSets(A&) {}
template <class A>
void KZ_MATERIALPORT::Statements(A& a) {
  a.Set(1, AV, 1.0);
}
template <class Walk>
void KZ_MATERIALPORT::EquationSection(Walk&) {}

KZ_DEFINE_PROTOCOL(KZ_MATERIALPORT, KZ_MOLEFRACTIONPORT)

// ------------------------------------------------------------ MATERIALPORTR

const char* KZ_MATERIALPORTR::KZ_ContainerId() { return "Port MATERIALPORTR\tV7.2"; }

MemberList KZ_MATERIALPORTR::Members() {
  static const MemberRow rows[] = {Row<&KZ_MATERIALPORTR::SLIP>("SLIP", nullptr)};
  return rows;
}

void KZ_MATERIALPORTR::SetDims() { KZ_MATERIALPORT::SetDims(); }

template <class A>
void KZ_MATERIALPORTR::GlobalDefaults(A&) {}
template <class A>
void KZ_MATERIALPORTR::IndexSets(A&) {}
template <class A>
void KZ_MATERIALPORTR::Statements(A& a) {
  a.Set(1, SLIP, 1.0);
}
template <class Walk>
void KZ_MATERIALPORTR::EquationSection(Walk&) {}

KZ_DEFINE_PROTOCOL(KZ_MATERIALPORTR, KZ_MATERIALPORT)
