// The statements of the free-water flashes, written once over the form M:
// PROPS_FLASH2W, its entropy form (kEntropy: S, SV, SL1, SL2) and its
// external-bound form (kBound: EFFTYPE, T, P, the phase compositions,
// fractions and enthalpies, RHOV and MWV linked; no polymer part). Each
// statement takes its block and, where the forms differ, its label (a name,
// or the number of an unnamed statement) and call identifier; the forms'
// walks (properties/free_water_flash_equations.h, the external-bound form's own)
// put them in order.
#pragma once
#include "properties/free_water.h"

// ---- arrays

// ---- assignments

// Ordinals 1 to 10.
template <class M>
void FreeWaterFlashGlobalDefaults(M& m, Assigner& a) {
  DefaultFlashSwitchGlobals(m, a, 1);
  a.Set(4, *m.GLOBALPROPMODE, "Rigorous");
  a.Set(5, *m.MWW, 18.01528);
  DefaultLimitGlobals(m, a, 6);
  a.Set(10, *m.WATERID, "Water");
}

// Ordinals 11 to 35; the bound form leaves out EFFTYPE (its holder's), the
// even compositions and the polymer tail, and numbers on (11 to 28).
template <class M>
void FreeWaterFlashStatements(M& m, Assigner& a) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  int k = 11;
  CopySwitch(a, k++, m.PROPMODE, m.GLOBALPROPMODE);
  if constexpr (!M::kBound) a.Set(k++, m.EFFTYPE, "Vaporization");
  CopySwitch(a, k++, m.FLASHBASIS, m.GLOBALFLASHBASIS);
  a.Set(k++, m.RIGOR, "DECANT");
  CopySwitch(a, k++, m.PROPDAMPING, m.GLOBALPROPDAMPING);
  CopySwitch(a, k++, m.FLASHSMOOTHTOL, m.GLOBALFLASHSMOOTHTOL);
  BoundStateByLimits(m, a, k);
  k += 4;
  if constexpr (!M::kBound) {
    EvenComposition(a, k++, m.X1, list);
    EvenComposition(a, k++, m.X2, list);
    EvenComposition(a, k++, m.Y, list);
    EvenComposition(a, k++, m.Z, list);
  }
  a.Set(k++, m.VFR.LOWER(), -1);
  a.Set(k++, m.VFR.UPPER(), 1001);
  a.Set(k++, m.MWL2, a.Val(*m.MWW));
  FixEach(a, k, m.EFF1, list, 1.0);
  k += 2;
  a.Spec(k++, m.EFF2, 4);
  a.Set(k++, m.EFF2, 1.0);
  FixEach(a, k, m.RESID, list, 0.0);
  k += 2;
  if constexpr (!M::kBound) {
    a.Set(k++, m.POLYMERPROP, "No");
    RigorousForPolymer(m, a, k);
  }
}

// ---- switches

template <class Reader, class M>
bool OpenEquationBasis(Reader& r, M& m) {
  return SwitchIs(r, m.FLASHBASIS, "Equation") || SwitchIs(r, m.FLASHBASIS, "SmoothEquation");
}

// ---- balances and phase factors

template <class M, class Walk>
void PhaseFractionsAndRequiredVF(M& m, Walk& w) {
  FractionsSumToOne(w, 1, "Phase_fractions", Ref(m.VF), Ref(m.LF1), Ref(m.LF2));
  RequiredVaporFraction(w, 2, m.VFR, Ref(m.VF), m.VFACTOR, 1000 * (m.L1FACTOR * m.L2FACTOR));
}

template <class M, class Walk>
void EnthalpyBalance(M& m, Walk& w, int block) {
  PhaseMix(w, block, "Enth_constraint", m.H, Ref(m.VF) * Ref(m.HV), Ref(m.LF1) * Ref(m.HL1), Ref(m.LF2) * Ref(m.HL2));
}

// "Equilibrium5" to "Equilibrium7" on the phase-factor routine.
struct PhaseFactorIds {
  int liquid1, liquid2, vapour;
};

template <class M, class Walk>
void PhaseFactorCalls(M& m, Walk& w, int block, const PhaseFactorIds& ids) {
  PhaseFactorCall(w, block, "Equilibrium5", ids.liquid1, Ref(m.LF1), m.L1FACTOR, m.ZFACTOR);
  PhaseFactorCall(w, block, "Equilibrium6", ids.liquid2, Ref(m.LF2), m.L2FACTOR, m.ZFACTOR);
  PhaseFactorCall(w, block, "Equilibrium7", ids.vapour, Ref(m.VF), m.VFACTOR, m.ZFACTOR);
  IsOne(w, block, "Equilibrium8", m.ZFACTOR);
}

// The open-equation bases: the enthalpy and component balances, the relaxed
// summations, the phase-factor conditions and the free-water constraints.
template <class M, class Walk>
void OpenEquationBalances(M& m, Walk& w, int block, const PhaseFactorIds& ids) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  EnthalpyBalance(m, w, block);
  w.ForS(w.Val(list), [&](KZ_StringSetIter& i) {
    const char* c = w.Val(i);
    PhaseMix(w, block, "Mole_fractions", m.Z(c), Ref(m.VF) * Ref(m.Y)(c), Ref(m.LF1) * Ref(m.X1)(c),
             Ref(m.LF2) * Ref(m.X2)(c));
  });
  SumBalance(w, block, "Equilibrium3", m.VFACTOR, Ref(m.Y), m.L1FACTOR, Ref(m.X1), list);
  SumBalance(w, block, "Equilibrium4", m.VFACTOR, Ref(m.Y), m.L2FACTOR, Ref(m.X2), list);
  if (SwitchIs(w, m.FLASHBASIS, "Equation")) {
    PhaseFactorCalls(m, w, block, ids);
  } else {
    SmoothedComplementarity(w, block, "Equilibrium5", m.L1FACTOR, Ref(m.LF1), m.FLASHSMOOTHTOL);
    SmoothedComplementarity(w, block, "Equilibrium6", m.L2FACTOR, Ref(m.LF2), m.FLASHSMOOTHTOL);
    SmoothedComplementarity(w, block, "Equilibrium7", m.VFACTOR, Ref(m.VF), m.FLASHSMOOTHTOL);
  }
  w.ForS(NonWaterComponents(w, m), [&](KZ_StringSetIter& i) {
    w.Eq(block, "FW_Constraint", [&] { w.Op(opUnaryPlus); w.Var(Ref(m.X2)(w.Val(i))); });
  });
}

// ---- properties: one routine call each (Label: a name, or the number of an
// unnamed statement)

template <class M, class Walk, class Label>
void VapourMolarDensity(M& m, Walk& w, int block, Label label, int id) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PDENS_MOL_VAP>, block, label, id, 0, &list, Ref(m.T), Ref(m.P), Over(Ref(m.Y), list),
         Ref(m.RHOV));
}
template <class M, class Walk, class Label>
void VapourMolarWeight(M& m, Walk& w, int block, Label label, int id) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PMOLWEIGHT>, block, label, id, 0, &list, Over(Ref(m.Y), list), Ref(m.MWV));
}
template <class M, class Walk, class Label>
void VapourEnthalpy(M& m, Walk& w, int block, Label label, int id) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PENTH_MOL_VAP>, block, label, id, 0, &list, Ref(m.T), Ref(m.P), Over(Ref(m.Y), list),
         Ref(m.HV));
}
template <class M, class Walk, class Label>
void Liquid1KValues(M& m, Walk& w, int block, Label label, int id) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PKVALUES>, block, label, id, 0, &list, Ref(m.T), Ref(m.P), Over(Ref(m.X1), list),
         Over(Ref(m.Y), list), Over(m.K1, list));
}
template <class M, class Walk, class Label>
void WaterKValues(M& m, Walk& w, int block, Label label, int id) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PKVALUES_WAT>, block, label, id, 0, &list, Ref(m.T), Ref(m.P), Over(Ref(m.X1), list),
         Over(Ref(m.Y), list), m.K1W, m.K2W);
}

// Their polymer forms, each unnamed, with the polymer attributes after X1.
template <class M, class Walk>
void PolymerLiquid1KValues(M& m, Walk& w, int block, const NumberedCall& call) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PKVALUESP_MOL>, block, call.number, call.callId, 0, &list, Ref(m.T), Ref(m.P),
         Over(Ref(m.X1), list), m.ZMOMC, Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, Over(Ref(m.Y), list), Over(m.K1, list));
}
template <class M, class Walk>
void PolymerWaterKValues(M& m, Walk& w, int block, const NumberedCall& call) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PKVALUESP_WAT>, block, call.number, call.callId, 0, &list, Ref(m.T), Ref(m.P),
         Over(Ref(m.X1), list), m.ZMOMC, Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, Over(Ref(m.Y), list), m.K1W, m.K2W);
}

// ---- the procedure flashes: the split and the phase enthalpies at once

template <class M, class Walk, class Label>
void FlashPH(M& m, Walk& w, int block, Label label, int id) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PFLASH3PH>, block, label, id, 0, &list, Ref(m.P), m.H, Over(m.Z, list), m.RIGOR, Ref(m.T),
         Ref(m.VF), Over(Ref(m.Y), list), Over(Ref(m.X1), list), Over(Ref(m.X2), list), Ref(m.LF2), Ref(m.HV),
         Ref(m.HL1), Ref(m.HL2));
}
template <class M, class Walk>
void FlashPV(M& m, Walk& w, int block, int id) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PFLASH3PV>, block, "Proc_flashPV", id, 0, &list, Ref(m.P), Ref(m.VF), Over(m.Z, list),
         m.RIGOR, Ref(m.T), Over(Ref(m.Y), list), Over(Ref(m.X1), list), Over(Ref(m.X2), list), Ref(m.LF2),
         Ref(m.HV), Ref(m.HL1), Ref(m.HL2));
}
template <class M, class Walk>
void FlashTV(M& m, Walk& w, int block, int id) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PFLASH3TV>, block, "Proc_flashTV", id, 0, &list, Ref(m.T), Ref(m.VF), Over(m.Z, list),
         m.RIGOR, Ref(m.P), Over(Ref(m.Y), list), Over(Ref(m.X1), list), Over(Ref(m.X2), list), Ref(m.LF2),
         Ref(m.HV), Ref(m.HL1), Ref(m.HL2));
}
template <class M, class Walk, class Label>
void FlashTP(M& m, Walk& w, int block, Label label, int id) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PFLASH3>, block, label, id, 0, &list, Ref(m.T), Ref(m.P), Over(m.Z, list), m.RIGOR,
         Over(Ref(m.Y), list), Over(Ref(m.X1), list), Over(Ref(m.X2), list), Ref(m.VF), Ref(m.LF2), Ref(m.HV),
         Ref(m.HL1), Ref(m.HL2));
}

// Their polymer forms take the polymer attributes instead of RIGOR.
template <class M, class Walk>
void PolymerFlashPH(M& m, Walk& w, int block, int id) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PFLASH3PHP>, block, "Proc_flashPHPol", id, 0, &list, Ref(m.P), m.H, Over(m.Z, list), m.ZMOMC,
         Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, Ref(m.T), Ref(m.VF), Over(Ref(m.Y), list), Over(Ref(m.X1), list),
         Over(Ref(m.X2), list), Ref(m.LF2), Ref(m.HV), Ref(m.HL1), Ref(m.HL2));
}
template <class M, class Walk>
void PolymerFlashPV(M& m, Walk& w, int block, int id) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PFLASH3PVP>, block, "Proc_flashPVPol", id, 0, &list, Ref(m.P), Ref(m.VF), Over(m.Z, list),
         m.ZMOMC, Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, Ref(m.T), Over(Ref(m.Y), list), Over(Ref(m.X1), list),
         Over(Ref(m.X2), list), Ref(m.LF2), Ref(m.HV), Ref(m.HL1), Ref(m.HL2));
}
template <class M, class Walk>
void PolymerFlashTV(M& m, Walk& w, int block, int id) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PFLASH3TVP>, block, "Proc_flashTVPol", id, 0, &list, Ref(m.T), Ref(m.VF), Over(m.Z, list),
         m.ZMOMC, Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, Ref(m.P), Over(Ref(m.Y), list), Over(Ref(m.X1), list),
         Over(Ref(m.X2), list), Ref(m.LF2), Ref(m.HV), Ref(m.HL1), Ref(m.HL2));
}
template <class M, class Walk>
void PolymerFlashTP(M& m, Walk& w, int block, int id) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PFLASH3P_MOL>, block, "Proc_flashPol", id, 0, &list, Ref(m.T), Ref(m.P), Over(m.Z, list),
         m.ZMOMC, Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, Over(Ref(m.Y), list), Over(Ref(m.X1), list),
         Over(Ref(m.X2), list), Ref(m.VF), Ref(m.LF2), Ref(m.HV), Ref(m.HL1), Ref(m.HL2));
}

// ---- equilibria

// Vapour and liquid 1, every component, by one routine with its residuals in
// RESID: the vaporization or the Murphree form.
template <class M, class Walk>
void Liquid1Equilibrium(M& m, Walk& w, int block, int id) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PYKX_WAT>, block, "Rig_Equilibrium1a", id, 0, &list, Over(Ref(m.Y), list),
         Over(Ref(m.X1), list), Over(m.EFF1, list), Ref(m.T), Ref(m.P), Over(m.RESID, list));
}
template <class M, class Walk>
void Liquid1MurphreeEquilibrium(M& m, Walk& w, int block, int id) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Call(Decl<KZProc_PYKX_MURPHREE_WAT>, block, "Rig_Equilibrium1b", id, 0, &list, Over(Ref(m.Y), list),
         Over(Ref(m.X1), list), Over(m.EFF1, list), Over(m.YIN, list), Ref(m.T), Ref(m.P), Over(m.RESID, list));
}

// The Murphree form of one component's equilibrium between the vapour and a
// liquid: Y = YIN + EFF * ((K * X) - YIN).
template <class Walk, class Label>
void MurphreeForm(Walk& w, int block, Label label, KZ_VarParam& y, KZ_VarParam& yin, KZ_VarParam& efficiency,
                  KZ_VarParam& k, KZ_VarParam& x) {
  w.Eq(block, label, [&] {
    w.Op(opMinus);
    w.Var(y);
    w.Op(opPlus);
    w.Var(yin);
    w.Op(opTimes);
    w.Var(efficiency);
    w.Op(opMinus);
    w.Op(opTimes);
    w.Var(k);
    w.Var(x);
    w.Var(yin);
  });
}

// Vapour and liquid 2, the water component alone, with EFF2 and K2W:
// (EFF2 * K2W) * X2(WATERID) = Y(WATERID), or the Murphree form.
template <class M, class Walk, class Label>
void WaterEquilibrium(M& m, Walk& w, int block, Label label) {
  w.ForS(WaterComponent(w, m), [&](KZ_StringSetIter& i) {
    const char* water = w.Val(i);
    VaporizationForm(w, block, label, Ref(m.Y)(water), m.EFF2, m.K2W, Ref(m.X2)(water), false);
  });
}
template <class M, class Walk, class Label>
void WaterMurphreeEquilibrium(M& m, Walk& w, int block, Label label) {
  w.ForS(WaterComponent(w, m), [&](KZ_StringSetIter& i) {
    const char* water = w.Val(i);
    MurphreeForm(w, block, label, Ref(m.Y)(water), m.YIN(water), m.EFF2, m.K2W, Ref(m.X2)(water));
  });
}

// With the polymer forms every component's equilibrium with liquid 1 is an
// equation of its own; the four unnamed statements' numbers, in order.
struct PolymerEquilibriumNumbers {
  int liquid1, water, liquid1Murphree, waterMurphree;
};

template <class M, class Walk>
void PolymerEquilibria(M& m, Walk& w, int block, const PolymerEquilibriumNumbers& numbers) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  if (VaporizationEfficiency(w, m)) {
    w.ForS(w.Val(list), [&](KZ_StringSetIter& i) {
      const char* c = w.Val(i);
      VaporizationForm(w, block, numbers.liquid1, Ref(m.Y)(c), m.EFF1(c), m.K1(c), Ref(m.X1)(c), true);
    });
    w.ForS(WaterComponent(w, m), [&](KZ_StringSetIter& i) {
      const char* water = w.Val(i);
      VaporizationForm(w, block, numbers.water, Ref(m.Y)(water), m.EFF2, m.K2W, Ref(m.X2)(water), true);
    });
  } else {
    w.ForS(w.Val(list), [&](KZ_StringSetIter& i) {
      const char* c = w.Val(i);
      MurphreeForm(w, block, numbers.liquid1Murphree, Ref(m.Y)(c), m.YIN(c), m.EFF1(c), m.K1(c), Ref(m.X1)(c));
    });
    WaterMurphreeEquilibrium(m, w, block, numbers.waterMurphree);
  }
}

// ---- the local property mode, the same in every form

struct FreeWaterLocalIds {
  int equilibrium1a, equilibrium1b, parameters, vapourEnthalpy, vapourDensity;
  LocalLiquidIds liquids;
  int vapourMolarWeight, liquid1KValues, waterKValues;
};

// One equilibrium call per component before the parameter fit DSID, then
// its evaluators; K1W is K1 at the water component.
template <class M, class Walk>
void FreeWaterLocalGroup(M& m, Walk& w, int block, const FreeWaterLocalIds& ids) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  if (VaporizationEfficiency(w, m)) {
    w.ForS(w.Val(list), [&](KZ_StringSetIter& i) {
      const char* c = w.Val(i);
      w.Call(Decl<KZProc_PYKXL>, block, "Loc_Equilibrium1a", ids.equilibrium1a, 0, &list, Ref(m.Y)(c),
             Ref(m.X1)(c), m.EFF1(c), 0.0, Ref(m.T), Ref(m.P), i, m.DSID, 1, m.RESID(c));
    });
    WaterEquilibrium(m, w, block, "Loc_Equilibrium2a");
  } else {
    w.ForS(w.Val(list), [&](KZ_StringSetIter& i) {
      const char* c = w.Val(i);
      w.Call(Decl<KZProc_PYKX_MURPHREEL>, block, "Loc_Equilibrium1b", ids.equilibrium1b, 0, &list, Ref(m.Y)(c),
             Ref(m.X1)(c), m.EFF1(c), 0.0, m.YIN(c), Ref(m.T), Ref(m.P), i, m.DSID, 1, m.RESID(c));
    });
    WaterMurphreeEquilibrium(m, w, block, "Loc_Equilibrium2b");
  }
  w.Call(Decl<KZProc_PFLASH2W_PAR>, block, "Loc_flash2w_par", ids.parameters, 1, &list, Ref(m.T), Ref(m.P),
         Over(Ref(m.X1), list), Over(Ref(m.Y), list), Ref(m.LF1), Ref(m.LF2), Over(m.K1, list), m.K2W, Ref(m.HL1),
         Ref(m.HL2), Ref(m.HV), m.RHOML1, m.RHOML2, m.RHOL1, m.RHOL2, Ref(m.RHOV), m.MWL1, Ref(m.MWV), m.DSID);
  w.Call(Decl<KZProc_PENTH_MOL_VAPL>, block, "Loc_enth_mol_vap", ids.vapourEnthalpy, 0, &list, Ref(m.T), Ref(m.P),
         Over(Ref(m.Y), list), m.DSID, Ref(m.HV));
  w.Call(Decl<KZProc_PDENS_MOL_VAPL>, block, "Loc_dens_mol_vap", ids.vapourDensity, 0, &list, Ref(m.T), Ref(m.P),
         m.DSID, Ref(m.RHOV));
  LocalLiquidProperties(m, w, block, ids.liquids);
  w.Call(Decl<KZProc_PMOLWEIGHTL>, block, "Loc_molewt_vap", ids.vapourMolarWeight, 0, &list, Over(Ref(m.Y), list),
         m.DSID, Ref(m.MWV));
  w.Call(Decl<KZProc_PKVALUESL>, block, "Loc_kvalues1", ids.liquid1KValues, 0, &list, Ref(m.T), Ref(m.P), m.DSID,
         1, Over(m.K1, list));
  w.ForS(WaterComponent(w, m), [&](KZ_StringSetIter& i) {
    w.Eq(block, "Loc_K1W", [&] { w.Op(opMinus); w.Var(m.K1W); w.Var(m.K1(w.Val(i))); });
  });
  w.Call(Decl<KZProc_PKVALUES_WATL>, block, "Loc_kvalues2", ids.waterKValues, 0, &list, Ref(m.T), Ref(m.P), m.DSID,
         m.K2W);
}
