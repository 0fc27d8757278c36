// The rate law of a reaction of an "Equil" kinetic class: one rate equation
// that drives the reaction IRXN to the equilibrium its EQUILCALC computes.
// Its driving force is the product over the reactants and products of their
// concentrations in the user's units (when the equilibrium constant comes
// from the correlation) or of their activities (when it is rigorous), each
// raised to its stoichiometric coefficient. With the class's distinct
// steady-state equation the rate is fixed at equilibrium in steady state and
// relaxes towards it otherwise, as the host's solution mode says.
#pragma once
#include "reactions/calckeq.h"
#include "reactions/reaction_terms.h"
#include "types/data_access.h"

#define KZ_EQUILRXNRATE_MEMBERS(M)                                                                                   \
  M(CLSDIST, KZ_External<KZ_ARRAY_I<KZ_ZOVCLSDISTUNION>>)                                                            \
  M(DRVFORCE, KZ_External<KZ_ARRAY_I<KZ_MF2CONC>>)                                                                   \
  KZ_REACTION_INDEX_REFERENCES(M)                                                                                    \
  M(MW, KZ_External<KZ_ARRAY_S<KZ_MOLWEIGHT>>)                                                                       \
  M(P, KZ_External<KZ_PRESSURE>)                                                                                     \
  M(RATE, KZ_External<KZ_ARRAY_S<KZ_REACTION>>)                                                                      \
  M(T, KZ_External<KZ_TEMPERATURE>)                                                                                  \
  M(Z, KZ_External<KZ_ARRAY_SS<KZ_MOLEFRACTION>>)                                                                    \
  M(IRXNCFG, KZ_GLOBALSTRUCTUREREFNAME<KZ_ZOVRXNCFG>)                                                                \
  M(P_REF, KZ_REALPARAMETER)                                                                                         \
  M(EPS, KZ_REALPARAMETER)                                                                                           \
  M(ZEQ, KZ_ARRAY_S<KZ_MOLEFRACTION>, KZ_DIM(Components))                                                            \
  M(FUGA_COEFF_VAP, KZ_ARRAY_S<KZ_FUGA_VAP>, KZ_DIM(Components))                                                     \
  M(FUGA_COEFF_LIQ, KZ_ARRAY_S<KZ_FUGA_LIQ>, KZ_DIM(Components))                                                     \
  M(A, KZ_ARRAY_S<KZ_NOTYPE>, KZ_DIM(Components))                                                                    \
  M(GAMMA, KZ_ARRAY_S<KZ_ACT_COEFF_LIQ>, KZ_DIM(Components))                                                         \
  M(ACTIVECOMPS, KZ_STRINGSET, OfComponents(), kDerived)                                                             \
  M(COMPDRVFORCETERM, KZ_ARRAY_S<KZ_REALVARIABLE>, "Driving force contribution of a component", KZ_DIM(ACTIVECOMPS)) \
  M(CONCUSER, KZ_ARRAY_S<KZ_REALVARIABLE>, "Concentration in user-specified units", KZ_DIM(ACTIVECOMPS))             \
  M(EQUILCALC, KZ_CALCKEQ)                                                                                           \
  M(CONCPROD, KZ_REALVARIABLE)                                                                                       \
  M(SOLMODE, KZ_NOTYPE)

class TAVRELO_API KZ_EQUILRXNRATE : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_EQUILRXNRATE, KZ_GENERICMODEL)
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);

  // Products over the reactants and products in set order, starting from 1,
  // leaving out the one at the 0-based position n (none for -1), of:
  // max(CONCUSER(i), 1e-35)^nu(i); COMPDRVFORCETERM(i); max(A(i), 1e-35)^nu(i);
  // COMPDRVFORCETERM(i). Current values; a factor whose element is missing
  // is left out.
  double Prod77567168(int n);
  double Prod77577912(int n);
  double Prod77611640(int n);
  double Prod77621480(int n);

 private:
  // What the rate law reads of its reaction: the configuration, the reaction's
  // name and record and its class's equilibrium record; null where missing.
  struct Reaction {
    KZ_ZOVRXNCFG& cfg;
    const char* name;
    KZ_ZOVRXNPARAMUNION* record;
    KZ_EQUILCLSPARAM* classRecord;
  };
  template <class Reader>
  Reaction ReactionOf(Reader& r);
  // DRVFORCE(IRXNCONCTYPE) when it is a concentration model, else null.
  template <class Reader>
  KZ_MF2CONC* Concentrations(Reader& r);
  template <class Factor>
  double ProductOverReaction(int n, Factor factor);
  void InitialDrivingForces(Assigner& a, const Reaction& reaction, DataCheck& check);
  template <class Walk>
  void CheckInputs(Walk& w, const Reaction& reaction, Refusal& refusal);
  template <class Walk>
  void CorrelationTerms(Walk& w, const Reaction& reaction);
  template <class Walk>
  void ActivityTerms(Walk& w, const Reaction& reaction);
  template <class Walk>
  void RateEquation(Walk& w, const Reaction& reaction);
};

template <class Reader>
KZ_EQUILRXNRATE::Reaction KZ_EQUILRXNRATE::ReactionOf(Reader& r) {
  KZ_ZOVRXNCFG& cfg = *IRXNCFG;
  const char* name = r.Val(IRXN);
  KZ_ZOVCLSPARAMUNION* kineticClass = KineticClassRecord(cfg, r.Val(ICLS));
  return {cfg, name, ReactionRecord(cfg, name), kineticClass ? EquilibriumRecord(*kineticClass) : nullptr};
}

template <class Reader>
KZ_MF2CONC* KZ_EQUILRXNRATE::Concentrations(Reader& r) {
  return ConcentrationsOf(r, *this);
}
