#include "types/reverse_ports.h"

// ----------------------------------------------------------- MATERIALPORTREV

const char* KZ_MATERIALPORTREV::KZ_ContainerId() { return "Port MATERIALPORTREV\tV7.2"; }

void KZ_MATERIALPORTREV::Statements(Assigner& a) { AssignReverseFlow(a, *this); }

KZ_DEFINE_PROTOCOL(KZ_MATERIALPORTREV, KZ_MATERIALPORT)

// ---------------------------------------------------------- MATERIALPORTRREV

const char* KZ_MATERIALPORTRREV::KZ_ContainerId() { return "Port MATERIALPORTRREV\tV7.2"; }

void KZ_MATERIALPORTRREV::Statements(Assigner& a) { AssignReverseFlow(a, *this); }

KZ_DEFINE_PROTOCOL(KZ_MATERIALPORTRREV, KZ_MATERIALPORTR)

// ---------------------------------------------------------- MATERIALPORT_EXT

const char* KZ_MATERIALPORT_EXT::KZ_ContainerId() { return "Port MATERIALPORT_EXT\tV7.2"; }

KZ_DEFINE_PROTOCOL(KZ_MATERIALPORT_EXT, KZ_MATERIALPORT)

// ------------------------------------------------------- MATERIALPORTREV_EXT

const char* KZ_MATERIALPORTREV_EXT::KZ_ContainerId() { return "Port MATERIALPORTREV_EXT\tV7.2"; }

KZ_DEFINE_PROTOCOL(KZ_MATERIALPORTREV_EXT, KZ_MATERIALPORTREV)
