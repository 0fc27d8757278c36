// The rate model of a plug-flow reactor: at each of NPOINTS points, each
// component's generation rate per unit volume of PHASE and the
// heat-of-reaction correction to the duty, from the flowsheet's reaction
// configuration IRXNCFG through one configuration model shared by all
// points and one reaction model per point. With a solid catalyst the bed's
// density and voidage go to the configuration model.
#pragma once
#include "reactions/zovrxncfgmodel.h"
#include "reactions/zovrxnmodel.h"

#define KZ_ZOVPLUGRXNRATE_MEMBERS(M)                                                                  \
  M(IRXNCFG, KZ_GLOBALSTRUCTUREREFNAME<KZ_ZOVRXNCFG>)                                                 \
  M(NPOINTS, KZ_INTEGERPARAMETER, "Number of points at which rates are calculated", kCount)                   \
  M(PHASE, KZ_PHASETYPE_ZOVPLUGRXNRATE, "Phase in which reaction occurs")                             \
  M(T, KZ_ARRAY_I<KZ_TEMPERATURE>, "Temperature at each point")                                       \
  M(KZ_T_SET1, KZ_INTEGERSET)                                                                         \
  M(P, KZ_ARRAY_I<KZ_PRESSURE>, "Pressure at each point")                                             \
  M(KZ_P_SET1, KZ_INTEGERSET)                                                                         \
  M(Z, KZ_ARRAY_SI<KZ_MOLEFRACTION>, "Mole fractions in specified phase")                             \
  M(KZ_Z_SET2, KZ_INTEGERSET)                                                                         \
  M(MWS, KZ_ARRAY_S<KZ_MOLWEIGHT>)                                                                    \
  M(RHO, KZ_ARRAY_I<KZ_DENS_MOL>, "Molar density of specified phase at each point")                   \
  M(KZ_RHO_SET1, KZ_INTEGERSET)                                                                       \
  M(SOLIDCATALYSTPRESENT, KZ_YESNO, "Are solid-catalyzed reactions taking place?")                    \
  M(BEDVOIDAGE, KZ_FRACTION, "Reactor bed voidage")                                                   \
  M(CATDENSITY, KZ_DENS_MASS, "Catalyst mass density")                                                \
  M(RATE, KZ_ARRAY_SI<KZ_REACTION>, "Component generation rates per unit phase volume at each point") \
  M(KZ_RATE_SET2, KZ_INTEGERSET)                                                                      \
  M(DHRXNREF, KZ_ARRAY_S<KZ_ENTH_MOL>)                                                                \
  M(QRXNCORR, KZ_ARRAY_I<KZ_HEAT_REACT>)                                                              \
  M(KZ_QRXNCORR_SET1, KZ_INTEGERSET)                                                                  \
  M(IRXNCFGMODEL, KZ_ARRAY_I<KZ_ZOVRXNCFGMODEL>, KZ_DIM(KZ_IRXNCFGMODEL_SET1))                        \
  M(KZ_IRXNCFGMODEL_SET1, KZ_INTEGERSET)                                                              \
  M(IRXNMODEL, KZ_ARRAY_I<KZ_ZOVRXNMODEL>, KZ_DIM(KZ_IRXNMODEL_SET1))                                 \
  M(KZ_IRXNMODEL_SET1, KZ_INTEGERSET)

class TAVRELO_API KZ_ZOVPLUGRXNRATE : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_ZOVPLUGRXNRATE, KZ_GENERICMODEL)
  void RecordDims();
  void IndexSets(Assigner& a);
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);

  static constexpr bool kCatalyst = true;
};
