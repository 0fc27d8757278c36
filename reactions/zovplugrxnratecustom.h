// The plug-flow rate model whose configuration models and reaction models
// the user may replace: ZOVPLUGRXNRATE's job with the two sub-model arrays
// in replaceable members over the base types, declared first. It links no
// catalyst data (it keeps the catalyst members unused), and starts every
// point's QRXNCORR at 0.
#pragma once
#include "frame/virtual.h"
#include "reactions/zovrxnbasecfgmodel.h"
#include "reactions/zovrxnbasemodel.h"
#include "reactions/zovrxncfg.h"

// Neither sub-model slot carries a KZ_DIM, unlike the same arrays in ZOVPLUGRXNRATE: RecordDims
// binds what fills each slot over the index set declared beside it. The slots are typed on the
// base models, so code here can rely only on what those bases declare.
#define KZ_ZOVPLUGRXNRATECUSTOM_MEMBERS(M)                                                            \
  M(IRXNCFGMODEL, KZ_Virtual<KZ_ARRAY_I<KZ_ZOVRXNBASECFGMODEL>>)                                      \
  M(KZ_IRXNCFGMODEL_SET1, KZ_INTEGERSET)                                                              \
  M(IRXNMODEL, KZ_Virtual<KZ_ARRAY_I<KZ_ZOVRXNBASEMODEL>>)                                            \
  M(KZ_IRXNMODEL_SET1, KZ_INTEGERSET)                                                                 \
  M(IRXNCFG, KZ_GLOBALSTRUCTUREREFNAME<KZ_ZOVRXNCFG>)                                                 \
  M(NPOINTS, KZ_INTEGERPARAMETER, kCount)                                                                     \
  M(PHASE, KZ_PHASETYPE_ZOVPLUGRXNRATECUSTOM)                                                         \
  M(T, KZ_ARRAY_I<KZ_TEMPERATURE>, "Temperature")                                                     \
  M(KZ_T_SET1, KZ_INTEGERSET)                                                                         \
  M(P, KZ_ARRAY_I<KZ_PRESSURE>, "Pressure")                                                           \
  M(KZ_P_SET1, KZ_INTEGERSET)                                                                         \
  M(Z, KZ_ARRAY_SI<KZ_MOLEFRACTION>, "Mole fractions")                                                \
  M(KZ_Z_SET2, KZ_INTEGERSET)                                                                         \
  M(MWS, KZ_ARRAY_S<KZ_MOLWEIGHT>)                                                                    \
  M(RHO, KZ_ARRAY_I<KZ_DENS_MOL>, "Molar density in specified phase")                                 \
  M(KZ_RHO_SET1, KZ_INTEGERSET)                                                                       \
  M(SOLIDCATALYSTPRESENT, KZ_YESNO)                                                                   \
  M(BEDVOIDAGE, KZ_FRACTION, "Reactor bed voidage")                                                   \
  M(CATDENSITY, KZ_DENS_MASS, "Catalyst mass density")                                                \
  M(RATE, KZ_ARRAY_SI<KZ_REACTION>, "Component generation rates per unit phase volume at each point") \
  M(KZ_RATE_SET2, KZ_INTEGERSET)                                                                      \
  M(DHRXNREF, KZ_ARRAY_S<KZ_ENTH_MOL>, "Heat of reaction at reference conditions")                    \
  M(QRXNCORR, KZ_ARRAY_I<KZ_HEAT_REACT>, "Heat of reaction correction to duty")                       \
  M(KZ_QRXNCORR_SET1, KZ_INTEGERSET)

// The sub-model sets take ordinals 1 and 2 and the point sets follow from 3, the reverse of
// ZOVPLUGRXNRATE and in step with the members' order above. The statements then run from 9 to 13.
class TAVRELO_API KZ_ZOVPLUGRXNRATECUSTOM : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_ZOVPLUGRXNRATECUSTOM, KZ_GENERICMODEL)
  void RecordDims();
  // Reads the point range once for the reaction models and the point sets, which keeps them the
  // same length: with NPOINTS 3 there are reaction models 1 to 3, but still only configuration
  // model 1.
  void IndexSets(Assigner& a);
  // Names the configuration model before the reaction models, after the defaults and the zero
  // corrections.
  void Statements(Assigner& a);
  // Defined in the .cpp ahead of the protocol macro; one body serves each kind of walk.
  template <class Walk>
  void EquationSection(Walk& w);

  // ZOVPLUGRXNRATE has true here; being constexpr, it can be read at compile time by a template
  // over the model type.
  static constexpr bool kCatalyst = false;

 private:
  // The bindings of the arrays that fill its array slots (BindFilled).
  KeptBinding m_IRXNCFGMODELBinding;
  // Separate from the configuration models' binding, since the two slots are bound over different
  // index sets.
  KeptBinding m_IRXNMODELBinding;
};
