// A test-only reaction model: what a reaction model holds for the
// driving-force concentrations, and hands them. One configuration model,
// the state of each active phase, one concentration model per concentration
// type of its configuration (given its phase and basis) and the binding model
// IDRVFORCE, each named to its own configuration.
#pragma once
#include "frame/global_structure.h"
#include "reactions/calcconc.h"

#define KZ_TESTREACTOR_MEMBERS(M)                       \
  M(IRXNCFG, KZ_GLOBALSTRUCTUREREFNAME<KZ_ZOVRXNCFG>)   \
  M(ICFG, KZ_INTEGERPARAMETER)                          \
  M(IRXNCFGMODEL, KZ_ARRAY_I<KZ_ZOVRXNCFGMODEL>)        \
  M(KZ_IRXNCFGMODEL_SET1, KZ_INTEGERSET)                \
  M(T, KZ_TEMPERATURE)                                  \
  M(P, KZ_PRESSURE)                                     \
  M(RHO, KZ_ARRAY_S<KZ_DENS_MOL>)                       \
  M(MW, KZ_ARRAY_S<KZ_MOLWEIGHT>)                       \
  M(Z, KZ_ARRAY_SS<KZ_MOLEFRACTION>)                    \
  M(DRVFORCE, KZ_ARRAY_I<KZ_MF2CONC>)                   \
  M(IDRVFORCE, KZ_CALCCONC)

class KZ_TESTREACTOR : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_TESTREACTOR, KZ_GENERICMODEL)
  void SetDims() override;
  void IndexSets(Assigner& a);
  void Statements(Assigner& a);
};
