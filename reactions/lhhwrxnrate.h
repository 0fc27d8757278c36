// The rate law of a reaction of an "LHHW" kinetic class: the power law's
// rate constant, driving forces and reverse part, with the rate divided by
// an adsorption expression of its own, the sum over the reaction's
// adsorption terms of each term's temperature-dependent constant times its
// components' concentrations raised to their exponents, raised to a power.
// Its inputs and results are the holder's, reached through references by
// the reaction's name IRXN; for "Automatic" reverse parameters it holds the
// reaction's equilibrium constant as EQUILCALC.
#pragma once
#include "reactions/rate_law_members.h"

#define KZ_LHHWRXNRATE_MEMBERS(M)                                                                          \
  KZ_RATE_LAW_REFERENCES(M)                                                                                \
  M(DFC, KZ_REALVARIABLE, "Driving force constant for forward reaction")                                   \
  M(DFCREV, KZ_REALVARIABLE, "Driving force constant for reverse reaction")                                \
  M(ADSTERMSET, KZ_INTEGERSET, "Set of LHHW adsorption terms", kNumbersFromOne, kDerived)                  \
  M(ACTIVECOMPS, KZ_STRINGSET, OfComponents(), kDerived)                                                   \
  M(DRVSCALE, KZ_REALVARIABLE, "Scaling factor for driving force")                                         \
  M(ADSSCALE, KZ_REALVARIABLE, "Scaling factor for the adsorption expression")                             \
  M(KADTERMSCALE, KZ_ARRAY_I<KZ_REALVARIABLE>, "Scaling factor for kadterm", KZ_DIM(ADSTERMSET))           \
  M(LNKADS, KZ_ARRAY_I<KZ_REALVARIABLE>, KZ_DIM(ADSTERMSET))                                               \
  M(KADS, KZ_ARRAY_I<KZ_REALVARIABLE>, KZ_DIM(ADSTERMSET))                                                 \
  M(ADSEXPRESS, KZ_REALVARIABLE)                                                                           \
  M(COMPDRVFORCETERM, KZ_ARRAY_S<KZ_REALVARIABLE>, "Driving force contribution of a component")            \
  M(COMPDRVFORCETERMREV, KZ_ARRAY_S<KZ_REALVARIABLE>, "Reverse driving force contribution of a component") \
  M(CONCUSER, KZ_ARRAY_S<KZ_REALVARIABLE>, "Concentration in user-specified units", KZ_DIM(ACTIVECOMPS))   \
  M(ADSCOMPDRVFORCETERM, KZ_ARRAY_IS<KZ_REALVARIABLE>)                                                     \
  M(EQUILCALC, KZ_ARRAY_I<KZ_CALCKEQ>, KZ_DIM(KZ_EQUILCALC_SET1))                                          \
  M(KZ_EQUILCALC_SET1, KZ_INTEGERSET)

class TAVRELO_API KZ_LHHWRXNRATE : public KZ_GENERICMODEL {
  KZ_RATE_LAW_TYPE(KZ_LHHWRXNRATE)

  // Evaluators over the current values; products leave out the element at
  // the 0-based position `skip` (none for -1) and are 1 over an empty set,
  // sums are 0 over no term:
  //   UnionFn77189592: the adsorbing components of all terms, in a set value
  //     of the function's own that every call empties and refills
  //   Prod77259720: over term i's components, BAR_TO_N_M2 ^ exponent
  //   Sigma77259928: over the terms, KADTERMSCALE(i) · Prod77259720(i, -1)
  //   Prod77270904: over term i's components, ADSCOMPDRVFORCETERM(i, c)
  //   Sigma77271088: over the terms, KADS(i) · Prod77270904(i, -1)
  //   Prod77317328: over the record's ACTIVECOMPS, BAR_TO_N_M2 ^ EXPONENT(c)
  //   Prod77322192: over the record's ACTIVECOMPS, COMPDRVFORCETERM(c)
  //   Prod77357896: over the record's ACTIVECOMPSREV, COMPDRVFORCETERMREV(c)
  KZ_SetValue& UnionFn77189592();
  double Prod77259720(KZ_IntegerSetIter& i, int skip);
  double Sigma77259928();
  double Prod77270904(KZ_IntegerSetIter& i, int skip);
  double Sigma77271088();
  double Prod77317328(int skip);
  double Prod77322192(int skip);
  double Prod77357896(int skip);

 private:
  // The reaction's LHHW record, or null.
  KZ_LHHWRXNPARAM* Record();
  // Ordinals 24 to 31: the adsorption constants, factors, scale and
  // expression.
  void InitialAdsorption(Assigner& a, KZ_ZOVRXNPARAMUNION& rec, KZ_LHHWRXNPARAM& lp, DataCheck& check);
};
