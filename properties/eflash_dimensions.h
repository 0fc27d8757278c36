// The electrolyte flashes' arrays over the sets of the chemistry CHEM names
// at that moment, written once over the form M and dereferenced anew for
// each; the component-list arrays carry their sets on their rows. The bound
// form (kBound) has TERMP, TERMR and KCHELOG.
#pragma once

template <class M>
void EflashSetDims(M& m) {
  (*m.W).SetDim((*m.CHEM).NSRXN, *m.ComponentList());
  (*m.HS).SetDim((*m.CHEM).NSRXN);
  (*m.SS).SetDim((*m.CHEM).NSRXN);
  (*m.RHOS).SetDim((*m.CHEM).NSRXN);
  (*m.RHOMS).SetDim((*m.CHEM).NSRXN);
  (*m.MWS).SetDim((*m.CHEM).NSRXN);
  (*m.SF).SetDim((*m.CHEM).NSRXN);
  (*m.SFACTOR).SetDim((*m.CHEM).NSRXN);
  (*m.SFACTORLOG).SetDim((*m.CHEM).NSRXN);
  (*m.EQRESID).SetDim((*m.CHEM).NRXN);
  if constexpr (M::kBound) {
    (*m.TERMP).SetDim((*m.CHEM).NRXN, *m.ComponentList());
    (*m.TERMR).SetDim((*m.CHEM).NRXN, *m.ComponentList());
    (*m.KCHELOG).SetDim((*m.CHEM).NRXN);
  }
  (*m.EXT).SetDim((*m.CHEM).NRXN);
  (*m.XSALT).SetDim((*m.CHEM).NSRXN);
  (*m.XIONPROD).SetDim((*m.CHEM).NSRXN);
}
