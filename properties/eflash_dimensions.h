// The electrolyte flashes' arrays over the sets of the chemistry CHEM names
// at that moment, written once over the form M and dereferenced anew for
// each; the component-list arrays carry their sets on their rows. The bound
// form (kBound) has TERMP, TERMR and KCHELOG.
#pragma once
#include "types/member_list.h"
#include "types/refused_values.h"
#include "types/skipped_data.h"

// The salt-phase arrays follow the chemistry's NSRXN. Where the chemistry
// refused the value the host keeps there, and builds on no salt reaction in
// its place (KZ_CHEMISTRY::ChecksAfterTheRuns), they are bound over none:
// each holds no element, as over the value before, and none follows the set
// the host keeps, so the flash builds what it builds without the value.
// Arrays bound over it before it was refused (an earlier set-up's, the
// chemistry since changed) follow it still: they are held back, and the
// flash stops, as over any refused set its arrays follow.
template <class M>
void EflashSetDims(M& m) {
  KZ_INTEGERSET& salts = (*m.CHEM).NSRXN;
  bool overSalts = !refused_values::KeepsArraysOff(salts) || refused_values::Of(salts).SetSize() > 0;
  for (KZ_IntegerSetIter r(salts.v()); !overSalts && r.Next();) overSalts = FindElement(*m.SF, r.v()) != nullptr;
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
