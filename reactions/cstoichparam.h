// The stoichiometry of one component in one phase: the reactions it takes
// part in and its coefficient in each, negative for a reactant and positive
// for a product. Pure data: every coefficient is only fixed.
#pragma once
#include "frame/arrays.h"
#include "pellicon.h"
#include "types/protocol.h"

#define KZ_CSTOICHPARAM_MEMBERS(M)                                                                  \
  M(ACTIVERXN, KZ_STRINGSET, "Reactions in which component participates", kHolderChecks, kAnyNames) \
  M(COEF, KZ_ARRAY_S<KZ_REALVARIABLE>, "Stoichiometric coeff of component in reaction", KZ_DIM(ACTIVERXN))

class TAVRELO_API KZ_CSTOICHPARAM : public KZ_GENERICSTRUCTURE {
  KZ_GENERATED_TYPE(KZ_CSTOICHPARAM, KZ_GENERICSTRUCTURE)
  void Statements(Assigner& a);
};
