// The dimensioning of the electrolyte flashes, written once over the form M:
// the component-list arrays over the list, fetched anew for each; the
// salt-phase and reaction arrays over the sets of the chemistry CHEM names
// at that moment, dereferenced anew for each. The bound form (kBound) leaves
// XS, Y and GEN to its parent and has ACTC, TERMP, TERMR and KCHELOG.
#pragma once

template <class M>
void EflashSetDims(M& m) {
  (*m.ZF).SetDim(*m.ComponentList());
  if constexpr (!M::kBound) (*m.XS).SetDim(*m.ComponentList());
  (*m.X).SetDim(*m.ComponentList());
  (*m.XT).SetDim(*m.ComponentList());
  (*m.XLOG).SetDim(*m.ComponentList());
  if constexpr (M::kBound)
    (*m.ACTC).SetDim(*m.ComponentList());
  else
    (*m.Y).SetDim(*m.ComponentList());
  (*m.ZT).SetDim(*m.ComponentList());
  (*m.W).SetDim((*m.CHEM).NSRXN, *m.ComponentList());
  (*m.HS).SetDim((*m.CHEM).NSRXN);
  (*m.SS).SetDim((*m.CHEM).NSRXN);
  (*m.RHOS).SetDim((*m.CHEM).NSRXN);
  (*m.RHOMS).SetDim((*m.CHEM).NSRXN);
  (*m.MWS).SetDim((*m.CHEM).NSRXN);
  (*m.SF).SetDim((*m.CHEM).NSRXN);
  (*m.SFACTOR).SetDim((*m.CHEM).NSRXN);
  (*m.SFACTORLOG).SetDim((*m.CHEM).NSRXN);
  if constexpr (!M::kBound) (*m.GEN).SetDim(*m.ComponentList());
  (*m.KVLE).SetDim(*m.ComponentList());
  (*m.EFF).SetDim(*m.ComponentList());
  (*m.YIN).SetDim(*m.ComponentList());
  (*m.RESID).SetDim(*m.ComponentList());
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
