// The heat-of-reaction sub-model of a configuration model: for each reaction
// of the configuration, the reactant and product mixtures of stoichiometric
// composition, their molar enthalpies (from the property routines at the
// reaction's reference state, or as sensible heats under "Simple"
// properties), the heat of reaction at the reference state and its
// correction, per reaction and per active phase. The four arrays it
// determines are its holder's, reached through its references.
#pragma once
#include "frame/external.h"
#include "frame/global.h"
#include "frame/global_structure.h"
#include "reactions/zovrxncfg.h"
#include "types/data_access.h"

#define KZ_CALCDHRXN_MEMBERS(M)                                                                                    \
  M(C_TO_K, KZ_Global<KZ_REALPARAMETER>)                                                                           \
  M(DHRXNCORR, KZ_External<KZ_ARRAY_S<KZ_ENTH_MOL>>)                                                               \
  M(DHRXNCORRPHASE, KZ_External<KZ_ARRAY_SS<KZ_ENTH_MOL>>)                                                         \
  M(DHRXNREF, KZ_External<KZ_ARRAY_S<KZ_ENTH_MOL>>)                                                                \
  M(HREACTION, KZ_External<KZ_ARRAY_S<KZ_ENTH_MOL>>)                                                               \
  M(IRXNCFG, KZ_GLOBALSTRUCTUREREFNAME<KZ_ZOVRXNCFG>)                                                              \
  M(IRXN, KZ_STRINGPARAMETER)                                                                                      \
  M(DHPROP, KZ_ARRAY_S<KZ_ENTH_MOL>, KZ_DIM(Reactions))                                                            \
  M(HREAC, KZ_ARRAY_S<KZ_ENTH_MOL>, "Enthalpy of mixture containing reactants at stoichiometric composition",      \
    KZ_DIM(Reactions))                                                                                             \
  M(HPROD, KZ_ARRAY_S<KZ_ENTH_MOL>, "Enthalpy of mixture containing products at stoichiometric composition",       \
    KZ_DIM(Reactions))                                                                                             \
  M(ZREAC, KZ_ARRAY_SS<KZ_MOLEFRACTION>,                                                                           \
    "Mole fractions in mixture containing reactants at stoichiometric composition", KZ_DIM(Reactions, Components)) \
  M(ZPROD, KZ_ARRAY_SS<KZ_MOLEFRACTION>,                                                                           \
    "Mole fractions in mixture containing products at stoichiometric composition", KZ_DIM(Reactions, Components))  \
  M(SUMREAC, KZ_ARRAY_S<KZ_REALVARIABLE>, "Sum of reactant stoichiometric coefficients", KZ_DIM(Reactions))        \
  M(SUMPROD, KZ_ARRAY_S<KZ_REALVARIABLE>, "Sum of product stoichiometric coefficients", KZ_DIM(Reactions))         \
  M(INERTS, KZ_ARRAY_S<KZ_STRINGSET>, "component id of inerts", OfComponents(), KZ_DIM(Reactions))                 \
  M(PROPOPTION, KZ_PROPMODETYPE)                                                                                   \
  M(CPMC, KZ_ARRAY_S<KZ_CPMASSPARAM>, "component mass capacity", KZ_DIM(Components))                               \
  M(MWC, KZ_ARRAY_S<KZ_MOLWEIGHT>, "Component molar weights", KZ_DIM(Components))                                  \
  M(T, KZ_TEMPERATURE)                                                                                             \
  M(COMPPRIMARYPHASE, KZ_ARRAY_S<KZ_PRIMARYPHASETYPE>, KZ_DIM(Components))

class TAVRELO_API KZ_CALCDHRXN : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_CALCDHRXN, KZ_GENERICMODEL)
  // The configuration's reactions, which the arrays by reaction are bound
  // over once IRXNCFG names it (a holder names it in the round that made
  // this model; the next round binds them).
  static constexpr StructureSet<&KZ_CALCDHRXN::IRXNCFG, &KZ_ZOVRXNCFG::RXNSET> Reactions{};
  void GlobalDefaults(Assigner& a);
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);
  // Notes the first reaction whose record, components or coefficients the
  // statements would read and cannot.
  template <class Walk>
  void CheckReactions(Walk& w, Refusal& refusal);
  // Statements 1 to 8: the sums of the coefficients and the compositions of
  // the two mixtures (calcdhrxn_mixtures.cpp).
  template <class Walk>
  void Mixtures(Walk& w);
  // Statements 9 to 24: the mixtures' enthalpies, the heats of reaction and
  // their corrections (calcdhrxn_heats.cpp).
  template <class Walk>
  void Heats(Walk& w);
};
