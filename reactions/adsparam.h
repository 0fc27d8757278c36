// One adsorption term of an LHHW rate law or of a generalised LHHW class:
// the components whose concentrations appear in it and their exponents.
#pragma once
#include "frame/arrays.h"
#include "pellicon.h"
#include "types/protocol.h"

#define KZ_ADSPARAM_MEMBERS(M)                                                \
  M(ACTIVECOMPS, KZ_STRINGSET, "Active adsorption component", OfComponents()) \
  M(EXPONENT, KZ_ARRAY_S<KZ_REALVARIABLE>, "Exponent for active adsorption components", KZ_DIM(ACTIVECOMPS))

class TAVRELO_API KZ_ADSPARAM : public KZ_GENERICSTRUCTURE {
  KZ_GENERATED_TYPE(KZ_ADSPARAM, KZ_GENERICSTRUCTURE)
  void Statements(Assigner& a);
};
