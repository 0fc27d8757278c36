// The dispatch union of one reaction IRXN: it creates the one rate law of
// the reaction's kinetic class (POWERLAW, LHHW, GLHHW or EQUIL, each of 0 or
// 1 element) while the reaction is "On" in the configuration, in the
// configuration model and in RXNSTATUS, switches the reaction "Off" when a
// component it involves is not in the component list, and fixes the rate of
// a reaction switched off at 0. It carries its holder's references down to
// the rate law under the same names.
#pragma once
#include "reactions/equilrxnrate.h"
#include "reactions/glhhwrxnrate.h"
#include "reactions/lhhwrxnrate.h"
#include "reactions/powerlawrxnrate.h"

#define KZ_ZOVRXNDISTUNION_MEMBERS(M)                                                            \
  KZ_RATE_LAW_REFERENCES_TO_HOLDUP(M)                                                            \
  M(ICFG, KZ_External<KZ_INTEGERPARAMETER>, kElementNumber)                                      \
  M(IRXNCFGMODEL, KZ_External<KZ_ARRAY_I<KZ_ZOVRXNCFGMODEL>>)                                    \
  KZ_RATE_LAW_REFERENCES_K_TO_RHO(M)                                                             \
  M(RXNSTATUS, KZ_External<KZ_ARRAY_S<KZ_ZOVRXNSTATUS>>)                                         \
  M(T, KZ_External<KZ_TEMPERATURE>)                                                              \
  M(Z, KZ_External<KZ_ARRAY_SS<KZ_MOLEFRACTION>>)                                                \
  M(IRXNCFG, KZ_GLOBALSTRUCTUREREFNAME<KZ_ZOVRXNCFG>)                                            \
  M(IRXN, KZ_STRINGPARAMETER, "ZOV internal parameter; do not modify.")                          \
  M(RXNCLASS, KZ_STRINGPARAMETER)                                                                \
  M(ICLS, KZ_INTEGERPARAMETER, "ZOV internal parameter; do not modify.", kElementNumber)         \
  M(ISUBCLS, KZ_INTEGERPARAMETER, "ZOV internal parameter; do not modify.", kElementNumber)      \
  M(IRXNCONCTYPE, KZ_INTEGERPARAMETER, "ZOV internal parameter; do not modify.", kElementNumber) \
  M(POWERLAW, KZ_ARRAY_I<KZ_POWERLAWRXNRATE>, KZ_DIM(KZ_POWERLAW_SET1))                          \
  M(KZ_POWERLAW_SET1, KZ_INTEGERSET)                                                             \
  M(LHHW, KZ_ARRAY_I<KZ_LHHWRXNRATE>, KZ_DIM(KZ_LHHW_SET1))                                      \
  M(KZ_LHHW_SET1, KZ_INTEGERSET)                                                                 \
  M(GLHHW, KZ_ARRAY_I<KZ_GLHHWRXNRATE>, KZ_DIM(KZ_GLHHW_SET1))                                   \
  M(KZ_GLHHW_SET1, KZ_INTEGERSET)                                                                \
  M(EQUIL, KZ_ARRAY_I<KZ_EQUILRXNRATE>, KZ_DIM(KZ_EQUIL_SET1))                                   \
  M(KZ_EQUIL_SET1, KZ_INTEGERSET)

class TAVRELO_API KZ_ZOVRXNDISTUNION : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_ZOVRXNDISTUNION, KZ_GENERICMODEL)
  void IndexSets(Assigner& a);
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);

 private:
  // The reaction's status in the configuration's record, in the
  // configuration model and here, in that order: "" where the record is
  // missing; the type's default "On" where the configuration model or an
  // element of RXNSTATUS is. A missing configuration model is reported when
  // `report` holds: once per run of the assignments, and by the equations.
  template <class Reader>
  const char* Status(Reader& r, int place, bool report);
  // Whether all three statuses are "On", and whether one is "Off", tested
  // in order, stopping at the first that decides.
  template <class Reader>
  bool SwitchedOn(Reader& r, bool report);
  template <class Reader>
  bool SwitchedOff(Reader& r, bool report);
  // Whether the reaction is of the kinetic class `rateLaw` (ignoring case)
  // and switched on: its rate law's index set is {1}.
  template <class Reader>
  KZ_IntSetValue Selects(Reader& r, const char* rateLaw, bool report = false) {
    return OneIf(TextIs(r.Val(RXNCLASS), rateLaw) && SwitchedOn(r, report));
  }
  // The reaction's record in the configuration; null while IRXNCFG names no
  // configuration that has IRXN.
  template <class Reader>
  KZ_ZOVRXNPARAMUNION* Record(Reader& r);
  // Whether a reaction model of the library holds the dispatch: RXNSTATUS
  // is linked to its array.
  bool HeldByReactionModel();
};
