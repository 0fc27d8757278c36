/*
 * Gives the port its container id and, as its one assignment, its export kind.
 */
#include "types/exchange_port.h"

const char* KZ_MOLEFRACTIONPORT_SI::KZ_ContainerId() { return "Port MOLEFRACTIONPORT_SI\tV7.2"; }

void KZ_MOLEFRACTIONPORT_SI::Statements(Assigner& a) { a.Set(1, EXPORTAS, "MoleFractionPort"); }

KZ_DEFINE_PROTOCOL(KZ_MOLEFRACTIONPORT_SI, KZ_GENERICPORT)
