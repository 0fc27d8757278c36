// What the electrolyte flashes cannot build on in their chemistry: the
// equations refuse it, and the assignments, which skip the statements that
// would reach it, say nothing of those they skipped.
#pragma once
#include <cstddef>
#include <cstdio>

#include "properties/eflash_sites.h"
#include "types/refused_values.h"

// Whether the flash can state no equations over its chemistry, and why (in
// `why`, without taking memory), about which member (`subject`, where one
// holds the value at fault). A vapour-only flash reads nothing of it.
// Otherwise every local salt reaction needs its salt phase, and the salt
// phases are sized over the chemistry's NSRXN; the true composition counts
// each salt component in the salt phase of its CSALT, which must be a local
// salt reaction; every local reaction must be one of the chemistry's; and
// local reactions give every flash component a coefficient, which the
// chemistry must hold.
template <class M, class Walk, std::size_t N>
bool EflashRefusal(M& m, Walk& w, char (&why)[N], const KZ_Containable*& subject) {
  using namespace eflash_detail;
  const char* phases = w.Val(m.VALIDPHASES);
  if (TextIs(phases, "Vapor-Only")) return false;
  KZ_CHEMISTRY& chemistry = *m.CHEM;
  // The salt phases are sized over the chemistry's NSRXN as it builds on it
  // (properties/eflash_dimensions.h), whether or not its check has run.
  const KZ_SetValue salts = chemistry.SaltReactions(w);
  KZ_IntegerSetIter r(w.Val(m.NSRXN));
  while (r.Next())
    if (!(salts >= r.v())) {
      std::snprintf(why, N,
                    "local salt reaction %d is not in the NSRXN of chemistry \"%s\", over which the salt "
                    "phases are sized",
                    r.v(), Shown(chemistry.v()).text);
      // The flash's own list where it was given one, else the chemistry's,
      // from whose reactions the flash's was assigned, where it was given
      // one the chemistry took, else the type that makes r a salt reaction.
      KZ_RXN_TYPETYPE* type = w.Val(chemistry.NRXN) >= r.v() ? Element(chemistry.RXN_TYPE, r.v()) : nullptr;
      if (!m.NSRXN.IsDefaultAssignment())
        subject = &m.NSRXN;
      else if ((!chemistry.NSRXN.IsDefaultAssignment() && !refused_values::Holds(chemistry.NSRXN)) || !type)
        subject = &chemistry.NSRXN;
      else
        subject = type;
      return true;
    }
  KZ_StringSetIter c(w.Val(*m.ComponentList()));
  if (TextIs(phases, "Vapor-Liquid") || TextIs(phases, "Liquid-Only")) {
    while (c.Next()) {
      const int salt = SaltReactionOf(w, chemistry, c.v());
      if (IsSalt(w, chemistry, c.v()) && !(w.Val(m.NSRXN) >= salt)) {
        std::snprintf(why, N,
                      "salt component %s has the CSALT %d of chemistry \"%s\", which is no local salt "
                      "reaction of the flash",
                      Shown(c.v()).text, salt, Shown(chemistry.v()).text);
        // The value at fault is the salt's reaction, where one was given it,
        // else its type.
        KZ_INTEGERPARAMETER* reaction = Element(chemistry.CSALT, c.v());
        subject = reaction && !reaction->IsDefaultAssignment() ? static_cast<const KZ_Containable*>(reaction)
                                                               : Element(chemistry.CTYPE, c.v());
        return true;
      }
    }
  }
  if (!TextIs(w.Val(m.TCRXNS), "YES") || ValueSetSize(w.Val(m.NRXN)) == 0) return false;
  // RXN_TYPE, RXN_STATUS, EXT and EQRESID are bound over the chemistry's NRXN.
  KZ_IntegerSetIter local(w.Val(m.NRXN));
  while (local.Next())
    if (!(w.Val(chemistry.NRXN) >= local.v())) {
      std::snprintf(why, N,
                    "local reaction %d is not in the NRXN of chemistry \"%s\", whose type, status and "
                    "coefficients its equation reads",
                    local.v(), Shown(chemistry.v()).text);
      subject = &m.NRXN;
      return true;
    }
  // The first component outside the chemistry's list, over which its arrays
  // of components are bound.
  YWValue outside = w.Val(*m.ComponentList());
  outside -= w.Val(*chemistry.ComponentList());
  KZ_StringSetIter lacking(outside);
  if (!lacking.Next()) return false;
  std::snprintf(why, N,
                "component %s is not in the component list of chemistry \"%s\", whose local reactions give every "
                "component a coefficient",
                Shown(lacking.v()).text, Shown(chemistry.v()).text);
  subject = &static_cast<KZ_STRINGSET&>(*m.ComponentList());
  return true;
}
