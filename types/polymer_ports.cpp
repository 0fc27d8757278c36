/*
 * Defines the polymer port and its reverse-flow variant; the protocol runs the base's assignments
 * before each one's Statements.
 */
#include "types/polymer_ports.h"

// ------------------------------------------------------------ MATERIALPORTRP

const char* KZ_MATERIALPORTRP::KZ_ContainerId() { return "Port MATERIALPORTRP\tV7.2"; }

void KZ_MATERIALPORTRP::Statements(Assigner& a) {
  // W is dimensioned over RSET, so this walk reaches each of its elements; an empty RSET sets no
  // bound.
  KZ_IntegerSetIter r(a.Val(RSET));
  while (r.Next()) a.Set(1, W(a.Val(r)).LOWER(), -1);
}

KZ_DEFINE_PROTOCOL(KZ_MATERIALPORTRP, KZ_MATERIALPORTR)

// --------------------------------------------------------- MATERIALPORTRPREV

const char* KZ_MATERIALPORTRPREV::KZ_ContainerId() { return "Port MATERIALPORTRPREV\tV7.2"; }

void KZ_MATERIALPORTRPREV::Statements(Assigner& a) { AssignReverseFlow(a, *this); }

KZ_DEFINE_PROTOCOL(KZ_MATERIALPORTRPREV, KZ_MATERIALPORTRP)
