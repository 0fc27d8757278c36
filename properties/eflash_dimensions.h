// The electrolyte flashes' arrays over the sets of the chemistry CHEM names
// at that moment, written once over the form M and dereferenced anew for
// each; the component-list arrays carry their sets on their rows. The bound
// form (kBound) has TERMP, TERMR and KCHELOG.
#pragma once

template <class M>
void EflashSetDims(M& m) {
  Bind(m, *m.W, (*m.CHEM).NSRXN, *m.ComponentList());
  Bind(m, *m.HS, (*m.CHEM).NSRXN);
  Bind(m, *m.SS, (*m.CHEM).NSRXN);
  Bind(m, *m.RHOS, (*m.CHEM).NSRXN);
  Bind(m, *m.RHOMS, (*m.CHEM).NSRXN);
  Bind(m, *m.MWS, (*m.CHEM).NSRXN);
  Bind(m, *m.SF, (*m.CHEM).NSRXN);
  Bind(m, *m.SFACTOR, (*m.CHEM).NSRXN);
  Bind(m, *m.SFACTORLOG, (*m.CHEM).NSRXN);
  Bind(m, *m.EQRESID, (*m.CHEM).NRXN);
  if constexpr (M::kBound) {
    Bind(m, *m.TERMP, (*m.CHEM).NRXN, *m.ComponentList());
    Bind(m, *m.TERMR, (*m.CHEM).NRXN, *m.ComponentList());
    Bind(m, *m.KCHELOG, (*m.CHEM).NRXN);
  }
  Bind(m, *m.EXT, (*m.CHEM).NRXN);
  Bind(m, *m.XSALT, (*m.CHEM).NSRXN);
  Bind(m, *m.XIONPROD, (*m.CHEM).NSRXN);
}
