// The record of one subclass of a generalised LHHW class: the phase and basis
// of the class's concentrations, its adsorption expression, and the pressure
// unit of its partial pressures with the two factors that follow from it.
#pragma once
#include "reactions/adsorption_terms.h"
#include "reactions/zovrxnattrdef.h"
#include "types/parameter_types.h"

#define KZ_GLHHWCLSPARAM_MEMBERS(M)                                                \
  M(PHASE, KZ_RXNPHASEDEF)                                                         \
  M(CBASIS, KZ_CBASISDEF)                                                          \
  M(NADSTERM, KZ_INTEGERPARAMETER, "Number of terms in the Adsorption expression", kCount) \
  M(ADSTERMSET, KZ_INTEGERSET, "Set for adsorption terms", kDerived)                       \
  KZ_ADSORPTION_TERM_MEMBERS(M)                                                            \
  M(PRESUNIT, KZ_PRESUNITDEF)                                                              \
  M(CONCUNITCONV1, KZ_REALVARIABLE)                                                        \
  M(CONCUNITCONV2, KZ_REALVARIABLE)

class TAVRELO_API KZ_GLHHWCLSPARAM : public KZ_ZOVRXNATTRDEF {
  KZ_GENERATED_TYPE(KZ_GLHHWCLSPARAM, KZ_ZOVRXNATTRDEF)
  void RecordDims();
  void IndexSets(Assigner& a) { AdsorptionCoefficientNumbers(a, *this); }
  void Statements(Assigner& a);
};
