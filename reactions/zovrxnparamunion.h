// Everything the framework knows about one reaction: its switches, kinetic
// factor, driving-force components and exponents, rate and pressure units
// with their conversion factors, the component sets that the configuration
// fills in, equilibrium-constant data, heat-of-reaction reference data, and
// the one parameter record of its rate law (POWERLAW(1), LHHW(1), GLHHW(1) or
// EQUIL(1)). A configuration holds one per reaction as RXNPARAM(r).
#pragma once
#include "frame/external.h"
#include "reactions/equilrxnparam.h"
#include "reactions/glhhwrxnparam.h"
#include "reactions/lhhwrxnparam.h"
#include "reactions/powerlawrxnparam.h"
#include "reactions/reaction_phases.h"
#include "reactions/rxnclsdefstruct.h"
#include "types/counted_range.h"
#include "types/variable_types.h"

// The arrays depend on sets in this same list: KEQCOEF, DTEQ and the four rate-law arrays have
// elements only where their KZ_..._SET1 member, filled by IndexSets, is {1}, while EXPONENT and
// EXPONENTREV follow ACTIVECOMPS and ACTIVECOMPSREV. A new dimensioned member therefore needs its
// set both declared here and assigned there. ACTIVEPHASE and PROPOPTION are external references,
// not values of this record. Each line but the last must end in a backslash, and a // comment
// inside the list would swallow the lines after it.
#define KZ_ZOVRXNPARAMUNION_MEMBERS(M)                                                                                 \
  M(ACTIVEPHASE, KZ_External<KZ_STRINGSET>, kReactionPhases)                                                           \
  M(PROPOPTION, KZ_External<KZ_STRINGPARAMETER>)                                                                       \
  M(STATUS, KZ_RXNSTATUSDEF)                                                                                           \
  M(PHASE, KZ_RXNPHASEDEF)                                                                                             \
  M(CBASIS, KZ_CBASISDEF)                                                                                              \
  M(RBASIS, KZ_RBASISDEF)                                                                                              \
  M(KMETHOD, KZ_KMETHODDEF)                                                                                            \
  M(REVERSIBLE, KZ_YESNO)                                                                                              \
  M(ISUBCLS, KZ_INTEGERPARAMETER, kElementNumber)                                                                      \
  M(PRE_EXP, KZ_NOTYPE, "Pre-exponential constant or rate constant at reference temperature")                          \
  M(ACT_ENERGY, KZ_ENERGY_ACT, "Activation energy")                                                                    \
  M(TEMP_EXP, KZ_REALVARIABLE, "Temperature exponent for rate constant")                                               \
  M(TREF, KZ_TEMPERATURE, "Reference temperature for kinetic factor")                                                  \
  M(ACTIVECOMPS, KZ_STRINGSET, "Components that contribute to the driving force", OfComponents())                      \
  M(EXPONENT, KZ_ARRAY_S<KZ_REALVARIABLE>, "component exponents", KZ_DIM(ACTIVECOMPS))                                 \
  M(RATEUNITVOL, KZ_RATEUNITVOLDEF)                                                                                    \
  M(RATEUNITCATWT, KZ_RATEUNITCATWTDEF)                                                                                \
  M(PRESUNIT, KZ_PRESUNITDEF)                                                                                          \
  M(REACTANTS, KZ_STRINGSET, "component id of reactants", OfComponents())                                              \
  M(PRODUCTS, KZ_STRINGSET, "component id of products", OfComponents())                                                \
  M(RXNCOMPS, KZ_STRINGSET, "component id of all species relevant to the reaction", OfComponents())                    \
  M(REVPARAMCALC, KZ_REVPARAMCALCTYPE_ZOVRXNPARAMUNION)                                                                \
  M(ACTIVECOMPSREV, KZ_STRINGSET, "Components that contribute to the reverse driving force", OfComponents())           \
  M(EXPONENTREV, KZ_ARRAY_S<KZ_REALVARIABLE>, "component exponents for reverse reaction", KZ_DIM(ACTIVECOMPSREV))      \
  M(KEQMETHOD, KZ_KEQMETHODDEF_ZOVRXNPARAMUNION)                                                                       \
  M(KEQCOEF, KZ_ARRAY_II<KZ_REALVARIABLE>, "Coef for calculating equilibrium constant",                                \
    KZ_DIM(KZ_KEQCOEF_SET1, KZ_KEQCOEF_SET2))                                                                          \
  M(KZ_KEQCOEF_SET1, KZ_INTEGERSET)                                                                                    \
  M(KZ_KEQCOEF_SET2, KZ_INTEGERSET)                                                                                    \
  M(DTEQ, KZ_ARRAY_I<KZ_TEMP_DIFF>, "Temperature approach to equilibrium", KZ_DIM(KZ_DTEQ_SET1))                       \
  M(KZ_DTEQ_SET1, KZ_INTEGERSET)                                                                                       \
  M(TREF_DH, KZ_TEMPERATURE, "Reference temperature for heat of reaction")                                             \
  M(PREF_DH, KZ_PRESSURE, "Reference pressure for heat of reaction")                                                   \
  M(PHASE_DH, KZ_ZOVRXNPHASE, "Reference phase for heat of reaction")                                                  \
  M(DHOPT, KZ_DHOPTTYPE_ZOVRXNPARAMUNION, "Option for calculation of heat of reaction")                                \
  M(DHRXNREF, KZ_ENTH_MOL, "Specified heat of reaction at reference conditions")                                       \
  M(ZREAC, KZ_ARRAY_S<KZ_MOLEFRACTION>,                                                                                \
    "Mole fractions in mixture containing reactants at stoichiometric composition")                                    \
  M(ZPROD, KZ_ARRAY_S<KZ_MOLEFRACTION>, "Mole fractions in mixture containing products at stoichiometric composition", \
    KZ_DIM(Components))                                                                                                \
  M(SUMREAC, KZ_REALVARIABLE, "Sum of reactant stoichiometric coefficients")                                           \
  M(SUMPROD, KZ_REALVARIABLE, "Sum of product stoichiometric coefficients")                                            \
  M(HASIONS, KZ_YESNO)                                                                                                 \
  M(POWERLAW, KZ_ARRAY_I<KZ_POWERLAWRXNPARAM>, KZ_DIM(KZ_POWERLAW_SET1))                                               \
  M(KZ_POWERLAW_SET1, KZ_INTEGERSET)                                                                                   \
  M(LHHW, KZ_ARRAY_I<KZ_LHHWRXNPARAM>, KZ_DIM(KZ_LHHW_SET1))                                                           \
  M(KZ_LHHW_SET1, KZ_INTEGERSET)                                                                                       \
  M(GLHHW, KZ_ARRAY_I<KZ_GLHHWRXNPARAM>, KZ_DIM(KZ_GLHHW_SET1))                                                        \
  M(KZ_GLHHW_SET1, KZ_INTEGERSET)                                                                                      \
  M(EQUIL, KZ_ARRAY_I<KZ_EQUILRXNPARAM>, KZ_DIM(KZ_EQUIL_SET1))                                                        \
  M(KZ_EQUIL_SET1, KZ_INTEGERSET)                                                                                      \
  M(RATEUNITCONV, KZ_REALVARIABLE)                                                                                     \
  M(CONCUNITCONV1, KZ_REALVARIABLE)                                                                                    \
  M(CONCUNITCONV2, KZ_REALVARIABLE)

// RXNCLASS, which selects the rate-law record and takes part in the equilibrium tests, is not in
// the member list above but inherited. Its texts "PowerLaw", "LHHW", "GLHHW" and "Equil" must
// match those the implementation compares with.
class TAVRELO_API KZ_ZOVRXNPARAMUNION : public KZ_RXNCLSDEFSTRUCT {
  KZ_GENERATED_TYPE(KZ_ZOVRXNPARAMUNION, KZ_RXNCLSDEFSTRUCT)
  void RecordDims();
  // All sets but KZ_KEQCOEF_SET2, which is fixed at 1 to 4, come out as {1} or empty. For example,
  // class "LHHW" with REVERSIBLE "Yes", REVPARAMCALC "Automatic" and KEQMETHOD "Correlation" gives
  // LHHW(1), DTEQ(1) and KEQCOEF(1,1) to KEQCOEF(1,4), while POWERLAW, GLHHW and EQUIL stay empty.
  // A class that matches none of the four leaves all rate-law arrays empty.
  void IndexSets(Assigner& a);
  // Calls the four groups below in the order of their ordinals, which run on from one group to the
  // next. A statement added to a group must not take an ordinal of its neighbour, and the
  // rate-unit and pressure factors take theirs from a starting number passed to a helper.
  void Statements(Assigner& a);

 private:
  // Whether the reaction needs an equilibrium constant, and whether that
  // constant comes from the correlation coefficients.
  bool NeedsEquilibriumConstant(Assigner& a);
  // Either condition is enough: a PROPOPTION of "Simple" selects the correlation whatever
  // KEQMETHOD says. Callers test the need for a constant first, so this is not evaluated for a
  // reaction without one.
  bool UsesCorrelation(Assigner& a);
  // Forward exponents start at 1 within 0 to 5, reverse exponents at 0 within -5 to 5, so a
  // reverse order may be negative and a forward one may not. The loops over an empty component set
  // assign nothing.
  void KineticDefaults(Assigner& a);
  // DTEQ gets its default of 0 whenever a constant is needed, with or without the correlation; the
  // KEQCOEF defaults and their bounds of -1e15 and 1e15 need both conditions.
  void EquilibriumDefaults(Assigner& a);
  // DHRXNREF, SUMREAC and SUMPROD get a specification but no value here, unlike the mole fractions
  // ZREAC and ZPROD, which start at 0 for each component of the list.
  void HeatOfReactionDefaults(Assigner& a);
  // RATEUNITCONV starts at 1.0 and is then replaced by the factor of the named unit:
  // "lbmol/cuft-hr" on a reactor-volume basis gives 0.004449573. CBASIS and PRESUNIT are handed on
  // to obtain the two concentration factors.
  void UnitConversions(Assigner& a);
};
