// Statements 1 to 34 of the electrolyte flashes (properties/eflash_equations.h):
// the balances, the true flow and its composition, the vapour-only
// properties, and the liquid+salt, liquid and vapour properties.
#pragma once
#include "properties/eflash_terms.h"

// Statements 1 to 4.
template <class M, class Walk>
void EflashBalances(M& m, Walk& w) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  if (SwitchIs(w, m.MATERIALBALANCE, "Yes")) {
    w.Eq(1, "Material_Bal", [&] {
      w.Op(opPlus);
      w.Var(m.FF);
      w.Op(opMinus);
      w.AggS(opSigma, w.Val(list), [&](KZ_StringSetIter& c) { w.Var(Ref(m.GEN)(w.Val(c))); });
      w.Var(m.TF);
    });
    w.ForS(w.Val(list), [&](KZ_StringSetIter& i) {
      const char* c = w.Val(i);
      w.Eq(1, "Component_Bal", [&] {
        w.Op(opPlus);
        w.Op(opTimes);
        w.Var(m.FF);
        w.Var(m.ZF(c));
        w.Op(opMinus);
        w.Var(Ref(m.GEN)(c));
        w.Op(opTimes);
        w.Var(m.TF);
        w.Var(m.ZT(c));
      });
    });
  }
  if (SwitchIs(w, m.ENERGYBALANCE, "Yes")) {
    w.Eq(2, "Energy_Bal", [&] {
      w.Op(opMinus);
      w.Op(opTimes);
      w.Var(m.FF);
      w.Var(m.HF);
      w.Op(opTimes);
      w.Var(m.TF);
      w.Var(m.HT);
    });
  }
  IsOne(w, 3, "True_Fix", m.TF);
}

// Statements 5 to 14: the true flow over the vapour, the liquid and the salt
// phases, a salt component's amount gaining its salt phase's fraction.
template <class M, class Walk>
void EflashTrueComposition(M& m, Walk& w) {
  using namespace eflash_detail;
  const bool vapour = SwitchIs(w, m.VALIDPHASES, "Vapor-Liquid");
  if (!vapour && !SwitchIs(w, m.VALIDPHASES, "Liquid-Only")) return;
  // total - ((vapour + liquid) + salts), without the vapour's term in a
  // liquid-only flash.
  auto split = [&](const char* name, auto total, auto vapourTerm, auto liquidTerm, auto... salts) {
    w.Eq(4, name, [&] {
      if (vapour)
        LessTheSum(w, total, vapourTerm, liquidTerm, salts...);
      else
        LessTheSum(w, total, liquidTerm, salts...);
    });
  };
  split("True_mole", Leaf(w, m.TF), Leaf(w, Ref(m.VF)), Leaf(w, m.LF), SaltFractions(m, w));
  split("True_enth", Binary(w, opTimes, m.TF, m.HT), Binary(w, opTimes, Ref(m.VF), Ref(m.HV)),
        Binary(w, opTimes, m.LF, m.HL), SaltShares(m, w, opTimes, m.HS));
  if (SwitchIs(w, m.ENTROPYCALCULATION, "Yes"))
    split("True_entr", Binary(w, opTimes, m.TF, m.ST), Binary(w, opTimes, Ref(m.VF), m.SV),
          Binary(w, opTimes, m.LF, m.SL), SaltShares(m, w, opTimes, m.SS));
  w.ForS(w.Val(*m.ComponentList()), [&](KZ_StringSetIter& i) {
    const char* c = w.Val(i);
    KZ_CHEMISTRY& chemistry = *m.CHEM;
    auto total = Binary(w, opTimes, m.TF, m.ZT(c));
    auto vapourTerm = Binary(w, opTimes, Ref(m.VF), Ref(m.Y)(c));
    auto liquidTerm = Binary(w, opTimes, m.LF, m.X(c));
    if (IsSalt(w, chemistry, c))
      split("True_comp_salt", total, vapourTerm, liquidTerm, Leaf(w, m.SF(SaltReactionOf(w, chemistry, c))));
    else
      split("True_comp", total, vapourTerm, liquidTerm);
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
  w.Call(Decl<KZProc_PENTH_MOL_VAP>, 5, "Rig_enth_mol_vap", ids(calls.enthalpy), 0, list, Ref(m.T), Ref(m.P),
         Over(Ref(m.Y), *list), Ref(m.HV));
  if (entropy)
    w.Call(Decl<KZProc_PENTR_MOL_VAP>, 5, "Rig_entr_mol_vap", ids(calls.entropy), 0, list, Ref(m.T), Ref(m.P),
           Over(Ref(m.Y), *list), m.SV);
  w.Call(Decl<KZProc_PDENS_MOL_VAP>, 5, "Rig_dens_mol_vap", ids(calls.density), 0, list, Ref(m.T), Ref(m.P),
         Over(Ref(m.Y), *list), Ref(m.RHOV));
  w.Call(Decl<KZProc_PMOLWEIGHT>, 5, molarWeight, ids(calls.molarWeight), 0, list, Over(Ref(m.Y), *list), Ref(m.MWV));
}

// Statements 19 to 34: the liquid+salt phase, the liquid's properties and,
// with a vapour, the vapour's.
template <class M, class Walk>
void EflashLiquidSaltProperties(M& m, Walk& w, const EflashSites& sites) {
  using namespace eflash_detail;
  KZ_COMPONENTLISTNAME* list = m.ComponentList();
  const bool entropy = SwitchIs(w, m.ENTROPYCALCULATION, "Yes");
  w.Eq(5, "Mole_liq_salt", [&] { LessTheSum(w, Leaf(w, Ref(m.LSF)), Leaf(w, m.LF), SaltFractions(m, w)); });
  w.Eq(5, "Rig_enth_mol_liq_salt", [&] {
    LessTheSum(w, Binary(w, opTimes, Ref(m.LSF), Ref(m.HLS)), Binary(w, opTimes, m.LF, m.HL),
               SaltShares(m, w, opTimes, m.HS));
  });
  if (entropy)
    w.Eq(5, "Rig_entr_mol_liq_salt", [&] {
      LessTheSum(w, Binary(w, opTimes, Ref(m.LSF), m.SLS), Binary(w, opTimes, m.LF, m.SL),
                 SaltShares(m, w, opTimes, m.SS));
    });
  w.Eq(5, "Rig_dens_mol_liq_salt", [&] {
    LessTheSum(w, Binary(w, opDivide, Ref(m.LSF), m.RHOLS), Binary(w, opDivide, m.LF, m.RHOL),
               SaltShares(m, w, opDivide, m.RHOS));
  });
  MassDensityRelation(w, 5, "Rig_dens_mas_liq_salt", m.RHOMLS, m.MWLS, m.RHOLS, 0.05);
  w.Call(Decl<KZProc_PMOLWEIGHT>, 5, "Rig_MW_liq_salt", sites.calls(EflashCall::kLiquidSaltMolarWeight), 0, list,
         Over(Ref(m.XS), *list), m.MWLS);
  w.ForS(w.Val(*list), [&](KZ_StringSetIter& i) {
    const char* c = w.Val(i);
    w.Eq(5, "Liq_salt_comp", [&] {
      w.Op(opNegate);
      w.Op(opTimes);
      w.Var((*m.CHEM).ESCALE);
      w.Op(opMinus);
      w.Op(opMinus);
      Binary(w, opTimes, Ref(m.LSF), Ref(m.XS)(c))();
      Binary(w, opTimes, m.LF, m.X(c))();
      w.AggI(opSigma, w.Val(m.NSRXN),
             [&](KZ_IntegerSetIter& k) { Binary(w, opTimes, m.SF(w.Val(k)), m.W(w.Val(k), c))(); });
    });
  });
  w.Call(Decl<KZProc_PENTH_MOL_LIQ>, 5, "Rig_enth_mol_liq", sites.calls(EflashCall::kLiquidEnthalpy), 0, list, Ref(m.T),
         Ref(m.P), Over(m.X, *list), m.HL);
  if (entropy)
    w.Call(Decl<KZProc_PENTR_MOL_LIQ>, 5, "Rig_entr_mol_liq", sites.calls(EflashCall::kLiquidEntropy), 0, list,
           Ref(m.T), Ref(m.P), Over(m.X, *list), m.SL);
  w.Call(Decl<KZProc_PDENS_MOL_LIQ>, 5, "Rig_dens_mol_liq", sites.calls(EflashCall::kLiquidDensity), 0, list, Ref(m.T),
         Ref(m.P), Over(m.X, *list), m.RHOL);
  MassDensityRelation(w, 5, "Rig_dens_mas_liq", m.RHOML, m.MWL, m.RHOL, 0.05);
  w.Call(Decl<KZProc_PMOLWEIGHT>, 5, "Rig_MW_liq", sites.calls(EflashCall::kLiquidMolarWeight), 0, list,
         Over(m.X, *list), m.MWL);
  if (SwitchIs(w, m.VALIDPHASES, "Vapor-Liquid"))
    EflashVapourProperties(m, w, sites.calls, kVapourCalls, entropy, "Rig_MW_vap");
}
