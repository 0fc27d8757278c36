// The record of an LHHW reaction: its adsorption expression and the
// coefficients of its forward and reverse driving-force constants.
#pragma once
#include "pellicon.h"
#include "reactions/adsorption_terms.h"
#include "reactions/driving_force_coefficients.h"
#include "types/protocol.h"

#define KZ_LHHWRXNPARAM_MEMBERS(M)                                                \
  M(NADSTERM, KZ_INTEGERPARAMETER, "Number of term in the Adsoprtion expression", kCount) \
  M(ADSTERMSET, KZ_INTEGERSET, "Set of adsorption terms", kDerived)                       \
  KZ_ADSORPTION_TERM_MEMBERS(M)                                                           \
  KZ_DRIVING_FORCE_COEFFICIENTS(M)

class TAVRELO_API KZ_LHHWRXNPARAM : public KZ_GENERICSTRUCTURE {
  KZ_GENERATED_TYPE(KZ_LHHWRXNPARAM, KZ_GENERICSTRUCTURE)
  void RecordDims();
  void IndexSets(Assigner& a) { AdsorptionCoefficientNumbers(a, *this); }
  void Statements(Assigner& a);
};
