// The per-reaction record of an equilibrium reaction: it holds nothing; its
// presence marks the reaction's union as one of class "Equil".
#pragma once
#include "pellicon.h"
#include "types/protocol.h"

#define KZ_EQUILRXNPARAM_MEMBERS(M)

class TAVRELO_API KZ_EQUILRXNPARAM : public KZ_GENERICSTRUCTURE {
  KZ_GENERATED_TYPE(KZ_EQUILRXNPARAM, KZ_GENERICSTRUCTURE)
};
