// The walk of PROPS_FLASH2W and its entropy form (kEntropy) over the
// statements of properties/free_water_flash_statements.h: one order and one set of
// switch tests for both, each form's column of the family's table giving the
// numbers of its unnamed statements and its call identifiers. The entropy
// form inserts the entropy balance and its entropy calls, and so states
// every later statement one block on.
#pragma once
#include "properties/free_water_flash_statements.h"

// ---- entropy

template <class M, class Walk, class Label>
void VapourEntropy(M& m, Walk& w, int block, Label label, int id) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PENTR_MOL_VAP>, block, label, id, 0, &list, m.T, m.P, Over(m.Y, list), m.SV);
}
template <class M, class Walk, class Label>
void Liquid1Entropy(M& m, Walk& w, int block, Label label, int id) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PENTR_MOL_LIQ>, block, label, id, 0, &list, m.T, m.P, Over(m.X1, list), m.SL1);
}
// No composition goes in: liquid 2 holds only the water component, so T and P settle its entropy.
template <class M, class Walk, class Label>
void Liquid2Entropy(M& m, Walk& w, int block, Label label, int id) {
  w.Call(Decl<KZProc_PENTR_MOL_WAT>, block, label, id, 0, m.ComponentList(), m.T, m.P, m.SL2);
}
// Takes a whole CallSite because the statement is unnamed: its number stands where the other
// entropy calls pass a name.
template <class M, class Walk>
void PolymerLiquid1Entropy(M& m, Walk& w, int block, const CallSite& call) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PENTR_MOL_LIQP>, block, call.number, call.id, 0, &list, m.T, m.P, Over(m.X1, list), m.ZMOMC,
         Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, m.SL1);
}

// The phase entropies from local parameter sets of their own, one per phase.
template <class M, class Walk>
void FreeWaterLocalEntropy(M& m, Walk& w, int block, const FreeWaterCalls& ids) {
  using K = FreeWaterCall;
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  // The three fits come first, each at its own phase's conditions, then three evaluators that each
  // read the set fitted for the same phase. Pairing an evaluator with another phase's set would
  // give a wrong entropy without any type error, as the three sets are declared alike. The liquid
  // evaluators take T but no P, although their fits take both.
  w.Call(Decl<KZProc_PLIQ_ENTR_PAR>, block, "Loc_entr_liq1_par", ids(K::kLocEntropyLiq1Parameters), 1, &list, m.T, m.P,
         Over(m.X1, list), m.DSID_ENTR_LIQ1);
  w.Call(Decl<KZProc_PWAT_ENTR_PAR>, block, "Loc_entr_liq2_par", ids(K::kLocEntropyLiq2Parameters), 1, &list, m.T, m.P,
         m.DSID_ENTR_WAT);
  w.Call(Decl<KZProc_PVAP_ENTR_PAR>, block, "Loc_entr_vap_par", ids(K::kLocEntropyVapParameters), 1, &list, m.T, m.P,
         Over(m.Y, list), m.DSID_ENTR_VAP);
  w.Call(Decl<KZProc_PENTR_MOL_VAPL>, block, "Loc_entr_mol_vap", ids(K::kLocEntrMolVap), 0, &list, m.T, m.P,
         Over(m.Y, list), m.DSID_ENTR_VAP, m.SV);
  w.Call(Decl<KZProc_PENTR_MOL_LIQL>, block, "Loc_entr_mol_liq1", ids(K::kLocEntrMolLiq1), 0, &list, m.T,
         Over(m.X1, list), m.DSID_ENTR_LIQ1, m.SL1);
  w.Call(Decl<KZProc_PENTR_MOL_WATL>, block, "Loc_entr_mol_liq2", ids(K::kLocEntrMolLiq2), 0, &list, m.T,
         m.DSID_ENTR_WAT, m.SL2);
}

// ---- the groups

template <class M, class Walk>
void FreeWaterRigorousGroup(M& m, Walk& w, int b, const FreeWaterCalls& ids) {
  using K = FreeWaterCall;
  VapourMolarDensity(m, w, b, "Rig_dens_mol_vap", ids(K::kRigDensMolVap));
  Liquid1DensityRelation(m, w, b, "Rig_mole_dens_liq1");
  Liquid2DensityRelation(m, w, b, "Rig_mole_dens_liq2");
  Liquid1MolarWeight(m, w, b, "Rig_MW_liq1", ids(K::kRigMolWeightLiq1));
  VapourMolarWeight(m, w, b, "Rig_MW_vap", ids(K::kRigMolWeightVap));
  VapourEnthalpy(m, w, b, "Rig_enth_mol_vap", ids(K::kRigEnthMolVap));
  Liquid2MolarDensity(m, w, b, "Rig_dens_mol_liq2", ids(K::kRigDensMolLiq2));
  Liquid2Enthalpy(m, w, b, "Rig_enth_mol_liq2", ids(K::kRigEnthMolLiq2));
  // This has to be a compile-time test: the plain form has no SV, SL1 or SL2, so an ordinary if
  // would not compile for it.
  if constexpr (M::kEntropy) {
    VapourEntropy(m, w, b, "Rig_entr_mol_vap", ids(K::kRigEntrMolVap));
    Liquid2Entropy(m, w, b, "Rig_entr_mol_liq2", ids(K::kRigEntrMolLiq2));
  }
  // What precedes this test does not depend on the polymer attributes. Below it, the liquid 1
  // properties, the K-values and the equilibria come from one branch or the other.
  if (!PolymerForms(w, m)) {
    Liquid1MolarDensity(m, w, b, "Rig_dens_mol_liq1", ids(K::kRigDensMolLiq1));
    Liquid1Enthalpy(m, w, b, "Rig_enth_mol_liq1", ids(K::kRigEnthMolLiq1));
    Liquid1KValues(m, w, b, "Rig_kvalues1", ids(K::kRigKValues1));
    WaterKValues(m, w, b, "Rig_kvalues2", ids(K::kRigKValues2));
    if constexpr (M::kEntropy) Liquid1Entropy(m, w, b, "Rig_entr_mol_liq1", ids(K::kRigEntrMolLiq1));
    if (VaporizationEfficiency(w, m)) {
      Liquid1Equilibrium(m, w, b, ids(K::kRigEquilibrium1a));
      WaterEquilibrium(m, w, b, "Rig_Equilibrium2a");
    } else {
      Liquid1MurphreeEquilibrium(m, w, b, ids(K::kRigEquilibrium1b));
      WaterMurphreeEquilibrium(m, w, b, "Rig_Equilibrium2b");
    }
  } else {
    // The numbers run through both branches of every switch. In the plain form the named
    // statements above end at 31, so these four are 32 to 35. The entropy form has stated four
    // more by here (the entropy balance and the vapour, liquid 2 and liquid 1 entropies), which
    // makes them 36 to 39.
    PolymerLiquid1MolarDensity(m, w, b, ids.Site(K::kPolymerDensity));
    PolymerLiquid1Enthalpy(m, w, b, ids.Site(K::kPolymerEnthalpy));
    PolymerLiquid1KValues(m, w, b, ids.Site(K::kPolymerKValues));
    PolymerWaterKValues(m, w, b, ids.Site(K::kPolymerWaterKValues));
    if constexpr (M::kEntropy) PolymerLiquid1Entropy(m, w, b, ids.Site(K::kPolymerEntropy));
    PolymerEquilibria(m, w, b, ids);
  }
}

// The flash of the procedure basis, its polymer form when POLYMERPROP is not
// "No"; every basis but "ProcedurePH" states the enthalpy balance first, and
// a basis outside the list has no flash.
template <class M, class Walk>
void FreeWaterFlashDispatch(M& m, Walk& w, int b, const FreeWaterCalls& ids) {
  using K = FreeWaterCall;
  const bool polymer = PolymerForms(w, m);
  if (SwitchIs(w, m.FLASHBASIS, "ProcedurePH")) {
    // No enthalpy balance here: H is an input of this flash, so the balance would state the same
    // condition twice. The other three bases do not pass H, and the balance is what ties it to the
    // phase enthalpies.
    if (!polymer)
      FlashPH(m, w, b, "Proc_flashPH", ids(K::kFlashPH));
    else
      PolymerFlashPH(m, w, b, ids(K::kFlashPHPolymer));
  } else if (SwitchIs(w, m.FLASHBASIS, "ProcedurePV")) {
    EnthalpyBalance(m, w, b);
    if (!polymer)
      FlashPV(m, w, b, ids(K::kFlashPV));
    else
      PolymerFlashPV(m, w, b, ids(K::kFlashPVPolymer));
  } else if (SwitchIs(w, m.FLASHBASIS, "ProcedureTV")) {
    EnthalpyBalance(m, w, b);
    if (!polymer)
      FlashTV(m, w, b, ids(K::kFlashTV));
    else
      PolymerFlashTV(m, w, b, ids(K::kFlashTVPolymer));
  } else if (SwitchIs(w, m.FLASHBASIS, "Procedure")) {
    EnthalpyBalance(m, w, b);
    if (!polymer)
      FlashTP(m, w, b, "Proc_flash", ids(K::kFlash));
    else
      PolymerFlashTP(m, w, b, ids(K::kFlashPolymer));
  }
}

// States only what the flash routines do not return. They already give the compositions and HV,
// HL1 and HL2, so there are no equilibria and no enthalpy calls here, while densities, molar
// weights, K-values and entropies are still needed.
template <class M, class Walk>
void FreeWaterAfterFlashGroup(M& m, Walk& w, int b, const FreeWaterCalls& ids) {
  using K = FreeWaterCall;
  VapourMolarDensity(m, w, b, "Proc_dens_mol_vap", ids(K::kProcDensMolVap));
  Liquid2MolarDensity(m, w, b, "Proc_dens_mol_liq2", ids(K::kProcDensMolLiq2));
  Liquid1DensityRelation(m, w, b, "Proc_mole_dens_liq1");
  Liquid2DensityRelation(m, w, b, "Proc_mole_dens_liq2");
  Liquid1MolarWeight(m, w, b, "Proc_MW_liq1", ids(K::kProcMolWeightLiq1));
  VapourMolarWeight(m, w, b, "Proc_MW_vap", ids(K::kProcMolWeightVap));
  if constexpr (M::kEntropy) {
    VapourEntropy(m, w, b, "Proc_entr_mol_vap", ids(K::kProcEntrMolVap));
    Liquid2Entropy(m, w, b, "Proc_entr_mol_liq2", ids(K::kProcEntrMolLiq2));
  }
  if (!PolymerForms(w, m)) {
    Liquid1MolarDensity(m, w, b, "Proc_dens_mol_liq1", ids(K::kProcDensMolLiq1));
    Liquid1KValues(m, w, b, "Proc_kvalues1", ids(K::kProcKValues1));
    WaterKValues(m, w, b, "Proc_kvalues2", ids(K::kProcKValues2));
    if constexpr (M::kEntropy) Liquid1Entropy(m, w, b, "Proc_entr_mol_liq1", ids(K::kProcEntrMolLiq1));
  } else {
    PolymerLiquid1MolarDensity(m, w, b, ids.Site(K::kProcPolymerDensity));
    PolymerLiquid1KValues(m, w, b, ids.Site(K::kProcPolymerKValues));
    PolymerWaterKValues(m, w, b, ids.Site(K::kProcPolymerWaterKValues));
    if constexpr (M::kEntropy) PolymerLiquid1Entropy(m, w, b, ids.Site(K::kProcPolymerEntropy));
  }
}

// ---- the whole list

// "MWW = MWL2" is statement and block 3, 4 after the entropy balance; every
// later statement stands in the block after it.
template <class M, class Walk>
void FreeWaterFlashEquations(M& m, Walk& w) {
  const FreeWaterCalls& ids = kFreeWaterCalls.Column(M::kForm);
  using K = FreeWaterCall;
  // Block of everything after the water molar weight. Plain: balances 1 and 2, molar weight 3,
  // rest 4. Entropy: the entropy balance takes 3, the molar weight 4, rest 5.
  constexpr int rest = M::kEntropy ? 5 : 4;
  const bool open = OpenEquationBasis(w, m);
  // Tested before block 1, so a refused flash states none of the equations below. Only the open
  // bases are tested, since they write the water equilibrium and the zero fractions of liquid 2
  // themselves.
  if (open && LacksWater(w, m)) return RefuseWithoutWater(w, m);
  PhaseFractionsAndRequiredVF(m, w);
  if constexpr (M::kEntropy) PhaseMix(w, 3, "Entr_constraint", m.S, m.VF * m.SV, m.LF1 * m.SL1, m.LF2 * m.SL2);
  WaterMolarWeight(m, w, rest - 1, rest - 1);
  if (open) {
    OpenEquationBalances(m, w, rest, ids);
    if (RigorousMode(w, m)) {
      FreeWaterRigorousGroup(m, w, rest, ids);
    } else {
      // POLYMERPROP is not read on the local path; only the rigorous group and the procedure path
      // branch on it.
      FreeWaterLocalGroup(m, w, rest, ids);
      if constexpr (M::kEntropy) FreeWaterLocalEntropy(m, w, rest, ids);
    }
  } else {
    // The flash routines return phase fractions but no phase factors, and the VFR equation of
    // block 2 uses all three factors, so they are stated here too.
    PhaseFactorCalls(m, w, rest, ids(K::kProcEquilibrium5), ids(K::kProcEquilibrium6), ids(K::kProcEquilibrium7));
    FreeWaterFlashDispatch(m, w, rest, ids);
    FreeWaterAfterFlashGroup(m, w, rest, ids);
  }
}
