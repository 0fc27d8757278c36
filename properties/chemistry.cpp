#include "properties/chemistry.h"

#include <cmath>
#include <cstdio>

#include "frame/value_helpers.h"
#include "types/skipped_data.h"

const char* KZ_CHEMISTRY::KZ_ContainerId() { return "Structure CHEMISTRY\tV7.2"; }

namespace {
// What the sets of a reaction's species by coefficient derive from, and the
// reactions of each component.
constexpr const char* kBySpecies = "its species, their types and coefficients";
constexpr const char* kByReactions = "the reactions' species";

// The one-element set of a text, or of an integer.
KZ_StrSetValue Single(const char* text) { return KZ_StrSetValue(KZ_Concat(text, "\"")); }
KZ_IntSetValue Single(int number) { return KZ_IntSetValue(number, number); }

// The union over the species of a reaction of their working-array texts.
KZ_SetValue& UniteNames(KZ_SetValue& result, const YWValue& species, KZ_ARRAY_IS<KZ_STRINGPARAMETER>& names, int i) {
  result.Clear(0);
  KZ_StringSetIter c(species);
  while (c.Next())
    if (KZ_STRINGPARAMETER* name = Element(names, i, c.v())) result += Single(name->v());
  return result;
}
}  // namespace

KZ_SetValue& KZ_CHEMISTRY::UnionFn78366128(KZ_IntegerSetIter& i) {
  static KZ_SetValue result(YWValue::kSet);
  return UniteNames(result, REAC(i.v()).v(), R1ARRAY, i.v());
}

KZ_SetValue& KZ_CHEMISTRY::UnionFn78367280(KZ_IntegerSetIter& i) {
  static KZ_SetValue result(YWValue::kSet);
  return UniteNames(result, REAC(i.v()).v(), R2ARRAY, i.v());
}

KZ_SetValue& KZ_CHEMISTRY::UnionFn78388536(KZ_IntegerSetIter& i) {
  static KZ_SetValue result(YWValue::kSet);
  return UniteNames(result, PROD(i.v()).v(), P1ARRAY, i.v());
}

KZ_SetValue& KZ_CHEMISTRY::UnionFn78389688(KZ_IntegerSetIter& i) {
  static KZ_SetValue result(YWValue::kSet);
  return UniteNames(result, PROD(i.v()).v(), P2ARRAY, i.v());
}

KZ_SetValue& KZ_CHEMISTRY::UnionFn78400176(KZ_StringSetIter& c) {
  static KZ_SetValue result(YWValue::kSet);
  result.Clear(0);
  KZ_IntegerSetIter i(NRXN.v());
  while (i.Next()) result += Single(GENARRAY(i.v(), c.v()).v());
  return result;
}

void KZ_CHEMISTRY::Statements(Assigner& a) {
  const KZ_SetValue empty(YWValue::kSet);
  a.Set(1, NRXN, empty);
  a.Set(2, NSRXN, empty);
  a.ValidList(3, METHOD, KZ_StrSetValue("Log\"NoLog\""));
  a.Set(4, METHOD, "NoLog");
  KZ_StringSetIter c5(a.Val(*ComponentList()));
  while (c5.Next()) a.Set(5, CSALT(c5.v()), 0);
  KZ_IntegerSetIter i6(a.Val(NRXN));
  while (i6.Next()) {
    KZ_StringSetIter c(a.Val(*ComponentList()));
    while (c.Next()) a.Set(6, STOIC(i6.v(), c.v()), 0);
  }
  KZ_IntegerSetIter i7(a.Val(NRXN));
  while (i7.Next()) a.Set(7, REAC(i7.v()), empty);
  KZ_IntegerSetIter i8(a.Val(NRXN));
  while (i8.Next()) a.Set(8, PROD(i8.v()), empty);
  a.Set(9, ESCALE, 1.0);
  a.Set(10, XTOL, 1e-30);
  const double tolerance = a.Val(XTOL);
  a.Derive(11, XTOL2, tolerance * tolerance, "XTOL");
  a.Set(12, STOL, 0.001);
  a.Derive(13, ALOG, std::log(tolerance), "XTOL");
  a.Derive(14, DLOG, 1.0 / tolerance, "XTOL");

  // Reactants and products of each reaction by coefficient magnitude.
  KZ_IntegerSetIter i(a.Val(NRXN));
  while (i.Next()) {
    SortSpecies(a, i.v(), REAC, R1ARRAY, R2ARRAY, 15);
    a.Derive(19, R1(i.v()), KZ_SetValue(UnionFn78366128(i) -= Single("")), kBySpecies);
    a.Derive(20, R2(i.v()), KZ_SetValue(UnionFn78367280(i) -= Single("")), kBySpecies);
    SortSpecies(a, i.v(), PROD, P1ARRAY, P2ARRAY, 21);
    a.Derive(25, P1(i.v()), KZ_SetValue(UnionFn78388536(i) -= Single("")), kBySpecies);
    a.Derive(26, P2(i.v()), KZ_SetValue(UnionFn78389688(i) -= Single("")), kBySpecies);
  }

  // The reactions each component takes part in: GENARRAY(i, c) is 0 where c
  // takes no part in i, and i where it does, derived either way.
  auto takesPart = [&](int i, const char* c) {
    KZ_SetValue species(a.Val(REAC(i)));
    species += a.Val(PROD(i));
    return ValueContains(c, species);
  };
  KZ_IntegerSetIter i27(a.Val(NRXN));
  while (i27.Next()) {
    KZ_StringSetIter c(a.Val(*ComponentList()));
    while (c.Next())
      if (takesPart(i27.v(), c.v()))
        a.Set(27, GENARRAY(i27.v(), c.v()), 0);
      else
        a.Derive(27, GENARRAY(i27.v(), c.v()), 0, kByReactions);
  }
  KZ_StringSetIter c(a.Val(*ComponentList()));
  while (c.Next()) {
    KZ_IntegerSetIter i28(a.Val(NRXN));
    while (i28.Next())
      if (takesPart(i28.v(), c.v())) a.Derive(28, GENARRAY(i28.v(), c.v()), i28.v(), kByReactions);
    a.Derive(29, RXNSET(c.v()), KZ_SetValue(UnionFn78400176(c) -= Single(0)), kByReactions);
  }
}

// NSRXN and NRXN are both given with the chemistry, and RXN_TYPE's elements,
// made over NRXN, may take the user's values only after a run: they are
// compared once every run is over. A salt reaction outside NRXN, or one
// whose RXN_TYPE is not "Salt" (ignoring case), would size the flashes'
// salt phases over a reaction they state no salt phase of: the value is
// refused, and the chemistry holds the empty set of ordinal 2 in its place,
// which the flashes read (refused_values::Of) and bind their salt-phase
// arrays over (properties/eflash_dimensions.h). A value refused already
// (its row's bounds) is read as built on, and not refused again.
void KZ_CHEMISTRY::ChecksAfterTheRuns(Assigner& a) {
  const YWValue& salts = a.Val(NSRXN);
  const YWValue& reactions = a.Val(NRXN);
  KZ_SetValue outside(YWValue::kSet), notSalt(YWValue::kSet);
  KZ_IntegerSetIter r(salts);
  while (r.Next()) {
    if (!(reactions >= r.v()))
      outside += Single(r.v());
    else if (!IsSaltReaction(a, r.v()))
      notSalt += Single(r.v());
  }
  if (outside.SetSize() == 0 && notSalt.SetSize() == 0) return;
  char which[2 * sizeof(ShownText) + 64];
  if (outside.SetSize() > 0 && notSalt.SetSize() > 0)
    std::snprintf(which, sizeof which, "%s, which NRXN does not hold, and %s, whose RXN_TYPE is not \"Salt\"",
                  Assigner::Listed(outside).text, Assigner::Listed(notSalt).text);
  else if (outside.SetSize() > 0)
    std::snprintf(which, sizeof which, "%s, which NRXN does not hold", Assigner::Listed(outside).text);
  else
    std::snprintf(which, sizeof which, "%s, whose RXN_TYPE is not \"Salt\"", Assigner::Listed(notSalt).text);
  a.Refuse(NSRXN, KZ_SetValue(YWValue::kSet),
           "NSRXN holds %s: its salt reactions must be reactions of NRXN whose RXN_TYPE is \"Salt\"", which);
}

// The species loop of reaction i (reactants at ordinal 15, products at 21):
// a species of coefficient magnitude 1 goes to `ones` (ordinal, or ordinal + 1
// outside a salt reaction), of magnitude 2 to `twos` (ordinal + 2, + 3); in a
// salt reaction no "Salt" or "Dis" component goes to either. A species that is
// no component goes to neither, and the user's list that names it is refused.
// The arrays are derived: an element that holds a name this run does not
// give it (an earlier run's) is cleared under its array's ordinal, and a
// value of the user's is refused.
void KZ_CHEMISTRY::SortSpecies(Assigner& a, int i, KZ_ARRAY_I<KZ_STRINGSET>& species, Working& ones, Working& twos,
                               int ordinal) {
  a.Within(species(i), a.Val(*ComponentList()));
  const bool salt = TextIs(a.Val(RXN_TYPE(i)), "Salt");
  const int other = salt ? 0 : 1;
  const YWValue& listed = a.Val(species(i));
  // The array that c goes to in this reaction, or null.
  auto destination = [&](const char* c) -> Working* {
    if (!ValueContains(c, listed) || !Element(CTYPE, c)) return nullptr;
    if (salt && (TextIs(a.Val(CTYPE(c)), "Salt") || TextIs(a.Val(CTYPE(c)), "Dis"))) return nullptr;
    const double magnitude = std::fabs(a.Val(STOIC(i, c)));
    return magnitude == 1.0 ? &ones : magnitude == 2.0 ? &twos : nullptr;
  };
  KZ_StringSetIter c(listed);
  while (c.Next())
    if (Working* to = destination(c.v()))
      a.Derive(ordinal + (to == &ones ? 0 : 2) + other, (*to)(i, c.v()), c.v(), kBySpecies);
  KZ_StringSetIter component(a.Val(*ComponentList()));
  while (component.Next()) {
    Working* to = destination(component.v());
    for (Working* array : {&ones, &twos})
      if (array != to && *a.Val((*array)(i, component.v())))
        a.Derive(ordinal + (array == &ones ? 0 : 2) + other, (*array)(i, component.v()), "", kBySpecies);
  }
}

KZ_DEFINE_PROTOCOL(KZ_CHEMISTRY, KZ_GENERICSTRUCTURE)
