// The rate law of a reaction of a "PowerLaw" kinetic class: the rate
// constant from the temperature, the forward driving force as the product of
// the components' concentrations in the reaction's units raised to their
// exponents, for a reversible reaction the reverse rate constant and driving
// force, and the rate on a reactor-volume or catalyst-weight basis. Its
// inputs and results are the holder's, reached through references by the
// reaction's name IRXN; for "Automatic" reverse parameters it holds the
// reaction's equilibrium constant as EQUILCALC.
#pragma once
#include "reactions/rate_law_members.h"

#define KZ_POWERLAWRXNRATE_MEMBERS(M)                                                                       \
  KZ_RATE_LAW_REFERENCES(M)                                                                                 \
  M(DFC, KZ_REALVARIABLE, "Driving force constant for forward reaction")                                    \
  M(DFCREV, KZ_REALVARIABLE, "Driving force constant for reverse reaction")                                 \
  M(EQUILCALC, KZ_ARRAY_I<KZ_CALCKEQ>, KZ_DIM(KZ_EQUILCALC_SET1))                                           \
  M(KZ_EQUILCALC_SET1, KZ_INTEGERSET)                                                                       \
  M(COMPDRVFORCETERM, KZ_ARRAY_S<KZ_REALVARIABLE>, "Driving force contribution for a component")            \
  M(COMPDRVFORCETERMREV, KZ_ARRAY_S<KZ_REALVARIABLE>, "Reverse driving force contribution for a component") \
  M(ACTIVECOMPS, KZ_STRINGSET, OfComponents(), kDerived)                                                    \
  M(CONCUSER, KZ_ARRAY_S<KZ_REALVARIABLE>, "Concentration in user-specified units", KZ_DIM(ACTIVECOMPS))    \
  M(DRVSCALE, KZ_REALVARIABLE, "Scaling factor for driving force")

class TAVRELO_API KZ_POWERLAWRXNRATE : public KZ_GENERICMODEL {
  KZ_RATE_LAW_TYPE(KZ_POWERLAWRXNRATE)

  // Products over the record's ACTIVECOMPS of BAR_TO_N_M2 ^ EXPONENT(c) and
  // of COMPDRVFORCETERM(c), and over its ACTIVECOMPSREV of
  // COMPDRVFORCETERMREV(c), from the current values, leaving out the element
  // at the 0-based position `skip` (none for -1); 1 over an empty set.
  double Prod74880968(int skip);
  double Prod74885832(int skip);
  double Prod77149984(int skip);

 private:
  // Statements 7 to 9: the forward factors.
  template <class Walk>
  void ForwardFactors(Walk& w, const RateLawReaction& x, KZ_ZOVRXNCFGMODEL* cfgm);
  // Statements 23 and 24: the rate.
  template <class Walk>
  void RateEquation(Walk& w, const RateLawReaction& x, KZ_ZOVRXNCFGMODEL* cfgm);
};
