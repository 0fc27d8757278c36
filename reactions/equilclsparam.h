// The record of an equilibrium class: whether its rate law uses distinct
// steady-state and dynamic equations, and the rate constant K that drives
// its reactions to equilibrium (1000 with distinct equations, else 100000).
#pragma once
#include "pellicon.h"
#include "types/parameter_types.h"
#include "types/protocol.h"

#define KZ_EQUILCLSPARAM_MEMBERS(M) \
  M(USEDISTINCTSSRATEEQN, KZ_YESNO) \
  M(K, KZ_REALVARIABLE)

class TAVRELO_API KZ_EQUILCLSPARAM : public KZ_GENERICSTRUCTURE {
  KZ_GENERATED_TYPE(KZ_EQUILCLSPARAM, KZ_GENERICSTRUCTURE)
  void Statements(Assigner& a);
};
