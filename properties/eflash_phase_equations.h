// Statements 1 to 34 of the electrolyte flashes (properties/eflash_equations.h):
// the balances, the true flow and its composition, the vapour-only
// properties, and the liquid+salt, liquid and vapour properties.
#pragma once
#include "properties/eflash_sites.h"

// Statements 1 to 4.
template <class M, class Walk>
void EflashBalances(M& m, Walk& w) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  if (SwitchIs(w, m.MATERIALBALANCE, "Yes")) {
    w.Eq(1, "Material_Bal", m.FF + (Sum(w.Val(list), m.GEN) - m.TF));
    w.ForS(w.Val(list), [&](KZ_StringSetIter& i) {
      const char* c = w.Val(i);
      w.Eq(1, "Component_Bal", m.FF * m.ZF(c) + (Ref(m.GEN)(c) - m.TF * m.ZT(c)));
    });
  }
  if (SwitchIs(w, m.ENERGYBALANCE, "Yes")) w.Eq(2, "Energy_Bal", m.FF * m.HF - m.TF * m.HT);
  IsOne(w, 3, "True_Fix", m.TF);
}

// Σ[k ∈ NSRXN] SF(k): the salt phases' fractions.
template <class M, class Walk>
auto SaltFractions(M& m, Walk& w) {
  return Sum(w.Val(m.NSRXN), m.SF);
}

// Σ[k ∈ NSRXN] SF(k)·Q(k): the salt phases' share of a molar property Q,
// their enthalpies HS or their entropies SS.
template <class M, class Walk, class Property>
auto SaltShare(M& m, Walk& w, Property& property) {
  return expr::Sum(w.Val(m.NSRXN), [&m, &property](int k) { return m.SF(k) * property(k); });
}

// Statements 5 to 14: the true flow over the vapour, the liquid and the salt
// phases, a salt component's amount gaining its salt phase's fraction.
template <class M, class Walk>
void EflashTrueComposition(M& m, Walk& w) {
  using namespace eflash_detail;
  const bool vapour = SwitchIs(w, m.VALIDPHASES, "Vapor-Liquid");
  if (!vapour && !SwitchIs(w, m.VALIDPHASES, "Liquid-Only")) return;
  // total - ((vapour + liquid) + salt), without the vapour's term in a
  // liquid-only flash, and without the salt's where none is given.
  auto split = [&](const char* name, auto&& total, auto&& vapourTerm, auto&& liquidTerm, auto&&... salt) {
    if (vapour)
      w.Eq(4, name, total - ((vapourTerm + liquidTerm) + ... + salt));
    else
      w.Eq(4, name, total - (liquidTerm + ... + salt));
  };
  split("True_mole", m.TF, m.VF, m.LF, SaltFractions(m, w));
  split("True_enth", m.TF * m.HT, m.VF * m.HV, m.LF * m.HL, SaltShare(m, w, m.HS));
  if (SwitchIs(w, m.ENTROPYCALCULATION, "Yes"))
    split("True_entr", m.TF * m.ST, m.VF * m.SV, m.LF * m.SL, SaltShare(m, w, m.SS));
  w.ForS(w.Val(*m.ComponentList()), [&](KZ_StringSetIter& i) {
    const char* c = w.Val(i);
    KZ_CHEMISTRY& chemistry = *m.CHEM;
    if (IsSalt(w, chemistry, c))
      split("True_comp_salt", m.TF * m.ZT(c), m.VF * Ref(m.Y)(c), m.LF * m.X(c), m.SF(SaltReactionOf(w, chemistry, c)));
    else
      split("True_comp", m.TF * m.ZT(c), m.VF * Ref(m.Y)(c), m.LF * m.X(c));
  });
}

// The vapour's enthalpy, entropy (when `entropy`), density and molar weight
// from T, P and Y: statements 15 to 18 of a vapour-only flash, the last it
// states, and 31 to 34 of a vapour-liquid one, whose molar weight is named
// otherwise.
template <class M, class Walk>
void EflashVapourProperties(M& m, Walk& w, const CallColumn<EflashCall>& ids, const EflashVapourCalls& calls,
                            bool entropy, const char* molarWeight) {
  KZ_COMPONENTLISTNAME* list = m.ComponentList();
  w.Call(Decl<KZProc_PENTH_MOL_VAP>, 5, "Rig_enth_mol_vap", ids(calls.enthalpy), 0, list, m.T, m.P, Over(m.Y, *list),
         m.HV);
  if (entropy)
    w.Call(Decl<KZProc_PENTR_MOL_VAP>, 5, "Rig_entr_mol_vap", ids(calls.entropy), 0, list, m.T, m.P, Over(m.Y, *list),
           m.SV);
  w.Call(Decl<KZProc_PDENS_MOL_VAP>, 5, "Rig_dens_mol_vap", ids(calls.density), 0, list, m.T, m.P, Over(m.Y, *list),
         m.RHOV);
  w.Call(Decl<KZProc_PMOLWEIGHT>, 5, molarWeight, ids(calls.molarWeight), 0, list, Over(m.Y, *list), m.MWV);
}

// Statements 19 to 34: the liquid+salt phase, the liquid's properties and,
// with a vapour, the vapour's.
template <class M, class Walk>
void EflashLiquidSaltProperties(M& m, Walk& w, const EflashSites& sites) {
  using expr::Sum;
  KZ_COMPONENTLISTNAME* list = m.ComponentList();
  const bool entropy = SwitchIs(w, m.ENTROPYCALCULATION, "Yes");
  w.Eq(5, "Mole_liq_salt", m.LSF - (m.LF + SaltFractions(m, w)));
  w.Eq(5, "Rig_enth_mol_liq_salt", m.LSF * m.HLS - (m.LF * m.HL + SaltShare(m, w, m.HS)));
  if (entropy)
    w.Eq(5, "Rig_entr_mol_liq_salt", m.LSF * m.SLS - (m.LF * m.SL + SaltShare(m, w, m.SS)));
  w.Eq(5, "Rig_dens_mol_liq_salt",
       m.LSF / m.RHOLS - (m.LF / m.RHOL + Sum(w.Val(m.NSRXN), [&](int k) { return m.SF(k) / m.RHOS(k); })));
  MassDensityRelation(w, 5, "Rig_dens_mas_liq_salt", m.RHOMLS, m.MWLS, m.RHOLS, 0.05_r);
  w.Call(Decl<KZProc_PMOLWEIGHT>, 5, "Rig_MW_liq_salt", sites.calls(EflashCall::kLiquidSaltMolarWeight), 0, list,
         Over(m.XS, *list), m.MWLS);
  w.ForS(w.Val(*list), [&](KZ_StringSetIter& i) {
    const char* c = w.Val(i);
    w.Eq(5, "Liq_salt_comp",
         -((*m.CHEM).ESCALE *
           ((m.LSF * Ref(m.XS)(c) - m.LF * m.X(c)) - Sum(w.Val(m.NSRXN), [&](int k) { return m.SF(k) * m.W(k, c); }))));
  });
  w.Call(Decl<KZProc_PENTH_MOL_LIQ>, 5, "Rig_enth_mol_liq", sites.calls(EflashCall::kLiquidEnthalpy), 0, list, m.T, m.P,
         Over(m.X, *list), m.HL);
  if (entropy)
    w.Call(Decl<KZProc_PENTR_MOL_LIQ>, 5, "Rig_entr_mol_liq", sites.calls(EflashCall::kLiquidEntropy), 0, list, m.T,
           m.P, Over(m.X, *list), m.SL);
  w.Call(Decl<KZProc_PDENS_MOL_LIQ>, 5, "Rig_dens_mol_liq", sites.calls(EflashCall::kLiquidDensity), 0, list, m.T, m.P,
         Over(m.X, *list), m.RHOL);
  MassDensityRelation(w, 5, "Rig_dens_mas_liq", m.RHOML, m.MWL, m.RHOL, 0.05_r);
  w.Call(Decl<KZProc_PMOLWEIGHT>, 5, "Rig_MW_liq", sites.calls(EflashCall::kLiquidMolarWeight), 0, list,
         Over(m.X, *list), m.MWL);
  if (SwitchIs(w, m.VALIDPHASES, "Vapor-Liquid"))
    EflashVapourProperties(m, w, sites.calls, kVapourCalls, entropy, "Rig_MW_vap");
}
