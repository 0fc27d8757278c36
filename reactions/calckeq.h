// The equilibrium constant of the reaction IRXN: KEQ(IRXN) and LNKEQ(IRXN)
// of its holder's arrays, at TEQ, the holder's temperature plus the
// reaction's approach DTEQ(1). The record's four-coefficient correlation
// gives it when its method is "Correlation" or the configuration's property
// option "Simple"; otherwise, for the method "Rigorous", the components'
// ideal-gas Gibbs energies do, or with ions the electrolyte routine. The
// rate laws hold it beside their rate equations as EQUILCALC.
#pragma once
#include "frame/external.h"
#include "frame/global.h"
#include "frame/global_structure.h"
#include "reactions/reaction_references.h"
#include "reactions/zovclsdistunion.h"
#include "reactions/zovrxncfg.h"
#include "reactions/zovrxncfgmodel.h"
#include "types/protocol.h"
#include "types/variable_types.h"

class Refusal;

#define KZ_CALCKEQ_MEMBERS(M)                                                     \
  M(C_TO_K, KZ_Global<KZ_REALPARAMETER>)                                          \
  M(GJ_TO_KJ, KZ_Global<KZ_REALPARAMETER>)                                        \
  M(HR_TO_S, KZ_Global<KZ_REALPARAMETER>)                                         \
  M(R, KZ_Global<KZ_REALPARAMETER>, "Ideal gas constant (kJ/kmol/k)")             \
  M(CLSDIST, KZ_External<KZ_ARRAY_I<KZ_ZOVCLSDISTUNION>>)                         \
  KZ_REACTION_INDEX_REFERENCES(M)                                                 \
  M(T, KZ_External<KZ_TEMPERATURE>)                                               \
  M(IRXNCFG, KZ_GLOBALSTRUCTUREREFNAME<KZ_ZOVRXNCFG>)                             \
  M(P_REF, KZ_REALPARAMETER)                                                      \
  M(EPS, KZ_REALPARAMETER)                                                        \
  M(G_0, KZ_ARRAY_S<KZ_GIBBS_MOL_VAP>, KZ_DIM(Components))                        \
  M(DG_0, KZ_GIBBS_MOL_VAP)                                                       \
  M(ZEQ, KZ_ARRAY_S<KZ_MOLEFRACTION>, KZ_DIM(Components))                         \
  M(TEQ, KZ_TEMPERATURE, "Temperature at which equilibrium constant is computed") \
  M(STOIC_COEF, KZ_ARRAY_S<KZ_NOTYPE>, KZ_DIM(Components))

class TAVRELO_API KZ_CALCKEQ : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_CALCKEQ, KZ_GENERICMODEL)
  void GlobalDefaults(Assigner& a);
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);

 private:
  // Notes what the equations would read that the configuration lacks.
  template <class Walk>
  void CheckInputs(Walk& w, KZ_ZOVRXNCFG& cfg, KZ_ZOVRXNPARAMUNION& record, const char* reaction, Refusal& refusal);
  template <class Walk>
  void GibbsEnergyTerms(Walk& w, KZ_ZOVRXNCFG& cfg, KZ_ZOVRXNPARAMUNION& record, const char* reaction);
  template <class Walk>
  void ElectrolyteTerms(Walk& w, KZ_ZOVRXNCFG& cfg, KZ_ZOVRXNPARAMUNION& record, const char* reaction);
};
