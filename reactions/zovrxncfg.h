// The global reaction configuration: the base configuration plus one
// parameter union per kinetic class (CLSPARAM) and per reaction (RXNPARAM).
// Its assignments tie them together: each class's rate law into its union and
// into the unions of its reactions, each reaction's subclass, the components
// relevant to each reaction, the active phases, and the reverse exponents of
// reversible reactions whose reverse parameters are "Automatic".
//
// The data is completed over several runs: a union creates its rate-law
// record in its own assignments, which run after these. What a run cannot
// read yet is skipped (types/data_access.h); a later run completes it.
#pragma once
#include "reactions/zovclsparamunion.h"
#include "reactions/zovrxnbasecfg.h"
#include "reactions/zovrxnparamunion.h"
#include "types/data_access.h"

#define KZ_ZOVRXNCFG_MEMBERS(M)                                \
  M(ID, KZ_STRINGPARAMETER)                                    \
  M(CLSPARAM, KZ_ARRAY_I<KZ_ZOVCLSPARAMUNION>, KZ_DIM(CLSSET)) \
  M(RXNPARAM, KZ_ARRAY_S<KZ_ZOVRXNPARAMUNION>, KZ_DIM(RXNSET))

class DataCheck;

class TAVRELO_API KZ_ZOVRXNCFG : public KZ_ZOVRXNBASECFG {
  KZ_GENERATED_TYPE(KZ_ZOVRXNCFG, KZ_ZOVRXNBASECFG)
  void Statements(Assigner& a);

  // Set-union evaluators, each returning its own function-local set value,
  // emptied and refilled on every call: the adsorbing components of the LHHW
  // reaction RXNLIST(i), those of subclass ISUBCLS of the generalised LHHW
  // class c for the reaction RXNLIST(i), and the phases of all reactions.
  // A record that does not exist (yet) adds nothing.
  KZ_SetValue& UnionFn74426752(KZ_IntegerSetIter& i);
  KZ_SetValue& UnionFn74438216(KZ_IntegerSetIter& i, int c);
  KZ_SetValue& UnionFn74442296();

 private:
  // The reaction named at position i of RXNLIST and its union, or null.
  KZ_ZOVRXNPARAMUNION* ReactionAt(int i, const char** name = nullptr);
  void ClassesOfReactions(Assigner& a, DataCheck& check);
  void RelevantComponents(Assigner& a, DataCheck& check);
  void ActivePhases(Assigner& a);
  void ReverseExponents(Assigner& a, DataCheck& check);
};

// The configuration's record of a reaction, of a class, and a class's record
// of a subclass of a generalised LHHW class or of its equilibrium class,
// looked up by a number or a name the user may give outside them: null
// where the sets the arrays follow (RXNSET, CLSSET, the class's index sets)
// hold none, whatever the host's Find answers there (Element), nor where the
// configuration refused the set and builds on none of its names.
inline KZ_ZOVRXNPARAMUNION* ReactionRecord(KZ_ZOVRXNCFG& cfg, const char* reaction) {
  return *reaction && !refused_values::KeepsArraysOff(cfg.RXNSET) ? Element(cfg.RXNPARAM, reaction) : nullptr;
}
inline KZ_ZOVCLSPARAMUNION* KineticClassRecord(KZ_ZOVRXNCFG& cfg, int kineticClass) {
  return ArraysHold(cfg.CLSSET, kineticClass) ? Element(cfg.CLSPARAM, kineticClass) : nullptr;
}
inline KZ_GLHHWCLSPARAM* SubclassRecord(KZ_ZOVCLSPARAMUNION& kineticClass, int subclass) {
  return Element(kineticClass.GLHHW, subclass);
}
inline KZ_EQUILCLSPARAM* EquilibriumRecord(KZ_ZOVCLSPARAMUNION& kineticClass) { return Element(kineticClass.EQUIL, 1); }
