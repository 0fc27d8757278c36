/*
 * Applies specification 4 to the coefficient of each reaction in ACTIVERXN, without assigning it a
 * value.
 */
#include "reactions/cstoichparam.h"

#include "types/data_access.h"

const char* KZ_CSTOICHPARAM::KZ_ContainerId() { return "Structure CSTOICHPARAM\tV7.2"; }

void KZ_CSTOICHPARAM::Statements(Assigner& a) {
  EachName(a.Val(ACTIVERXN), [&](const char* r) { a.Spec(1, COEF(r), 4); });
}

KZ_DEFINE_PROTOCOL(KZ_CSTOICHPARAM, KZ_GENERICSTRUCTURE)
