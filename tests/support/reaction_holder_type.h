// A test-only reaction model: what a reaction model holds and hands its
// sub-models. One configuration model, the state of each active phase, one
// concentration model per concentration type of its configuration (given its
// phase and basis) and the binding model IDRVFORCE, one class dispatch union
// per kinetic class (given its class and concentration type), the reaction's
// name and indices with K, KREV, KEQ, LNKEQ, the driving forces and RATE by
// reaction, and, as SUBMODEL says, one equilibrium rate law
// ("EQUILRXNRATE"), one equilibrium constant ("CALCKEQ"), one power-law
// ("POWERLAWRXNRATE"), LHHW ("LHHWRXNRATE") or generalised LHHW rate law
// ("GLHHWRXNRATE") of IRXN; each named to its own configuration.
// The members carry the names that the sub-models' external references name.
#pragma once
#include "frame/global_structure.h"
#include "reactions/calcconc.h"
#include "reactions/calckeq.h"
#include "reactions/equilrxnrate.h"
#include "reactions/glhhwrxnrate.h"
#include "reactions/lhhwrxnrate.h"
#include "reactions/powerlawrxnrate.h"
#include "reactions/zovclsdistunion.h"

#define KZ_TESTREACTOR_MEMBERS(M)                                              \
  M(IRXNCFG, KZ_GLOBALSTRUCTUREREFNAME<KZ_ZOVRXNCFG>)                          \
  M(ICFG, KZ_INTEGERPARAMETER)                                                 \
  M(IRXNCFGMODEL, KZ_ARRAY_I<KZ_ZOVRXNCFGMODEL>, KZ_DIM(KZ_IRXNCFGMODEL_SET1)) \
  M(KZ_IRXNCFGMODEL_SET1, KZ_INTEGERSET)                                       \
  M(T, KZ_TEMPERATURE)                                                         \
  M(P, KZ_PRESSURE)                                                            \
  M(RHO, KZ_ARRAY_S<KZ_DENS_MOL>)                                              \
  M(MW, KZ_ARRAY_S<KZ_MOLWEIGHT>)                                              \
  M(Z, KZ_ARRAY_SS<KZ_MOLEFRACTION>)                                           \
  M(DRVFORCE, KZ_ARRAY_I<KZ_MF2CONC>)                                          \
  M(IDRVFORCE, KZ_CALCCONC)                                                    \
  M(HOLDUP, KZ_ARRAY_S<KZ_FRACTION>)                                           \
  M(CATEFF, KZ_ARRAY_S<KZ_FRACTION>)                                           \
  M(CLSDIST, KZ_ARRAY_I<KZ_ZOVCLSDISTUNION>)                                   \
  M(IRXN, KZ_STRINGPARAMETER)                                                  \
  M(ICLS, KZ_INTEGERPARAMETER)                                                 \
  M(ISUBCLS, KZ_INTEGERPARAMETER)                                              \
  M(IRXNCONCTYPE, KZ_INTEGERPARAMETER)                                         \
  M(K, KZ_ARRAY_S<KZ_POS_LARGE>)                                               \
  M(KREV, KZ_ARRAY_S<KZ_POS_LARGE>)                                            \
  M(KEQ, KZ_ARRAY_S<KZ_NOTYPE>)                                                \
  M(LNKEQ, KZ_ARRAY_S<KZ_NOTYPE>)                                              \
  M(DRVFORCETERM, KZ_ARRAY_S<KZ_POS_LARGE>)                                    \
  M(DRVFORCETERMREV, KZ_ARRAY_S<KZ_POS_LARGE>)                                 \
  M(RATE, KZ_ARRAY_S<KZ_REACTION>)                                             \
  M(SUBMODEL, KZ_STRINGPARAMETER)                                              \
  M(EQUILRATE, KZ_ARRAY_I<KZ_EQUILRXNRATE>, KZ_DIM(KZ_EQUILRATE_SET1))         \
  M(KZ_EQUILRATE_SET1, KZ_INTEGERSET)                                          \
  M(KEQCALC, KZ_ARRAY_I<KZ_CALCKEQ>, KZ_DIM(KZ_KEQCALC_SET1))                  \
  M(KZ_KEQCALC_SET1, KZ_INTEGERSET)                                            \
  M(POWERLAW, KZ_ARRAY_I<KZ_POWERLAWRXNRATE>, KZ_DIM(KZ_POWERLAW_SET1))        \
  M(KZ_POWERLAW_SET1, KZ_INTEGERSET)                                           \
  M(LHHW, KZ_ARRAY_I<KZ_LHHWRXNRATE>, KZ_DIM(KZ_LHHW_SET1))                    \
  M(KZ_LHHW_SET1, KZ_INTEGERSET)                                               \
  M(GLHHW, KZ_ARRAY_I<KZ_GLHHWRXNRATE>, KZ_DIM(KZ_GLHHW_SET1))                 \
  M(KZ_GLHHW_SET1, KZ_INTEGERSET)

class KZ_TESTREACTOR : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_TESTREACTOR, KZ_GENERICMODEL)
  void RecordDims();
  void IndexSets(Assigner& a);
  void Statements(Assigner& a);
};
