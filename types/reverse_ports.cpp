#include "types/reverse_ports.h"

namespace {
constexpr const char* kExtraDescription = "Extra constraint variable for external condenser option in Tarvix";
}  // namespace

// ----------------------------------------------------------- MATERIALPORTREV

const char* KZ_MATERIALPORTREV::KZ_ContainerId() { return "Port MATERIALPORTREV\tV7.2"; }

MemberList KZ_MATERIALPORTREV::Members() { return ReverseFlowMembers<KZ_MATERIALPORTREV>(); }

void KZ_MATERIALPORTREV::SetDims() {
  DimensionReverseFlow(*this);
  KZ_MATERIALPORT::SetDims();
}

template <class A>
void KZ_MATERIALPORTREV::GlobalDefaults(A&) {}
template <class A>
void KZ_MATERIALPORTREV::IndexSets(A&) {}
template <class A>
void KZ_MATERIALPORTREV::Statements(A& a) {
  AssignReverseFlow(a, *this);
}
template <class Walk>
void KZ_MATERIALPORTREV::EquationSection(Walk&) {}

KZ_DEFINE_PROTOCOL(KZ_MATERIALPORTREV, KZ_MATERIALPORT)

// ---------------------------------------------------------- MATERIALPORTRREV

const char* KZ_MATERIALPORTRREV::KZ_ContainerId() { return "Port MATERIALPORTRREV\tV7.2"; }

MemberList KZ_MATERIALPORTRREV::Members() { return ReverseFlowMembers<KZ_MATERIALPORTRREV>(); }

void KZ_MATERIALPORTRREV::SetDims() {
  DimensionReverseFlow(*this);
  KZ_MATERIALPORTR::SetDims();
}

template <class A>
void KZ_MATERIALPORTRREV::GlobalDefaults(A&) {}
template <class A>
void KZ_MATERIALPORTRREV::IndexSets(A&) {}
template <class A>
void KZ_MATERIALPORTRREV::Statements(A& a) {
  AssignReverseFlow(a, *this);
}
template <class Walk>
void KZ_MATERIALPORTRREV::EquationSection(Walk&) {}

KZ_DEFINE_PROTOCOL(KZ_MATERIALPORTRREV, KZ_MATERIALPORTR)

// ---------------------------------------------------------- MATERIALPORT_EXT

const char* KZ_MATERIALPORT_EXT::KZ_ContainerId() { return "Port MATERIALPORT_EXT\tV7.2"; }

MemberList KZ_MATERIALPORT_EXT::Members() {
  static const MemberRow rows[] = {Row<&KZ_MATERIALPORT_EXT::EXTRA>("EXTRA", kExtraDescription)};
  return rows;
}

void KZ_MATERIALPORT_EXT::SetDims() { KZ_MATERIALPORT::SetDims(); }

template <class A>
void KZ_MATERIALPORT_EXT::GlobalDefaults(A&) {}
template <class A>
void KZ_MATERIALPORT_EXT::IndexSets(A&) {}
template <class A>
void KZ_MATERIALPORT_EXT::Statements(A&) {}
template <class Walk>
void KZ_MATERIALPORT_EXT::EquationSection(Walk&) {}

KZ_DEFINE_PROTOCOL(KZ_MATERIALPORT_EXT, KZ_MATERIALPORT)

// ------------------------------------------------------- MATERIALPORTREV_EXT

const char* KZ_MATERIALPORTREV_EXT::KZ_ContainerId() { return "Port MATERIALPORTREV_EXT\tV7.2"; }

MemberList KZ_MATERIALPORTREV_EXT::Members() {
  static const MemberRow rows[] = {Row<&KZ_MATERIALPORTREV_EXT::EXTRA>("EXTRA", kExtraDescription)};
  return rows;
}

void KZ_MATERIALPORTREV_EXT::SetDims() { KZ_MATERIALPORTREV::SetDims(); }

template <class A>
void KZ_MATERIALPORTREV_EXT::GlobalDefaults(A&) {}
template <class A>
void KZ_MATERIALPORTREV_EXT::IndexSets(A&) {}
template <class A>
void KZ_MATERIALPORTREV_EXT::Statements(A&) {}
template <class Walk>
void KZ_MATERIALPORTREV_EXT::EquationSection(Walk&) {}

KZ_DEFINE_PROTOCOL(KZ_MATERIALPORTREV_EXT, KZ_MATERIALPORTREV)
