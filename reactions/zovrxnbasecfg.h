// The part of a reaction set's description that does not depend on the
// rate-law records: reactions and their phases, kinetic classes and the class
// of each reaction, concentration types, stoichiometry, catalyst-activity
// classes and the options every framework model reads. Its assignments derive
// the counts and index ranges from what the user gives.
#pragma once
#include "reactions/cstoichparam.h"
#include "reactions/reaction_phases.h"
#include "reactions/rxnclsdefstruct.h"
#include "reactions/zovrxnattrdef.h"
#include "types/counted_range.h"
#include "types/parameter_types.h"

// The bases a concentration type's driving-force model states its
// concentrations on, those of CBASISDEF: the basis of a concentration type
// (ACTIVECONCTYPE(k,2)), which the reaction model hands that model, is one
// of them (ignoring case) or none yet.
inline constexpr Among kConcentrationBases{
    "Activity\"Fugacity\"Mass concentration\"Mass fraction\"Molal gamma\"Molality\"Molarity\"Mole fraction\""
    "Mole gamma\"Partial pressure\"",
    "concentration bases (Activity, Fugacity, Mass concentration, Mass fraction, Molal gamma, Molality, Molarity, "
    "Mole fraction, Mole gamma, Partial pressure)"};

// Several members refer to others by number or name. RXNCLS(reaction, 1) is a class number, valid
// up to the end of CLSSET, and RXNCLS(reaction, 2) a subclass of that class; RXNCONCTYPE(reaction)
// is checked against CONCTYPESET in the same way. With NCLS 2, a reaction whose class number is 3
// therefore points at no class. CSTOICH is indexed by phase and component, and the reaction comes
// last, inside the entry: the coefficient is CSTOICH(phase, component).COEF(reaction). Arrays over
// RXNSET, such as RXNCLS and ACTIVEACT, follow the user's reaction names, whereas RXNLIST is
// numbered.
#define KZ_ZOVRXNBASECFG_MEMBERS(M)                                                                            \
  M(ACTIVEPHASE, KZ_STRINGSET, "list of active phases", kReactionPhases, kDerivedIn<kReactionConfigurationId>) \
  M(RXNSET, KZ_STRINGSET, "set for reaction names", kAnyNames)                                                 \
  M(CLSSET, KZ_INTEGERSET, "set for active classes ", kDerived)                                                \
  M(RXNLISTSET, KZ_INTEGERSET, "set for reaction list", kDerived)                                              \
  M(CONCTYPESET, KZ_INTEGERSET, "set for conctype", kDerived)                                                  \
  M(NRXN, KZ_INTEGERPARAMETER0_ZOVRXNBASECFG, "Total number of reaction", kCount)                              \
  M(NCLS, KZ_INTEGERPARAMETER0_ZOVRXNBASECFG, "Total number of active kinetic classes", kCountEmptyBelowOne)   \
  M(NCONCTYPE, KZ_INTEGERPARAMETER0_ZOVRXNBASECFG, "Total number of Conc", kCountEmptyBelowOne)                \
  M(ZOVVERSION, KZ_STRINGPARAMETER)                                                                            \
  M(CSTOICH, KZ_ARRAY_SS<KZ_CSTOICHPARAM>, KZ_DIM(ACTIVEPHASE, Components),                                    \
    KZ_OF(RXNSET, &KZ_CSTOICHPARAM::ACTIVERXN))                                                                \
  M(RXNLIST, KZ_ARRAY_I<KZ_STRINGPARAMETER>, KZ_DIM(KZ_RXNLIST_SET1), KZ_OF(RXNSET))                           \
  M(KZ_RXNLIST_SET1, KZ_INTEGERSET)                                                                            \
  M(ACTIVECLS, KZ_ARRAY_I<KZ_STRINGPARAMETER>, KZ_DIM(KZ_ACTIVECLS_SET1), kRateLaws)                           \
  M(KZ_ACTIVECLS_SET1, KZ_INTEGERSET)                                                                          \
  M(RXNCLS, KZ_ARRAY_SI<KZ_INTEGERPARAMETER>, KZ_DIM(RXNSET, KZ_RXNCLS_SET2), kElementNumber)                  \
  M(KZ_RXNCLS_SET2, KZ_INTEGERSET)                                                                             \
  M(ACTIVECONCTYPE, KZ_ARRAY_II<KZ_STRINGPARAMETER>, KZ_DIM(KZ_ACTIVECONCTYPE_SET1, KZ_ACTIVECONCTYPE_SET2),   \
    kConcentrationBases, AtLastIndex{2})                                                                       \
  M(KZ_ACTIVECONCTYPE_SET1, KZ_INTEGERSET)                                                                     \
  M(KZ_ACTIVECONCTYPE_SET2, KZ_INTEGERSET)                                                                     \
  M(CLSCONCTYPE, KZ_ARRAY_I<KZ_INTEGERPARAMETER>, KZ_DIM(CLSSET), kElementNumber)                              \
  M(RXNCONCTYPE, KZ_ARRAY_S<KZ_INTEGERPARAMETER>, KZ_DIM(RXNSET), kElementNumber)                              \
  M(RXNACTDEF, KZ_STRINGSET, "Reaction activity classes", kAnyNames)                                           \
  M(RXNACT, KZ_ARRAY_S<KZ_REALVARIABLE>, "default Reaction activity value", KZ_DIM(RXNACTDEF))                 \
  M(ACTIVEACT, KZ_ARRAY_S<KZ_STRINGSET>, "Active Activity classes for each reaction", KZ_DIM(RXNSET),          \
    KZ_OF(RXNACTDEF))                                                                                          \
  M(PROPOPTION, KZ_PROPMODETYPE, "Property calculation option(Simple or Rigorous)")                            \
  M(CALCHEATOFREACTION, KZ_YESNO)                                                                              \
  M(POWMETHOD, KZ_POWMETHODDEF)                                                                                \
  M(EPSPOW, KZ_REALPARAMETER)                                                                                  \
  M(REACTIONSVALID, KZ_LOGICALPARAMETER, "Parameter used by ZOM GUI to validity")

// Works in two steps: IndexSets sizes the numbered arrays under ordinals 1 to 5, and Statements
// derives the public ranges and sets the defaults under 6 to 16. CLSSET and the range of ACTIVECLS
// both come from NCLS, and CONCTYPESET and the first range of ACTIVECONCTYPE both from NCONCTYPE,
// so each pair has to keep using the same count. The second index of RXNCLS and of ACTIVECONCTYPE
// is fixed at 1 and 2.
class TAVRELO_API KZ_ZOVRXNBASECFG : public KZ_ZOVRXNATTRDEF {
  KZ_GENERATED_TYPE(KZ_ZOVRXNBASECFG, KZ_ZOVRXNATTRDEF)
  void IndexSets(Assigner& a);
  // Order matters at 9 and 10: NRXN is derived from the size of RXNSET before RXNLISTSET is built
  // from it, so three reaction names give NRXN 3 and a list range of 1 to 3. Each activity class
  // named in RXNACTDEF gets the value 1 at ordinal 11 before its specification at 12. PROPOPTION
  // starts as "Rigorous", which leaves the equilibrium path to each record's KEQMETHOD; "Simple"
  // would send every reaction to the correlation (EquilibriumPath).
  void Statements(Assigner& a);
};
