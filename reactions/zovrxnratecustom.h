// The single-point rate model whose configuration models and reaction model
// the user may replace: ZOVRXNRATE's members, assignments and equations,
// with the configuration-model array and the reaction model in replaceable
// members over the base types (by default a base reaction model, which
// states no equation), the correction's link before the reference heats',
// and QRXNCORR starting at 0.
#pragma once
#include "frame/virtual.h"
#include "reactions/zovrxnbasecfgmodel.h"
#include "reactions/zovrxnbasemodel.h"

#define KZ_ZOVRXNRATECUSTOM_MEMBERS(M)                                                                     \
  M(IRXNCFGMODEL, KZ_Virtual<KZ_ARRAY_I<KZ_ZOVRXNBASECFGMODEL>>)                                           \
  M(KZ_IRXNCFGMODEL_SET1, KZ_INTEGERSET)                                                                   \
  M(IRXNMODEL, KZ_Virtual<KZ_ZOVRXNBASEMODEL>)                                                             \
  M(IRXNCFG, KZ_GLOBALSTRUCTUREREFNAME<KZ_ZOVRXNBASECFG>)                                                  \
  M(PHASE, KZ_PHASETYPE_ZOVRXNRATECUSTOM)                                                                  \
  M(T, KZ_TEMPERATURE, "Temperature")                                                                      \
  M(P, KZ_PRESSURE, "Pressure")                                                                            \
  M(Z, KZ_ARRAY_S<KZ_MOLEFRACTION>, "Mole fractions in specified phase", KZ_DIM(Components))               \
  M(MWS, KZ_ARRAY_S<KZ_MOLWEIGHT>, KZ_DIM(Components))                                                     \
  M(RHO, KZ_DENS_MOL, "Molar density")                                                                     \
  M(SOLIDCATALYSTPRESENT, KZ_YESNO, "Are solid-catalyzed reactions taking place?")                         \
  M(BEDVOIDAGE, KZ_FRACTION, "Reactor bed voidage")                                                        \
  M(CATDENSITY, KZ_DENS_MASS, "Catalyst mass density")                                                     \
  M(RATE, KZ_ARRAY_S<KZ_REACTION>, "Component generation rates per unit phase volume", KZ_DIM(Components)) \
  M(DHRXNREF, KZ_ARRAY_S<KZ_ENTH_MOL>, "Heat of reaction at reference conditions")                         \
  M(QRXNCORR, KZ_HEAT_REACT, "Heat of reaction correction to duty")

class TAVRELO_API KZ_ZOVRXNRATECUSTOM : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_ZOVRXNRATECUSTOM, KZ_GENERICMODEL)
  void RecordDims();
  void IndexSets(Assigner& a);
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);

 private:
  // The bindings of the arrays that fill its array slots (BindFilled).
  KeptBinding m_IRXNCFGMODELBinding;
};
