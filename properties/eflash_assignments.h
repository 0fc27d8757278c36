// The assignments of the electrolyte flashes, written once over the form M:
// PROPS_EFLASH, or PROPS_EFLASH_EXT (kBound), whose references reach its
// parent's objects, whose two ACTC statements come before ordinal 29 and
// move every later ordinal two on, and which starts no reaction extents.
//
// The chemistry is read through CHEM anew at each use: ordinal 8 may name
// another one. Statements that would read or write an element an array lacks
// are skipped: an element of a chemistry-indexed array while SetDims has yet
// to bind it to the chemistry now named (the host runs SetDims again);
// otherwise, with a report once per run, a component the chemistry does not
// list or a local salt reaction missing from the chemistry's NSRXN. No
// report is made while CHEM names no chemistry (its stand-in has no data),
// nor where the equations will refuse the chemistry: their refusal is the
// one message of the fault.
#pragma once
#include <cmath>
#include <optional>

#include "frame/value_helpers.h"
#include "properties/chemistry.h"
#include "properties/conventions.h"
#include "properties/eflash_refusal.h"
#include "types/skipped_data.h"
#include "types/variable_types.h"

namespace eflash_detail {
inline KZ_IntSetValue Single(int r) { return KZ_IntSetValue(r, r); }

template <class Body>
void ForEachNumber(const YWValue& set, Body body) {
  KZ_IntegerSetIter i(set);
  while (i.Next()) body(i);
}
template <class Body>
void ForEachName(const YWValue& set, Body body) {
  KZ_StringSetIter c(set);
  while (c.Next()) body(c.v());
}

// How many of the species are components: counted on a copy intersected
// with the component list.
inline int ComponentsAmong(const YWValue& species, const YWValue& components) {
  YWValue listed = species;
  listed *= components;
  return ValueSetSize(listed);
}
}  // namespace eflash_detail

// Ordinals 1 to 6.
template <class M>
void EflashGlobals(M& m, Assigner& a) {
  DefaultFlashBasisGlobals(m, a, 1);
  DefaultLimitGlobals(m, a, 3);
}

// The product over the chemistry's P1(r), or over its P2(r) squared, of the
// current X(c), passing over the element at position `leaveOut`.
template <class M>
double EflashProduct(M& m, KZ_IntegerSetIter& r, int leaveOut, bool squares) {
  KZ_CHEMISTRY& chemistry = *m.CHEM;
  KZ_STRINGSET* species = Element(squares ? chemistry.P2 : chemistry.P1, r.v());
  double product = 1.0;
  if (!species) return product;
  int counter = leaveOut;
  eflash_detail::ForEachName(species->v(), [&](const char* c) {
    KZ_MOLEFRACTION* x = Element(m.X, c);
    if (counter-- != 0 && x) product *= squares ? x->v() * x->v() : x->v();
  });
  return product;
}

// Ordinals 7 to 70 (72 in the bound form): settings (a chemistry's name that
// names none refused, and the stand-in read; CHEM the chemistry that
// CHEMISTRYNAME names, another of the user's refused), starting values,
// bounds and specifications.
template <class M>
void EflashSettings(M& m, Assigner& a) {
  using eflash_detail::ForEachName;
  using eflash_detail::ForEachNumber;
  constexpr int s = M::kBound ? 2 : 0;
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  const double n = ValueSetSize(a.Val(list));
  const KZ_SetValue empty(YWValue::kSet);
  a.Set(7, m.CHEMISTRYNAME, "");
  a.NamesStructure(m.CHEMISTRYNAME, m.CHEM, "CHEMISTRY", YWValue(""));
  const char* chemistry = a.Val(m.CHEMISTRYNAME);
  a.Set(8, *m.CHEM, chemistry);
  a.HandedThrough(m.CHEM, chemistry);
  a.TakesDerivedFrom(m.CHEM, chemistry, m.CHEMISTRYNAME);
  a.Set(9, m.NRXN, empty);
  a.Set(10, m.NSRXN, empty);
  CopySwitch(a, 11, m.FLASHSMOOTHTOL, m.GLOBALFLASHSMOOTHTOL);
  a.Set(12, m.EFFTYPE, "Vaporization");
  CopySwitch(a, 13, m.FLASHBASIS, m.GLOBALFLASHBASIS);
  a.ValidList(14, m.METHOD, KZ_StrSetValue("Log\"NoLog\""));
  a.Set(15, m.METHOD, a.Val((*m.CHEM).METHOD));
  a.Set(16, m.T_25, 25);
  a.Set(17, m.P_1, 1.01325);
  a.Set(18, m.APPROXSOLIDDEN, "No");
  a.Set(19, m.ENTROPYCALCULATION, "No");
  a.Set(20, m.MATERIALBALANCE, "No");
  a.Set(21, m.ENERGYBALANCE, "No");
  a.Set(22, m.FF, 1.0);
  a.Set(23, m.LSF, 1.0);
  EvenComposition(a, 24, m.XS, list);
  a.Set(25, m.LF, 1.0);
  EvenComposition(a, 26, m.X, list);
  ForEachName(a.Val(list), [&](const char* i) { a.Set(27, m.XT(i), a.Val(m.X(i))); });
  ForEachName(a.Val(list), [&](const char* i) { a.Set(28, m.XLOG(i), std::log(1.0 / n)); });
  if constexpr (M::kBound) {
    ForEachName(a.Val(list), [&](const char* i) { a.Set(29, m.ACTC(i), 1.0); });
    ForEachName(a.Val(list), [&](const char* i) { a.Set(30, m.ACTC(i).UPPER(), 1e30); });
  }
  a.Set(29 + s, m.VF, 1.0);
  a.Set(30 + s, m.VFR.LOWER(), -1);
  a.Set(31 + s, m.VFR.UPPER(), 2);
  a.Set(32 + s, m.TF, 1.0);
  // Over the chemistry's salt reactions, which the arrays are bound to.
  auto eachSalt = [&](auto& array, int ordinal, auto assign) {
    ForEachNumber(a.Val((*m.CHEM).NSRXN), [&](KZ_IntegerSetIter& r) {
      if (auto* element = Element(array, r.v())) assign(ordinal, *element);
    });
  };
  for (int first : {33, 36}) {
    auto& fractions = first == 33 ? m.SF : m.SFACTOR;
    eachSalt(fractions, first + s, [&](int o, KZ_NOTYPE& x) { a.Set(o, x.LOWER(), 0.0); });
    eachSalt(fractions, first + 1 + s, [&](int o, KZ_NOTYPE& x) { a.Set(o, x.UPPER(), 1.0); });
    eachSalt(fractions, first + 2 + s, [&](int o, KZ_NOTYPE& x) { a.Set(o, x, 0.0); });
  }
  // Bounds 0 and 1, then the starting value.
  auto fraction = [&](int first, KZ_NOTYPE& x, double start) {
    a.Set(first, x.LOWER(), 0.0);
    a.Set(first + 1, x.UPPER(), 1.0);
    a.Set(first + 2, x, start);
  };
  fraction(39 + s, m.VF1, 0.5);
  fraction(42 + s, m.LF1, 0.5);
  fraction(45 + s, m.VFACTOR, 0.0);
  fraction(48 + s, m.LFACTOR, 0.0);
  a.Set(51 + s, m.ZFACTOR, 1.0);
  ForEachName(a.Val(list), [&](const char* i) { a.Set(52 + s, Ref(m.GEN)(i), 0.0); });
  ForEachName(a.Val(list), [&](const char* i) { a.Spec(53 + s, m.KVLE(i), 4); });
  ForEachName(a.Val(list), [&](const char* i) { a.Set(54 + s, m.KVLE(i), 1.0); });
  ForEachName(a.Val(list), [&](const char* i) { a.Spec(55 + s, m.EFF(i), 4); });
  ForEachName(a.Val(list), [&](const char* i) { a.Set(56 + s, m.EFF(i), 1.0); });
  EvenComposition(a, 57 + s, m.YIN, list);
  ForEachName(a.Val(list), [&](const char* i) { a.Spec(58 + s, m.RESID(i), 4); });
  ForEachName(a.Val(list), [&](const char* i) { a.Set(59 + s, m.RESID(i), 0.0); });
  a.Set(60 + s, m.KTOL, 1e-30);
  // Over the chemistry's reactions, which the arrays are bound to.
  auto eachReaction = [&](auto& array, int ordinal, auto assign) {
    ForEachNumber(a.Val((*m.CHEM).NRXN), [&](KZ_IntegerSetIter& r) {
      if (auto* element = Element(array, r.v())) assign(ordinal, *element);
    });
  };
  eachReaction(m.EQRESID, 61 + s, [&](int o, KZ_NOTYPE& x) { a.Spec(o, x, 4); });
  eachReaction(m.EQRESID, 62 + s, [&](int o, KZ_NOTYPE& x) { a.Set(o, x, 0.0); });
  eachReaction(m.EXT, 63 + s, [&](int o, KZ_NOTYPE& x) { a.Set(o, x, 0.0); });
  BoundStateByLimits(m, a, 64 + s);
  a.Set(68 + s, m.PT, a.Val(m.P));
  a.Set(69 + s, m.PT.LOWER(), a.Val(*m.P_MIN));
  a.Set(70 + s, m.PT.UPPER(), a.Val(*m.P_MAX));
}

// Ordinals 71 to 74 (73 to 76): the chemistry's reactions whose species all
// lie in the component list, and the salt reactions among them, from the
// empty sets of ordinals 9 and 10. The flash derives them: a local reaction
// is the one whose extent its equilibrium determines, a local salt reaction
// the one whose salt phase its equations state; a user's set would leave a
// reaction's extent without its equation, or read a reaction the chemistry
// does not make local.
template <class M>
void EflashLocalReactions(M& m, Assigner& a, SkippedData& skipped) {
  constexpr int s = M::kBound ? 2 : 0;
  const YWValue& components = a.Val(*m.ComponentList());
  YWValue reactions = KZ_SetValue(YWValue::kSet), salts = KZ_SetValue(YWValue::kSet);
  eflash_detail::ForEachNumber(a.Val((*m.CHEM).NRXN), [&](KZ_IntegerSetIter& i) {
    KZ_CHEMISTRY& chemistry = *m.CHEM;
    const int r = i.v();
    KZ_STRINGSET* reactants = Element(chemistry.REAC, r);
    KZ_STRINGSET* products = Element(chemistry.PROD, r);
    KZ_RXN_TYPETYPE* type = Element(chemistry.RXN_TYPE, r);
    if (!reactants || !products || !type) {
      skipped.Note("the chemistry has not set up reaction %d", r);
      return;
    }
    auto complete = [&] {
      using eflash_detail::ComponentsAmong;
      return ComponentsAmong(reactants->v(), components) == ValueSetSize(reactants->v()) &&
             ComponentsAmong(products->v(), components) == ValueSetSize(products->v());
    };
    auto change = [&](YWValue& derived, KZ_INTEGERSET& set, int added, int removed) {
      const bool in = complete();
      if (in)
        derived += eflash_detail::Single(r);
      else
        derived -= eflash_detail::Single(r);
      a.Set((in ? added : removed) + s, set, derived);
    };
    change(reactions, m.NRXN, 71, 72);
    if (TextIs(a.Val(*type), "Salt")) change(salts, m.NSRXN, 73, 74);
  });
  a.TakesDerived(m.NRXN, reactions, "the chemistry's reactions whose species the component list holds");
  a.TakesDerived(m.NSRXN, salts, "the chemistry's salt reactions whose species the component list holds");
}

// Ordinals 75 to 83 (77 to 85): the ion product of each local salt reaction,
// then per component its starting liquid and vapour fractions and its share
// in each salt phase, with the salt phase's slack.
template <class M>
void EflashSaltStart(M& m, Assigner& a, SkippedData& skipped) {
  using eflash_detail::ForEachNumber;
  constexpr int s = M::kBound ? 2 : 0;
  // The element of a salt-phase array for a local salt reaction: missing
  // while SetDims has yet to bind it, or reported when the salt reactions
  // the chemistry builds on lack the reaction, whether or not its check of
  // them has run yet. Those are read once, where an element is first
  // missing: a value refused is compared whole with the host's at each read.
  std::optional<KZ_SetValue> chemistrySalts;
  auto saltElement = [&](auto& array, int r, auto... component) {
    auto* element = Element(array, r, component...);
    if (element) return element;
    if (!chemistrySalts) chemistrySalts.emplace((*m.CHEM).SaltReactions(a));
    if (!(*chemistrySalts >= r)) skipped.Note("local salt reaction %d is not in the chemistry's NSRXN", r);
    return element;
  };
  ForEachNumber(a.Val(m.NSRXN), [&](KZ_IntegerSetIter& r) {
    if (KZ_REALPARAMETER* product = saltElement(m.XIONPROD, r.v()))
      a.Set(75 + s, *product, (m.*M::kProductOfSingles)(r, -1) * (m.*M::kProductOfSquares)(r, -1));
  });
  eflash_detail::ForEachName(a.Val(*m.ComponentList()), [&](const char* i) {
    KZ_CHEMISTRY& chemistry = *m.CHEM;
    KZ_CTYPETYPE* type = Element(chemistry.CTYPE, i);
    KZ_INTEGERPARAMETER* saltOf = Element(chemistry.CSALT, i);
    if (!type || !saltOf) {
      skipped.Note("component %s is not in the chemistry's component list", Shown(i).text);
      return;
    }
    const char* ctype = a.Val(*type);
    const bool salt = TextIs(ctype, "Salt");
    if (salt || TextIs(ctype, "Dis")) a.Set(76 + s, m.X(i), 0.0);
    if (TextIs(a.Val(m.VALIDPHASES), "Vapor-Liquid") && !TextIs(ctype, "VLE")) a.Set(77 + s, Ref(m.Y)(i), 0.0);
    ForEachNumber(a.Val(m.NSRXN), [&](KZ_IntegerSetIter& r) {
      KZ_MOLEFRACTION* share = saltElement(m.W, r.v(), i);
      if (!share) return;
      if (!salt || a.Val(*saltOf) != r.v()) {
        a.Set(83 + s, *share, 0.0);
        return;
      }
      a.Set(78 + s, *share, 1.0);
      KZ_REALPARAMETER* saltShare = saltElement(m.XSALT, r.v());
      KZ_NOTYPE* slack = saltElement(m.SFACTOR, r.v());
      KZ_REALPARAMETER* product = saltElement(m.XIONPROD, r.v());
      if (!saltShare || !slack || !product) return;
      a.Set(79 + s, *saltShare, a.Val(Ref(m.XS)(i)));
      if (a.Val(*saltShare) > 1e-5)
        a.Set(80 + s, *slack, 0);
      else if (a.Val(*product) < 1e-10)
        a.Set(81 + s, *slack, 1);
      else
        a.Set(82 + s, *slack, 0.1);
    });
  });
}

// Ordinal 84, the plain form only: a component in exactly one reaction r
// starts r's extent at its generation over its coefficient; a coefficient
// of 0 leaves the extent at 0.
template <class M>
void EflashExtents(M& m, Assigner& a, SkippedData& skipped) {
  if (TextIs(a.Val(m.VALIDPHASES), "Vapor-Only") || !TextIs(a.Val(m.TCRXNS), "YES")) return;
  eflash_detail::ForEachName(a.Val(*m.ComponentList()), [&](const char* i) {
    KZ_CHEMISTRY& chemistry = *m.CHEM;
    KZ_INTEGERSET* reactions = Element(chemistry.RXNSET, i);
    if (!reactions) {
      skipped.Note("component %s is not in the chemistry's component list", Shown(i).text);
      return;
    }
    if (ValueSetSize(a.Val(*reactions)) != 1) return;
    const int r = ValueToInteger(a.Val(*reactions));
    KZ_REALPARAMETER* coefficient = Element(chemistry.STOIC, r, i);
    KZ_NOTYPE* extent = Element(m.EXT, r);
    if (coefficient && extent && a.Val(*coefficient) != 0.0) a.Set(84, *extent, a.Val(m.GEN(i)) / a.Val(*coefficient));
  });
}

// Everything after the global defaults, in order.
template <class M>
void EflashStatements(M& m, Assigner& a) {
  EflashSettings(m, a);
  // Its type's other phases, Solid-Only and Vapor-Liquid-Liquid, the flash
  // splits its true mixture into none of: it states neither the true
  // composition nor a split, and no equation reads its feed.
  if (SwitchIs(a, m.VALIDPHASES, "Solid-Only") || SwitchIs(a, m.VALIDPHASES, "Vapor-Liquid-Liquid"))
    a.Note(m.VALIDPHASES,
           "VALIDPHASES is \"%s\": the flash splits its true mixture into none of these phases, and "
           "no equation reads its feed",
           Shown(a.Val(m.VALIDPHASES)).text);
  // From here on CHEM names the chemistry of this run.
  SkippedData skipped(m, "statements reading the chemistry", *(*m.CHEM).v() != '\0');
  EflashLocalReactions(m, a, skipped);
  EflashSaltStart(m, a, skipped);
  if constexpr (!M::kBound) EflashExtents(m, a, skipped);
  char why[kMessageLength];
  const KZ_Containable* subject = nullptr;
  if (skipped.Count() > 0 && EflashRefusal(m, a, why, subject)) skipped.Withhold();
}
