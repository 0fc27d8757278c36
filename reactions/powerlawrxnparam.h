// The record of a power-law reaction: the coefficients of its forward and
// reverse driving-force constants.
#pragma once
#include "pellicon.h"
#include "reactions/driving_force_coefficients.h"
#include "types/protocol.h"

#define KZ_POWERLAWRXNPARAM_MEMBERS(M) KZ_DRIVING_FORCE_COEFFICIENTS(M)

class TAVRELO_API KZ_POWERLAWRXNPARAM : public KZ_GENERICSTRUCTURE {
  KZ_GENERATED_TYPE(KZ_POWERLAWRXNPARAM, KZ_GENERICSTRUCTURE)
  void Statements(Assigner& a) { AssignDrivingForceCoefficients(a, *this, 1); }
};
