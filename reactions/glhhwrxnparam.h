// The record of a generalised LHHW reaction: the coefficients of its forward
// and reverse driving-force constants (its adsorption data is its class's).
#pragma once
#include "pellicon.h"
#include "reactions/driving_force_coefficients.h"
#include "types/protocol.h"

#define KZ_GLHHWRXNPARAM_MEMBERS(M) KZ_DRIVING_FORCE_COEFFICIENTS(M)

class TAVRELO_API KZ_GLHHWRXNPARAM : public KZ_GENERICSTRUCTURE {
  KZ_GENERATED_TYPE(KZ_GLHHWRXNPARAM, KZ_GENERICSTRUCTURE)
  void Statements(Assigner& a) { AssignDrivingForceCoefficients(a, *this, 1); }
};
