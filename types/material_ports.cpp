/*
 * Defines the container ids, protocols and starting values of the four material ports. Each
 * Statements sets only members that its own level adds, and the mole-fraction port declares none.
 */
#include "types/material_ports.h"

#include "frame/value_helpers.h"

// ------------------------------------------------------------------ MAINPORT

const char* KZ_MAINPORT::KZ_ContainerId() { return "Port MAINPORT\tV7.2"; }

// Every component starts with an equal share.
void KZ_MAINPORT::Statements(Assigner& a) {
  const KZ_SetValue& names = a.Val(*ComponentList());
  // With four names each Z element gets 1.0 / 4 = 0.25, so the shares add up to one. An empty list
  // never enters the loop, so the division by its size is not reached.
  KZ_StringSetIter i(names);
  while (i.Next()) a.Set(1, Z(a.Val(i)), 1.0 / static_cast<double>(ValueSetSize(names)));
}

KZ_DEFINE_PROTOCOL(KZ_MAINPORT, KZ_GENERICPORT)

// --------------------------------------------------------- MOLEFRACTIONPORT

const char* KZ_MOLEFRACTIONPORT::KZ_ContainerId() { return "Port MOLEFRACTIONPORT\tV7.2"; }

KZ_DEFINE_PROTOCOL(KZ_MOLEFRACTIONPORT, KZ_MAINPORT)

// ------------------------------------------------------------- MATERIALPORT

const char* KZ_MATERIALPORT::KZ_ContainerId() { return "Port MATERIALPORT\tV7.2"; }

void KZ_MATERIALPORT::Statements(Assigner& a) { a.Set(1, AV, 1.0); }

KZ_DEFINE_PROTOCOL(KZ_MATERIALPORT, KZ_MOLEFRACTIONPORT)

// ------------------------------------------------------------ MATERIALPORTR

const char* KZ_MATERIALPORTR::KZ_ContainerId() { return "Port MATERIALPORTR\tV7.2"; }

// AV is not touched here; its value is left to KZ_MATERIALPORT::Statements.
void KZ_MATERIALPORTR::Statements(Assigner& a) { a.Set(1, SLIP, 1.0); }

KZ_DEFINE_PROTOCOL(KZ_MATERIALPORTR, KZ_MATERIALPORT)
