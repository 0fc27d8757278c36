// Runs of external references that several of the reaction framework's
// member lists declare in their alphabetical place, each under the name of
// the holder's member it reaches:
//   KZ_CLASS_TERM_REFERENCES_TO_ICFG(M), then ICLS where a type has it, then
//   KZ_CLASS_TERM_REFERENCES_FROM_IRXNCFGMODEL(M): what a class adsorption
//   expression reads and its dispatch union carries down to it;
//   KZ_REACTION_INDICES(M): the configuration model and the reaction's
//   indices, ICFG to ISUBCLS, that the rate laws and the equilibrium
//   constant declare;
//   KZ_REACTION_INDEX_REFERENCES(M): those with the equilibrium constant's
//   KEQ and LNKEQ, ICFG to LNKEQ, as the equilibrium constant and the
//   equilibrium rate law declare them.
#pragma once
#include "frame/external.h"
#include "reactions/mf2conc.h"
#include "reactions/zovrxncfgmodel.h"
#include "types/counted_range.h"
#include "types/variable_types.h"

#define KZ_CLASS_TERM_REFERENCES_TO_ICFG(M)        \
  M(CATEFF, KZ_External<KZ_ARRAY_S<KZ_FRACTION>>)  \
  M(DRVFORCE, KZ_External<KZ_ARRAY_I<KZ_MF2CONC>>) \
  M(HOLDUP, KZ_External<KZ_ARRAY_S<KZ_FRACTION>>)  \
  M(ICFG, KZ_External<KZ_INTEGERPARAMETER>, kElementNumber)

#define KZ_CLASS_TERM_REFERENCES_FROM_IRXNCFGMODEL(M)         \
  M(IRXNCFGMODEL, KZ_External<KZ_ARRAY_I<KZ_ZOVRXNCFGMODEL>>) \
  M(MW, KZ_External<KZ_ARRAY_S<KZ_MOLWEIGHT>>)                \
  M(P, KZ_External<KZ_PRESSURE>)                              \
  M(RHO, KZ_External<KZ_ARRAY_S<KZ_DENS_MOL>>)                \
  M(T, KZ_External<KZ_TEMPERATURE>)                           \
  M(Z, KZ_External<KZ_ARRAY_SS<KZ_MOLEFRACTION>>)

#define KZ_REACTION_INDICES(M)                                      \
  M(ICFG, KZ_External<KZ_INTEGERPARAMETER>, kElementNumber)         \
  M(ICLS, KZ_External<KZ_INTEGERPARAMETER>, kElementNumber)         \
  M(IRXN, KZ_External<KZ_STRINGPARAMETER>)                          \
  M(IRXNCFGMODEL, KZ_External<KZ_ARRAY_I<KZ_ZOVRXNCFGMODEL>>)       \
  M(IRXNCONCTYPE, KZ_External<KZ_INTEGERPARAMETER>, kElementNumber) \
  M(ISUBCLS, KZ_External<KZ_INTEGERPARAMETER>, kElementNumber)

#define KZ_REACTION_INDEX_REFERENCES(M)      \
  KZ_REACTION_INDICES(M)                     \
  M(KEQ, KZ_External<KZ_ARRAY_S<KZ_NOTYPE>>) \
  M(LNKEQ, KZ_External<KZ_ARRAY_S<KZ_NOTYPE>>)
