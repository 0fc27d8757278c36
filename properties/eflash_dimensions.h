// The electrolyte flashes' arrays over the sets of the chemistry CHEM names
// at that moment, written once over the form M and dereferenced anew for
// each; the component-list arrays carry their sets on their rows. The bound
// form (kBound) has TERMP, TERMR and KCHELOG.
#pragma once
#include "properties/chemistry.h"
#include "types/member_list.h"
#include "types/readers.h"
#include "types/refused_values.h"

// The salt-phase arrays follow the chemistry's NSRXN where its reactions
// are the chemistry's salt reactions (KZ_CHEMISTRY::BuildsOnSaltReactions),
// as its values tell whether or not the chemistry's check has run yet. Over a
// value the chemistry refuses, or has refused, and builds on no salt
// reaction in its place (KZ_CHEMISTRY::ChecksAfterTheRuns), they are bound
// over none: each holds no element, as over the value before, and none
// follows the set the host keeps, so the flash builds what it builds
// without the value. Arrays bound over it before (an earlier set-up's, the
// chemistry since changed) follow it still: they are held back, and the
// flash stops, as over any refused set its arrays follow.
template <class M>
void EflashSetDims(M& m) {
  KZ_CHEMISTRY& chemistry = *m.CHEM;
  KZ_INTEGERSET& salts = chemistry.NSRXN;
  ReadsCurrentUndecided reader;
  const bool overSalts = refused_values::FollowByHand(m, salts) || chemistry.BuildsOnSaltReactions(reader);
  if (overSalts && !refused_values::BoundByHand(m, salts)) Fail(m, "no memory to note the salt phases bound");
  auto bindOverSalts = [&](auto& array, auto&... components) {
    if (overSalts) Bind(m, array, salts, components...);
  };
  bindOverSalts(*m.W, *m.ComponentList());
  bindOverSalts(*m.HS);
  bindOverSalts(*m.SS);
  bindOverSalts(*m.RHOS);
  bindOverSalts(*m.RHOMS);
  bindOverSalts(*m.MWS);
  bindOverSalts(*m.SF);
  bindOverSalts(*m.SFACTOR);
  bindOverSalts(*m.SFACTORLOG);
  Bind(m, *m.EQRESID, (*m.CHEM).NRXN);
  if constexpr (M::kBound) {
    Bind(m, *m.TERMP, (*m.CHEM).NRXN, *m.ComponentList());
    Bind(m, *m.TERMR, (*m.CHEM).NRXN, *m.ComponentList());
    Bind(m, *m.KCHELOG, (*m.CHEM).NRXN);
  }
  Bind(m, *m.EXT, (*m.CHEM).NRXN);
  bindOverSalts(*m.XSALT);
  bindOverSalts(*m.XIONPROD);
}
