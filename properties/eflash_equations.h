// The equations of the electrolyte flashes, written once over the form M:
// PROPS_EFLASH, or PROPS_EFLASH_EXT (kBound), whose references reach its
// parent's objects and which states no vapour entropy in the vapour-only
// group, so that it numbers every later statement one lower. Each form gives
// the numbers of its three unnamed statements and its call identifiers.
//
// Blocks: 1 the material balances, 2 the energy balance, 3 the true flow, 4
// the true composition, 5 everything else. The statements stand in
// properties/eflash_phase_equations.h (the balances, the true composition,
// the phase properties) and properties/eflash_equilibria.h (the salt phases,
// the phase split, the reaction equilibria); their terms' shapes and the
// chemistry's data on a component in properties/eflash_terms.h.
//
// The chemistry is read through CHEM at each use. A flash component the
// chemistry does not list reads as the chemistry's default component: of
// type "VLE", the salt of no reaction, in no reaction (its assignments have
// reported it). Where the equations would need an element that is missing,
// the flash refuses them with a diagnostic (EflashRefusal).
#pragma once
#include <string>

#include "properties/eflash_equilibria.h"
#include "properties/eflash_phase_equations.h"

// Why the flash can state no equations over its chemistry, or "" when it
// can. A vapour-only flash reads nothing of it. Otherwise every local salt
// reaction needs its salt phase, and the salt phases are sized over the
// chemistry's NSRXN; the true composition counts each salt component in the
// salt phase of its CSALT, which must be a local salt reaction; and local
// reactions give every flash component a coefficient, which the chemistry
// must hold.
template <class M, class Walk>
std::string EflashRefusal(M& m, Walk& w) {
  using namespace eflash_detail;
  const char* phases = w.Val(m.VALIDPHASES);
  if (TextIs(phases, "Vapor-Only")) return "";
  KZ_CHEMISTRY& chemistry = *m.CHEM;
  const std::string named = std::string(" of chemistry \"") + chemistry.v() + "\"";
  KZ_IntegerSetIter r(w.Val(m.NSRXN));
  while (r.Next())
    if (!FindElement(m.SF, r.v()))
      return "local salt reaction " + std::to_string(r.v()) + " is not in the NSRXN" + named +
             ", over which the salt phases are sized";
  KZ_StringSetIter c(w.Val(*m.ComponentList()));
  if (TextIs(phases, "Vapor-Liquid") || TextIs(phases, "Liquid-Only")) {
    while (c.Next()) {
      const int salt = SaltReactionOf(w, chemistry, c.v());
      if (IsSalt(w, chemistry, c.v()) && !(w.Val(m.NSRXN) >= salt))
        return "salt component " + std::string(c.v()) + " has the CSALT " + std::to_string(salt) + named +
               ", which is no local salt reaction of the flash";
    }
  }
  if (!TextIs(w.Val(m.TCRXNS), "YES") || ValueSetSize(w.Val(m.NRXN)) == 0) return "";
  c.Reset();
  while (c.Next())
    if (!FindElement(chemistry.CTYPE, c.v()))
      return "component " + std::string(c.v()) + " is not in the component list" + named +
             ", whose local reactions give every component a coefficient";
  return "";
}

// The balances, the true flow and its composition, then the vapour-only
// properties, or the liquid+salt, liquid and vapour properties followed by
// the salt phases, the phase split and the reaction equilibria.
template <class M, class Walk>
void EflashEquations(M& m, Walk& w, const EflashSites& sites) {
  const std::string refusal = EflashRefusal(m, w);
  if (!refusal.empty()) return w.Refuse(refusal);
  EflashBalances(m, w);
  EflashTrueComposition(m, w);
  const bool entropy = SwitchIs(w, m.ENTROPYCALCULATION, "Yes");
  if (SwitchIs(w, m.VALIDPHASES, "Vapor-Only"))
    return EflashVapourProperties(m, w, sites.vapourOnly, entropy && !M::kBound, "Rig_molweight");
  EflashLiquidSaltProperties(m, w, sites);
  EflashSaltPhases(m, w, sites);
  EflashPhaseSplit(m, w, sites);
  EflashReactions(m, w, sites);
}

