// The adsorption expression of one subclass of a generalised LHHW kinetic
// class, shared by all its reactions: ADSEXPRESS, the sum over the class
// record's adsorption terms of each term's adsorption constant times its
// components' concentrations raised to their exponents, raised to the
// adsorption power and divided by the fixed scale ADSSCALE. The record is
// IRXNCFG.CLSPARAM(ICLS).GLHHW(ISUBCLS); the concentrations come from the
// holder's DRVFORCE(ICLSCONCTYPE), the concentration type in the record's
// phase and basis.
#pragma once
#include "frame/external.h"
#include "frame/global.h"
#include "frame/global_structure.h"
#include "reactions/mf2conc.h"
#include "reactions/reaction_references.h"
#include "reactions/zovrxncfg.h"
#include "reactions/zovrxncfgmodel.h"
#include "types/counted_range.h"
#include "types/data_access.h"
#include "types/protocol.h"
#include "types/variable_types.h"

class Refusal;

#define KZ_GLHHWCLSDIST_MEMBERS(M)                                                                       \
  M(BAR_TO_N_M2, KZ_Global<KZ_REALPARAMETER>)                                                            \
  M(C_TO_K, KZ_Global<KZ_REALPARAMETER>)                                                                 \
  KZ_CLASS_TERM_REFERENCES_TO_ICFG(M)                                                                    \
  M(ICLS, KZ_External<KZ_INTEGERPARAMETER>, kElementNumber)                                              \
  KZ_CLASS_TERM_REFERENCES_FROM_IRXNCFGMODEL(M)                                                          \
  M(IRXNCFG, KZ_GLOBALSTRUCTUREREFNAME<KZ_ZOVRXNCFG>)                                                    \
  M(ISUBCLS, KZ_INTEGERPARAMETER, "ZOV internal parameter; do not modify.", kElementNumber)              \
  M(ICLSCONCTYPE, KZ_INTEGERPARAMETER, "ZOV internal parameter; do not modify.", kElementNumber)         \
  M(ADSTERMSET, KZ_INTEGERSET, "Set for adsorption terms", kDerived)                                     \
  M(ACTIVECOMPS, KZ_STRINGSET, OfComponents(), kDerived)                                                 \
  M(CONCUSER, KZ_ARRAY_S<KZ_REALVARIABLE>, "Concentration is user-specified units", KZ_DIM(ACTIVECOMPS)) \
  M(LNKADS, KZ_ARRAY_I<KZ_REALVARIABLE>, KZ_DIM(ADSTERMSET))                                             \
  M(KADS, KZ_ARRAY_I<KZ_REALVARIABLE>, KZ_DIM(ADSTERMSET))                                               \
  M(ADSEXPRESS, KZ_REALVARIABLE)                                                                         \
  M(ADSSCALE, KZ_REALVARIABLE, "Scaling factor for the adsorption expression")                           \
  M(KADTERMSCALE, KZ_ARRAY_I<KZ_REALVARIABLE>, "Scaling factor for kadterm", KZ_DIM(ADSTERMSET))         \
  M(ADSCOMPDRVFORCETERM, KZ_ARRAY_IS<KZ_REALVARIABLE>, KZ_DIM(ADSTERMSET, Components))

class TAVRELO_API KZ_GLHHWCLSDIST : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_GLHHWCLSDIST, KZ_GENERICMODEL)
  void GlobalDefaults(Assigner& a);
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);

  // Evaluators over current values. The union of the terms' adsorbing
  // components, in a set value of the function's own that every call empties
  // and refills; the product over the adsorbing components of term i of
  // BAR_TO_N_M2 raised to each exponent, leaving out the one at the 0-based
  // `position` (none for -1); the sum over the terms of KADTERMSCALE times
  // that product. A term the record lacks adds nothing.
  KZ_SetValue& UnionFn74673392();
  double Prod74733920(KZ_IntegerSetIter& i, int position);
  double Sigma74734128();

 private:
  // The class record, or null.
  template <class Reader>
  KZ_GLHHWCLSPARAM* ClassRecord(Reader& r);
  // The last of the configuration's concentration types in the record's
  // phase and basis, each handed to `match` in set order; 0 when none is.
  template <class Reader, class Match>
  int ConcentrationTypes(Reader& r, KZ_GLHHWCLSPARAM& record, Match match);
  // Ordinal 6: ICLSCONCTYPE, derived from the last of them where one is.
  void ConcentrationType(Assigner& a, KZ_GLHHWCLSPARAM& record);
  // The holder's concentration model of the class's concentration type when
  // one is in the record's phase and basis and it holds a concentration of
  // every adsorbing component; else null, and the class's equations are
  // refused where it adsorbs a component (MissingConcentrations).
  template <class Reader>
  KZ_MF2CONC* Concentrations(Reader& r, KZ_GLHHWCLSPARAM& record);
  template <class Walk>
  void MissingConcentrations(Walk& w, KZ_GLHHWCLSPARAM& record, Refusal& refusal);
  // Whether a term adsorbs a component, whose factor then reads the
  // configuration model's power method.
  template <class Reader>
  bool Adsorbs(Reader& r) {
    return r.Val(ACTIVECOMPS).SetSize() > 0;
  }
};

template <class Reader>
KZ_GLHHWCLSPARAM* KZ_GLHHWCLSDIST::ClassRecord(Reader& r) {
  KZ_ZOVRXNCFG& cfg = *IRXNCFG;
  KZ_ZOVCLSPARAMUNION* kineticClass = KineticClassRecord(cfg, r.Val(ICLS));
  return kineticClass ? SubclassRecord(*kineticClass, r.Val(ISUBCLS)) : nullptr;
}

template <class Reader, class Match>
int KZ_GLHHWCLSDIST::ConcentrationTypes(Reader& r, KZ_GLHHWCLSPARAM& record, Match match) {
  KZ_ZOVRXNCFG& cfg = *IRXNCFG;
  int last = 0;
  EachNumber(r.Val(cfg.CONCTYPESET), [&](int k) {
    KZ_STRINGPARAMETER* phase = Element(cfg.ACTIVECONCTYPE, k, 1);
    KZ_STRINGPARAMETER* basis = Element(cfg.ACTIVECONCTYPE, k, 2);
    if (phase && basis && TextIs(r.Val(*phase), r.Val(record.PHASE)) && TextIs(r.Val(*basis), r.Val(record.CBASIS))) {
      match(k);
      last = k;
    }
  });
  return last;
}

template <class Reader>
KZ_MF2CONC* KZ_GLHHWCLSDIST::Concentrations(Reader& r, KZ_GLHHWCLSPARAM& record) {
  if (ConcentrationTypes(r, record, [](int) {}) == 0) return nullptr;
  KZ_MF2CONC* concentrations = Element(Ref(DRVFORCE), r.Val(ICLSCONCTYPE));
  KZ_StringSetIter c(r.Val(ACTIVECOMPS));
  while (concentrations && c.Next())
    if (!Element(concentrations->CONC, c.v())) concentrations = nullptr;
  return concentrations;
}
