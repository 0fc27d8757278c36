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
// the phase split, the reaction equilibria); the forms' numbers and call
// identifiers and the chemistry's data on a component in
// properties/eflash_sites.h.
//
// The chemistry is read through CHEM at each use. A flash component the
// chemistry does not list reads as the chemistry's default component: of
// type "VLE", the salt of no reaction, in no reaction (its assignments have
// noted it, unless the flash is refused). Where the equations would need an
// element that is missing, the flash refuses them with a diagnostic
// (properties/eflash_refusal.h).
#pragma once
#include "properties/eflash_equilibria.h"
#include "properties/eflash_phase_equations.h"
#include "properties/eflash_refusal.h"

// Where the form M's statements stand: a table in the form's .cpp.
template <class M>
extern const EflashSites kEflashSites;

// The balances, the true flow and its composition, then the vapour-only
// properties, or the liquid+salt, liquid and vapour properties followed by
// the salt phases, the phase split and the reaction equilibria.
template <class M, class Walk>
void EflashEquations(M& m, Walk& w) {
  const EflashSites& sites = kEflashSites<M>;
  char why[kMessageLength];
  const KZ_Containable* subject = nullptr;
  if (EflashRefusal(m, w, why, subject)) return subject ? w.RefuseInput(*subject, why) : w.RefuseInput(why);
  EflashBalances(m, w);
  EflashTrueComposition(m, w);
  const bool entropy = SwitchIs(w, m.ENTROPYCALCULATION, "Yes");
  if (SwitchIs(w, m.VALIDPHASES, "Vapor-Only"))
    return EflashVapourProperties(m, w, sites.calls, kVapourOnlyCalls, entropy && !M::kBound, "Rig_molweight");
  EflashLiquidSaltProperties(m, w, sites);
  EflashSaltPhases(m, w, sites);
  EflashPhaseSplit(m, w, sites);
  EflashReactions(m, w, sites);
}
