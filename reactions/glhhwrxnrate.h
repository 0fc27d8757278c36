// The rate law of a reaction of a "GLHHW" kinetic class: the power law's
// rate constant, driving forces and reverse part, with the rate divided by
// the adsorption expression of the reaction's class and subclass, which the
// class term CLSDIST(ICLS).GLHHW(ISUBCLS) of the holder computes. Its inputs
// and results are the holder's, reached through references by the
// reaction's name IRXN; for "Automatic" reverse parameters it holds the
// reaction's equilibrium constant as EQUILCALC.
#pragma once
#include "reactions/rate_law_members.h"

#define KZ_GLHHWRXNRATE_MEMBERS(M)                                                                         \
  KZ_RATE_LAW_REFERENCES(M)                                                                                \
  M(DFC, KZ_REALVARIABLE, "Driving force constant for forward reaction")                                   \
  M(DFCREV, KZ_REALVARIABLE, "Driving force constant for reverse reaction")                                \
  M(COMPDRVFORCETERM, KZ_ARRAY_S<KZ_REALVARIABLE>, "Driving force contribution of a component")            \
  M(COMPDRVFORCETERMREV, KZ_ARRAY_S<KZ_REALVARIABLE>, "Reverse driving force contribution of a component") \
  M(ACTIVECOMPS, KZ_STRINGSET, OfComponents(), kDerived)                                                   \
  M(CONCUSER, KZ_ARRAY_S<KZ_REALVARIABLE>, "Concentration in user-specified units", KZ_DIM(ACTIVECOMPS))   \
  M(DRVSCALE, KZ_REALVARIABLE, "Scaling factor for driving force")                                         \
  M(EQUILCALC, KZ_ARRAY_I<KZ_CALCKEQ>, KZ_DIM(KZ_EQUILCALC_SET1))                                          \
  M(KZ_EQUILCALC_SET1, KZ_INTEGERSET)

class TAVRELO_API KZ_GLHHWRXNRATE : public KZ_GENERICMODEL {
  KZ_RATE_LAW_TYPE(KZ_GLHHWRXNRATE)

  // Products over the record's ACTIVECOMPS of BAR_TO_N_M2 ^ EXPONENT(c) and
  // of COMPDRVFORCETERM(c), and over its ACTIVECOMPSREV of
  // COMPDRVFORCETERMREV(c), from the current values, leaving out the element
  // at the 0-based position `skip` (none for -1); 1 over an empty set.
  double Prod77459912(int skip);
  double Prod77463632(int skip);
  double Prod77499112(int skip);

 private:
  // The class term CLSDIST(ICLS).GLHHW(ISUBCLS), or null when the holder
  // has none: the holder binds CLSDIST over the configuration's CLSSET, and
  // the dispatch its GLHHW over its subclasses.
  template <class Reader>
  KZ_GLHHWCLSDIST* ClassTerm(Reader& r) {
    const int icls = r.Val(ICLS), isubcls = r.Val(ISUBCLS);
    KZ_ZOVCLSDISTUNION* dispatch = r.Val((*IRXNCFG).CLSSET) >= icls ? Element(Ref(CLSDIST), icls) : nullptr;
    return dispatch ? Element(dispatch->GLHHW, isubcls) : nullptr;
  }
};
