// A driving-force concentration: the composition Z of one phase turned into
// the concentration CONC of every component on one basis (PHASE and CBASIS,
// which the holding reaction model gives), with the activity or fugacity
// coefficients from the property routines where the basis needs them.
#pragma once
#include "frame/external.h"
#include "frame/global.h"
#include "reactions/zovrxncfgmodel.h"
#include "types/counted_range.h"

#define KZ_MF2CONC_MEMBERS(M)                                       \
  M(BAR_TO_N_M2, KZ_Global<KZ_REALPARAMETER>)                       \
  M(KMOLE_TO_MOLE, KZ_Global<KZ_REALPARAMETER>)                     \
  M(WATERID, KZ_Global<KZ_STRINGPARAMETER>, "Water component ID")   \
  M(ICFG, KZ_External<KZ_INTEGERPARAMETER>, kElementNumber)         \
  M(IRXNCFGMODEL, KZ_External<KZ_ARRAY_I<KZ_ZOVRXNCFGMODEL>>)       \
  M(P, KZ_External<KZ_PRESSURE>)                                    \
  M(T, KZ_External<KZ_TEMPERATURE>)                                 \
  M(P_REF, KZ_REALPARAMETER)                                        \
  M(PHASE, KZ_STRINGPARAMETER, "Phase of Conc")                     \
  M(CBASIS, KZ_STRINGPARAMETER, "Concentration basis used in Conc") \
  M(Z, KZ_ARRAY_S<KZ_MOLEFRACTION>, KZ_DIM(Components))             \
  M(CONC, KZ_ARRAY_S<KZ_POS_LARGE>, KZ_DIM(Components))             \
  M(RHO, KZ_DENS_MOL)                                               \
  M(MW, KZ_MOLWEIGHT)                                               \
  M(FUGA_COEFF_VAP, KZ_ARRAY_S<KZ_FUGA_VAP>, KZ_DIM(Components))    \
  M(FUGA_COEFF_LIQ, KZ_ARRAY_S<KZ_FUGA_LIQ>, KZ_DIM(Components))    \
  M(GAMMA, KZ_ARRAY_S<KZ_ACT_COEFF_LIQ>, KZ_DIM(Components))

class TAVRELO_API KZ_MF2CONC : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_MF2CONC, KZ_GENERICMODEL)
  void GlobalDefaults(Assigner& a);
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);

 private:
  // The bases by molality, without or with activity coefficients, and by
  // fugacity or activity.
  template <class Walk>
  void Molality(Walk& w, bool gamma);
  template <class Walk>
  void Fugacity(Walk& w, bool activity);
};
