#include "reactions/zovrxncfg.h"

#include "frame/value_helpers.h"
#include "types/data_access.h"

const char* KZ_ZOVRXNCFG::KZ_ContainerId() { return kReactionConfigurationId; }

KZ_ZOVRXNPARAMUNION* KZ_ZOVRXNCFG::ReactionAt(int i, const char** name) {
  KZ_STRINGPARAMETER* entry = Element(RXNLIST, i);
  if (name) *name = entry ? entry->v() : "";
  // An entry not named yet names no reaction; a name outside RXNSET its row
  // refuses.
  return entry && *entry->v() ? Element(RXNPARAM, entry->v()) : nullptr;
}

KZ_SetValue& KZ_ZOVRXNCFG::UnionFn74426752(KZ_IntegerSetIter& i) {
  static KZ_SetValue result(YWValue::kSet);
  KZ_ZOVRXNPARAMUNION* reaction = ReactionAt(i.v());
  return UniteAdsorbingComponents(result, reaction ? Element(reaction->LHHW, 1) : nullptr);
}

KZ_SetValue& KZ_ZOVRXNCFG::UnionFn74438216(KZ_IntegerSetIter& i, int c) {
  static KZ_SetValue result(YWValue::kSet);
  KZ_ZOVRXNPARAMUNION* reaction = ReactionAt(i.v());
  KZ_ZOVCLSPARAMUNION* classUnion = KineticClassRecord(*this, c);
  return UniteAdsorbingComponents(result,
                                  reaction && classUnion ? SubclassRecord(*classUnion, reaction->ISUBCLS.v()) : nullptr);
}

KZ_SetValue& KZ_ZOVRXNCFG::UnionFn74442296() {
  static KZ_SetValue result(YWValue::kSet);
  result.Clear(0);
  EachName(ReadsCurrent::Val(RXNSET), [&](const char* r) {
    KZ_ZOVRXNPARAMUNION* reaction = Element(RXNPARAM, r);
    if (reaction && *reaction->PHASE.v()) result += KZ_StrSetValue(KZ_Concat(reaction->PHASE.v(), "\""));
  });
  return result;
}

void KZ_ZOVRXNCFG::Statements(Assigner& a) {
  DataCheck check(*this);
  a.Set(1, ID, "ZOV");
  EachNumber(a.Val(CLSSET), [&](int c) {
    KZ_ZOVCLSPARAMUNION* classUnion = Element(CLSPARAM, c);
    KZ_STRINGPARAMETER* law = Element(ACTIVECLS, c);
    if (classUnion && law) return a.Set(2, classUnion->RXNCLASS, a.Val(*law));
    check.Note("class %d has no %s", c, classUnion ? "ACTIVECLS entry" : "parameter union");
    // ACTIVECLS spans the range of NCLS, as CLSSET does unless given a value
    // of its own, which its derivation refuses.
    if (!law) check.About(CLSSET);
  });
  ClassesOfReactions(a, check);
  RelevantComponents(a, check);
  ActivePhases(a);
  ReverseExponents(a, check);
}

// Ordinal 8: the phases of the reactions. CSTOICH holds each reaction's
// stoichiometry under its phase, where the heat-of-reaction model, the
// reaction model and the reverse exponents read it: a value of the user's
// that leaves out a reaction's phase is refused, and as CSTOICH follows
// ACTIVEPHASE as the host keeps it, the configuration stops. One that holds
// every reaction's phase is taken: each other phase is given what the rows
// over the active phases give a phase no reaction takes place in (a
// correction and a holdup, no coefficient), none twice.
void KZ_ZOVRXNCFG::ActivePhases(Assigner& a) {
  const KZ_SetValue phases(UnionFn74442296());
  a.Set(8, ACTIVEPHASE, phases);
  // Read as the host keeps it: reading it through the assigner would take it.
  const KZ_SetValue left = Assigner::Outside(phases, refused_values::Of(ACTIVEPHASE));
  if (left.SetSize() == 0) return refused_values::Take(ACTIVEPHASE);
  a.Refuse(ACTIVEPHASE, phases,
           "ACTIVEPHASE is derived from the PHASE of each reaction: a value of its own must hold every one of them, "
           "and leaves out %s",
           Assigner::Listed(left).text);
  a.StopWhereArraysWait(ACTIVEPHASE);
}

// Ordinals 3 and 4: each listed reaction's rate law and subclass.
void KZ_ZOVRXNCFG::ClassesOfReactions(Assigner& a, DataCheck& check) {
  EachNumber(a.Val(RXNLISTSET), [&](int i) {
    const char* r = "";
    KZ_ZOVRXNPARAMUNION* reaction = ReactionAt(i, &r);
    // An entry not named yet (made by this run, the user's name given after
    // it) names nothing to check.
    if (!*r) return;
    // RXNLIST's row holds it to RXNSET: a reaction without its record is
    // one the host has not made yet.
    if (!reaction) {
      check.Note("RXNLIST(%d) names %s, which has no parameter union", i, Shown(r).text);
      return;
    }
    KZ_INTEGERPARAMETER* classNumber = Element(RXNCLS, r, 1);
    const int c = classNumber ? a.Val(*classNumber) : 0;
    KZ_STRINGPARAMETER* law = Element(ACTIVECLS, c);
    // The reaction's rate law is its class's: a law of the user's that the
    // class's record does not hold would leave it without its rate.
    if (law)
      a.Derive(3, reaction->RXNCLASS, a.Val(*law), MemberPath(*law, this).text);
    else
      check.Note("RXNCLS(%s,1) is %d, which is no class of CLSSET", Shown(r).text, c);
    if (KZ_INTEGERPARAMETER* subclass = Element(RXNCLS, r, 2)) a.Set(4, reaction->ISUBCLS, a.Val(*subclass));
  });
}

// Ordinals 5 to 7: the components relevant to each listed reaction, with the
// adsorbing components of an LHHW reaction or of its generalised LHHW class.
// A reaction takes its own class's components (RXNCLS(r,1)), also when
// several classes are "GLHHW".
void KZ_ZOVRXNCFG::RelevantComponents(Assigner& a, DataCheck& check) {
  KZ_IntegerSetIter i(a.Val(RXNLISTSET));
  while (i.Next()) {
    const char* r = "";
    KZ_ZOVRXNPARAMUNION* reaction = ReactionAt(i.v(), &r);
    if (!reaction) continue;  // noted with its class
    YWValue components = a.Val(reaction->REACTANTS);
    components += a.Val(reaction->PRODUCTS);
    components += a.Val(reaction->ACTIVECOMPS);
    components += a.Val(reaction->ACTIVECOMPSREV);
    if (TextIs(a.Val(reaction->RXNCLASS), "LHHW")) {
      components += UnionFn74426752(i);
      a.Set(5, reaction->RXNCOMPS, KZ_SetValue(components));
    } else if (TextIs(a.Val(reaction->RXNCLASS), "GLHHW")) {
      KZ_INTEGERPARAMETER* classNumber = Element(RXNCLS, r, 1);
      const int c = classNumber ? a.Val(*classNumber) : 0;
      KZ_ZOVCLSPARAMUNION* classUnion = KineticClassRecord(*this, c);
      if (!classUnion || !TextIs(a.Val(classUnion->RXNCLASS), "GLHHW")) {
        check.Note("reaction %s is \"GLHHW\" but its class %d is not", Shown(r).text, c);
        continue;
      }
      // The subclasses are made once the class union has counted them; a
      // subclass missing from them is not given.
      const int s = a.Val(reaction->ISUBCLS);
      if (ValueSetSize(a.Val(classUnion->KZ_GLHHW_SET1)) > 0 && !SubclassRecord(*classUnion, s))
        check.Note("class %d has no subclass %d, which reaction %s names", c, s, Shown(r).text);
      components += UnionFn74438216(i, c);
      a.Set(6, reaction->RXNCOMPS, KZ_SetValue(components));
    } else {
      a.Set(7, reaction->RXNCOMPS, KZ_SetValue(components));
    }
  }
}

// Ordinals 9 to 12: a reversible "Automatic" reaction's reverse exponent of a
// component is its forward exponent plus, for a reactant or product, its
// stoichiometric coefficient in the reaction's own phase.
void KZ_ZOVRXNCFG::ReverseExponents(Assigner& a, DataCheck& check) {
  EachName(a.Val(RXNSET), [&](const char* r) {
    KZ_ZOVRXNPARAMUNION* reaction = Element(RXNPARAM, r);
    if (!reaction || !TextIs(a.Val(reaction->REVERSIBLE), "Yes") ||
        !TextIs(a.Val(reaction->REVPARAMCALC), "Automatic") || TextIs(a.Val(reaction->RXNCLASS), "Equil"))
      return;
    YWValue stoichiometric = a.Val(reaction->REACTANTS);
    stoichiometric += a.Val(reaction->PRODUCTS);
    const char* phase = a.Val(reaction->PHASE);
    EachName(a.Val(reaction->ACTIVECOMPSREV), [&](const char* j) {
      KZ_REALVARIABLE* reverse = Element(reaction->EXPONENTREV, j);
      KZ_REALVARIABLE* forward =
          ValueContains(j, a.Val(reaction->ACTIVECOMPS)) ? Element(reaction->EXPONENT, j) : nullptr;
      KZ_REALVARIABLE* coefficient = nullptr;
      if (ValueContains(j, stoichiometric)) {
        KZ_CSTOICHPARAM* entry = Element(CSTOICH, phase, j);
        coefficient = entry ? Element(entry->COEF, r) : nullptr;
        // An entry that names the reaction has its coefficient: one made in
        // this run, as ordinal 8 gave ACTIVEPHASE the reaction's phase, has it
        // made, with the user's value, once the run is over, and the next
        // run reads it. Only an entry missing or naming another reaction is
        // an inconsistency.
        if (!coefficient && entry && ValueContains(r, a.Val(entry->ACTIVERXN))) return;
        if (!coefficient) {
          check.Note("CSTOICH(%s,%s) has no COEF(%s)", Shown(phase).text, Shown(j).text, Shown(r).text);
          return;
        }
      }
      if (!reverse) return;  // EXPONENTREV follows ACTIVECOMPSREV
      if (coefficient && forward)
        a.Set(9, *reverse, a.Val(*forward) + a.Val(*coefficient));
      else if (coefficient)
        a.Set(10, *reverse, a.Val(*coefficient));
      else if (forward)
        a.Set(11, *reverse, a.Val(*forward));
      else
        a.Set(12, *reverse, 0.0);
    });
  });
}

KZ_DEFINE_PROTOCOL(KZ_ZOVRXNCFG, KZ_ZOVRXNBASECFG)
