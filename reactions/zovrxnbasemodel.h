// The interface every reaction model offers a rate model, for the reactions
// of one configured set at one point: the state it is given by phase (
// composition, density, molar weight, holdup, catalyst efficiency), the
// quantities the rate laws compute by reaction, the components' net
// generation rates by phase and the heat-of-reaction corrections. It gives
// them their initial values and bounds and states no equation.
#pragma once
#include "frame/global_structure.h"
#include "reactions/zovrxnbasecfg.h"
#include "types/counted_range.h"
#include "types/variable_types.h"

#define KZ_ZOVRXNBASEMODEL_MEMBERS(M)                                                                 \
  M(IRXNCFG, KZ_GLOBALSTRUCTUREREFNAME<KZ_ZOVRXNBASECFG>)                                             \
  M(ICFG, KZ_INTEGERPARAMETER, "ZOV internal parameter; do not modify.", kElementNumber)              \
  M(T, KZ_TEMPERATURE, "Temperature")                                                                 \
  M(P, KZ_PRESSURE, "Pressure")                                                                       \
  M(Z, KZ_ARRAY_SS<KZ_MOLEFRACTION>, "Mole fraction")                                                 \
  M(RHO, KZ_ARRAY_S<KZ_DENS_MOL>, "Mixed molar density")                                              \
  M(MW, KZ_ARRAY_S<KZ_MOLWEIGHT>, "Total molar weight")                                               \
  M(HOLDUP, KZ_ARRAY_S<KZ_FRACTION>, "Holdup for each phase")                                         \
  M(CATEFF, KZ_ARRAY_S<KZ_FRACTION>, "Catalyst efficiency for each phase")                            \
  M(K, KZ_ARRAY_S<KZ_POS_LARGE>, "Rate constant")                                                     \
  M(KREV, KZ_ARRAY_S<KZ_POS_LARGE>, "Reverse reaction rate constant")                                 \
  M(KEQ, KZ_ARRAY_S<KZ_NOTYPE>, "Equilibrium constant")                                               \
  M(LNKEQ, KZ_ARRAY_S<KZ_NOTYPE>, "Natural log of equilibrium constant")                              \
  M(DRVFORCETERM, KZ_ARRAY_S<KZ_POS_LARGE>)                                                           \
  M(DRVFORCETERMREV, KZ_ARRAY_S<KZ_POS_LARGE>)                                                        \
  M(RATE, KZ_ARRAY_S<KZ_REACTION>, "Reaction rate")                                                   \
  M(COMPRATE, KZ_ARRAY_SS<KZ_REACTION>, "Species net generation rate")                                \
  M(QRXNCORR, KZ_HEAT_REACT, "Heat of reaction correction to duty")                                   \
  M(QRXNCORRPHASE, KZ_ARRAY_S<KZ_HEAT_REACT>, "Heat of reaction correction to duty in a given phase") \
  M(QREACTION, KZ_HEAT_REACT, "Heat of reaction calculated for simple properties only")

class TAVRELO_API KZ_ZOVRXNBASEMODEL : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_ZOVRXNBASEMODEL, KZ_GENERICMODEL)
  void RecordDims();
  void Statements(Assigner& a);
};
