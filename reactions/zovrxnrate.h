// The rate model a user's reactor model holds for one phase at one point:
// from the flowsheet's reaction configuration IRXNCFG, its configuration
// model (element 1 of IRXNCFGMODEL) and its reaction model IRXNMODEL, it
// gives each component's generation rate per unit volume of PHASE and the
// heat-of-reaction correction to the duty. It links its temperature,
// pressure and composition to the reaction model, holds every active phase
// of it at a holdup of 1, and calls the molar-weight and density routines.
#pragma once
#include "reactions/zovrxncfgmodel.h"
#include "reactions/zovrxnmodel.h"

#define KZ_ZOVRXNRATE_MEMBERS(M)                                                                           \
  M(IRXNCFG, KZ_GLOBALSTRUCTUREREFNAME<KZ_ZOVRXNCFG>)                                                      \
  M(PHASE, KZ_PHASETYPE_ZOVRXNRATE, "Phase in which reaction occurs")                                      \
  M(T, KZ_TEMPERATURE, "Temperature")                                                                      \
  M(P, KZ_PRESSURE, "Pressure")                                                                            \
  M(Z, KZ_ARRAY_S<KZ_MOLEFRACTION>, "Mole fractions in specified phase", KZ_DIM(Components))               \
  M(MWS, KZ_ARRAY_S<KZ_MOLWEIGHT>, KZ_DIM(Components))                                                     \
  M(RHO, KZ_DENS_MOL, "Molar density in specified phase")                                                  \
  M(SOLIDCATALYSTPRESENT, KZ_YESNO, "Are solid-catalyzed reactions taking place?")                         \
  M(BEDVOIDAGE, KZ_FRACTION, "Bed voidage")                                                                \
  M(CATDENSITY, KZ_DENS_MASS, "Catalyst mass density")                                                     \
  M(RATE, KZ_ARRAY_S<KZ_REACTION>, "Component generation rates per unit phase volume", KZ_DIM(Components)) \
  M(DHRXNREF, KZ_ARRAY_S<KZ_ENTH_MOL>, "Heat of reaction at reference conditions")                         \
  M(QRXNCORR, KZ_HEAT_REACT)                                                                               \
  M(IRXNCFGMODEL, KZ_ARRAY_I<KZ_ZOVRXNCFGMODEL>, KZ_DIM(KZ_IRXNCFGMODEL_SET1))                             \
  M(KZ_IRXNCFGMODEL_SET1, KZ_INTEGERSET)                                                                   \
  M(IRXNMODEL, KZ_ZOVRXNMODEL)

class TAVRELO_API KZ_ZOVRXNRATE : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_ZOVRXNRATE, KZ_GENERICMODEL)
  void RecordDims();
  void IndexSets(Assigner& a);
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);
};
