// What the power-law, LHHW and generalised LHHW rate laws share as members
// and read alike: the four globals, the 22 external references to the
// holder's members of the same names (which include every one that their
// equilibrium constant EQUILCALC reaches through them) and the configuration
// reference, which all three list first; the operations their classes
// declare; the reaction they serve, looked up in the configuration and in
// the holder's arrays by reaction; and the tests on its options that decide
// assignments and equations alike.
//
//   #define KZ_POWERLAWRXNRATE_MEMBERS(M) KZ_RATE_LAW_REFERENCES(M) M(DFC, ...) ...
//   class TAVRELO_API KZ_POWERLAWRXNRATE : public KZ_GENERICMODEL {
//     KZ_RATE_LAW_TYPE(KZ_POWERLAWRXNRATE) ...
//   };
//   const RateLawReaction x = ReactionOf(*this, r);   r an assigner or walker
#pragma once
#include "frame/external.h"
#include "frame/global.h"
#include "frame/global_structure.h"
#include "reactions/calckeq.h"
#include "reactions/mf2conc.h"
#include "reactions/names_configuration.h"
#include "reactions/reaction_references.h"
#include "reactions/zovclsdistunion.h"
#include "reactions/zovrxncfg.h"
#include "reactions/zovrxncfgmodel.h"
#include "types/data_access.h"
#include "types/protocol.h"

#define KZ_RATE_LAW_REFERENCES(M)                                     \
  M(BAR_TO_N_M2, KZ_Global<KZ_REALPARAMETER>)                         \
  M(C_TO_K, KZ_Global<KZ_REALPARAMETER>)                              \
  M(HR_TO_S, KZ_Global<KZ_REALPARAMETER>)                             \
  M(R, KZ_Global<KZ_REALPARAMETER>, "Ideal gas constant (kJ/kmol/k)") \
  KZ_RATE_LAW_REFERENCES_TO_HOLDUP(M)                                 \
  KZ_REACTION_INDICES(M)                                              \
  KZ_RATE_LAW_REFERENCES_K_TO_RHO(M)                                  \
  M(T, KZ_External<KZ_TEMPERATURE>)                                   \
  M(Z, KZ_External<KZ_ARRAY_SS<KZ_MOLEFRACTION>>)                     \
  M(IRXNCFG, KZ_GLOBALSTRUCTUREREFNAME<KZ_ZOVRXNCFG>)

// The class body every rate law opens with: the generated type, the arrays
// bound over the record's sets (RecordDims), the globals' defaults, the
// equilibrium constant's index set, its statements and its equations.
#define KZ_RATE_LAW_TYPE(NAME)              \
  KZ_GENERATED_TYPE(NAME, KZ_GENERICMODEL) \
  void RecordDims();                       \
  void GlobalDefaults(Assigner& a);        \
  void IndexSets(Assigner& a);             \
  void Statements(Assigner& a);            \
  template <class Walk>                    \
  void EquationSection(Walk& w);

// The runs of those references that the reaction dispatch union, which
// carries them down to the rate law, declares in the same places.
#define KZ_RATE_LAW_REFERENCES_TO_HOLDUP(M)                 \
  M(CATEFF, KZ_External<KZ_ARRAY_S<KZ_FRACTION>>)           \
  M(CLSDIST, KZ_External<KZ_ARRAY_I<KZ_ZOVCLSDISTUNION>>)   \
  M(DRVFORCE, KZ_External<KZ_ARRAY_I<KZ_MF2CONC>>)          \
  M(DRVFORCETERM, KZ_External<KZ_ARRAY_S<KZ_POS_LARGE>>)    \
  M(DRVFORCETERMREV, KZ_External<KZ_ARRAY_S<KZ_POS_LARGE>>) \
  M(HOLDUP, KZ_External<KZ_ARRAY_S<KZ_FRACTION>>)
#define KZ_RATE_LAW_REFERENCES_K_TO_RHO(M)       \
  M(K, KZ_External<KZ_ARRAY_S<KZ_POS_LARGE>>)    \
  M(KEQ, KZ_External<KZ_ARRAY_S<KZ_NOTYPE>>)     \
  M(KREV, KZ_External<KZ_ARRAY_S<KZ_POS_LARGE>>) \
  M(LNKEQ, KZ_External<KZ_ARRAY_S<KZ_NOTYPE>>)   \
  M(MW, KZ_External<KZ_ARRAY_S<KZ_MOLWEIGHT>>)   \
  M(P, KZ_External<KZ_PRESSURE>)                 \
  M(RATE, KZ_External<KZ_ARRAY_S<KZ_REACTION>>)  \
  M(RHO, KZ_External<KZ_ARRAY_S<KZ_DENS_MOL>>)

// The reaction IRXN of the configuration: its record, null when the
// configuration has no reaction of that name (or IRXNCFG names none yet), and
// its elements of the holder's arrays by reaction, null where one is missing.
struct RateLawReaction {
  KZ_ZOVRXNCFG& cfg;
  const char* name;
  KZ_ZOVRXNPARAMUNION* record;
  KZ_REALVARIABLE* k;
  KZ_REALVARIABLE* krev;
  KZ_REALVARIABLE* keq;
  KZ_REALVARIABLE* drivingForce;
  KZ_REALVARIABLE* reverseDrivingForce;
  KZ_REALVARIABLE* rate;
};

// The record of IRXN; null until IRXNCFG names a configuration that has it.
template <class M, class Reader>
KZ_ZOVRXNPARAMUNION* RecordOf(M& m, Reader& r) {
  KZ_ZOVRXNCFG* cfg = NamedConfiguration(m.IRXNCFG);
  return cfg ? Element(cfg->RXNPARAM, r.Val(m.IRXN)) : nullptr;
}

// The reaction IRXN names: the configuration IRXNCFG yields, the reaction's
// record there (as RecordOf gives it) and the holder's elements by reaction.
// ReactionIn takes the configuration IRXNCFG has just yielded.
template <class M, class Reader>
RateLawReaction ReactionIn(M& m, Reader& r, KZ_ZOVRXNCFG& cfg) {
  const char* name = r.Val(m.IRXN);
  KZ_ZOVRXNCFG* named = NamedConfiguration(m.IRXNCFG, cfg);
  return {cfg,
          name,
          named ? Element(named->RXNPARAM, name) : nullptr,
          Element(Ref(m.K), name),
          Element(Ref(m.KREV), name),
          Element(Ref(m.KEQ), name),
          Element(Ref(m.DRVFORCETERM), name),
          Element(Ref(m.DRVFORCETERMREV), name),
          Element(Ref(m.RATE), name)};
}
template <class M, class Reader>
RateLawReaction ReactionOf(M& m, Reader& r) {
  return ReactionIn(m, r, *m.IRXNCFG);
}

// The record from the current values, as SetDims and the evaluators read it.
template <class M>
KZ_ZOVRXNPARAMUNION* CurrentRecord(M& m) {
  ReadsCurrent current;
  return RecordOf(m, current);
}

// Whether the holder has every element by reaction that the rate law reads
// or determines.
inline bool HasResults(const RateLawReaction& x) {
  return x.k && x.krev && x.keq && x.drivingForce && x.reverseDrivingForce && x.rate;
}

// The reaction's options as the assignments and equations test them.
template <class Reader>
bool Reversible(Reader& r, KZ_ZOVRXNPARAMUNION& record) {
  return TextIs(r.Val(record.REVERSIBLE), "Yes");
}
template <class Reader>
bool UserSpecifiedReverse(Reader& r, KZ_ZOVRXNPARAMUNION& record) {
  return TextIs(r.Val(record.REVPARAMCALC), "User-Specified");
}
// Concentrations as partial pressures in N/sqm, which the driving-force
// scale and the scaled rate-constant form are for.
template <class Reader>
bool PartialPressureInPascal(Reader& r, KZ_ZOVRXNPARAMUNION& record) {
  return TextIs(r.Val(record.CBASIS), "Partial pressure") && TextIs(r.Val(record.PRESUNIT), "N/sqm");
}
// Whether the rate law holds its equilibrium constant: a reversible reaction
// whose reverse parameters are "Automatic"; never without a record.
template <class Reader>
bool NeedsEquilibriumConstant(Reader& r, KZ_ZOVRXNPARAMUNION* record) {
  return record && Reversible(r, *record) && TextIs(r.Val(record->REVPARAMCALC), "Automatic");
}
