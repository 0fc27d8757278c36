// Feeds every driving-force concentration model of a reaction model with the
// state of the phase that its concentration type names: its molar density,
// composition and molar weight equal the holder's for that phase.
#pragma once
#include "frame/external.h"
#include "reactions/mf2conc.h"
#include "types/counted_range.h"
#include "types/data_access.h"

#define KZ_CALCCONC_MEMBERS(M)                                \
  M(DRVFORCE, KZ_External<KZ_ARRAY_I<KZ_MF2CONC>>)            \
  M(ICFG, KZ_External<KZ_INTEGERPARAMETER>, kElementNumber)   \
  M(IRXNCFGMODEL, KZ_External<KZ_ARRAY_I<KZ_ZOVRXNCFGMODEL>>) \
  M(MW, KZ_External<KZ_ARRAY_S<KZ_MOLWEIGHT>>)                \
  M(P, KZ_External<KZ_PRESSURE>)                              \
  M(RHO, KZ_External<KZ_ARRAY_S<KZ_DENS_MOL>>)                \
  M(Z, KZ_External<KZ_ARRAY_SS<KZ_MOLEFRACTION>>)             \
  M(IRXNCFG, KZ_GLOBALSTRUCTUREREFNAME<KZ_ZOVRXNCFG>)

class TAVRELO_API KZ_CALCCONC : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_CALCCONC, KZ_GENERICMODEL)
  template <class Walk>
  void EquationSection(Walk& w);
  // Notes the first element a concentration type would read that its
  // concentration model or the holder does not have.
  template <class Walk>
  void CheckStates(Walk& w, Refusal& refusal);
};
