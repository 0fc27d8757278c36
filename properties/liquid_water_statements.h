// The statements of the liquid-water equilibria, written once over the form
// M: PROPS_LWE and its external-bound form (kBound: T, P, X1, X2, LF1, LF2,
// HL1 and HL2 linked). Both forms state the same statements; each gives its
// own call identifiers.
#pragma once
#include "properties/call_sites.h"
#include "properties/free_water.h"
#include "properties/liquid_water.h"

// The procedure calls in statement order.
enum class LiquidWaterCall {
  kEquilibrium3,
  kEquilibrium4,
  kLiquid2Enthalpy,
  kLiquid2Density,
  kLiquid1MolarWeight,
  kLiquid1Enthalpy,
  kLiquid1Density,
  kKValue,
  kPolymerEnthalpy,
  kPolymerDensity,
  kPolymerKValue,
  kParameters,
  kLocalLiquid1Enthalpy,
  kLocalLiquid1MassDensity,
  kLocalLiquid1MolarWeight,
  kLocalLiquid2Enthalpy,
  kLocalLiquid2MassDensity,
  kLocalKValue,
  kCount
};

// Each call's identifier in the plain and the external-bound form.
inline constexpr CallRow<LiquidWaterCall, LiquidWaterForm> kLiquidWaterCallRows[] = {
    {LiquidWaterCall::kEquilibrium3, {88672120, 88712080}},
    {LiquidWaterCall::kEquilibrium4, {88672728, 88712688}},
    {LiquidWaterCall::kLiquid2Enthalpy, {88673816, 88713776}},
    {LiquidWaterCall::kLiquid2Density, {88674424, 88714384}},
    {LiquidWaterCall::kLiquid1MolarWeight, {88674920, 88714880}},
    {LiquidWaterCall::kLiquid1Enthalpy, {88676752, 88716712}},
    {LiquidWaterCall::kLiquid1Density, {88677448, 88717408}},
    {LiquidWaterCall::kKValue, {88678112, 88718072}},
    {LiquidWaterCall::kPolymerEnthalpy, {88679128, 88719088}},
    {LiquidWaterCall::kPolymerDensity, {88680064, 88720024}},
    {LiquidWaterCall::kPolymerKValue, {88680976, 88720936}},
    {LiquidWaterCall::kParameters, {88682584, 88722544}},
    {LiquidWaterCall::kLocalLiquid1Enthalpy, {88683280, 88723240}},
    {LiquidWaterCall::kLocalLiquid1MassDensity, {88683872, 88723840}},
    {LiquidWaterCall::kLocalLiquid1MolarWeight, {88684448, 88724416}},
    {LiquidWaterCall::kLocalLiquid2Enthalpy, {88685568, 88725536}},
    {LiquidWaterCall::kLocalLiquid2MassDensity, {88686128, 88726096}},
    {LiquidWaterCall::kLocalKValue, {88687200, 88727168}},
};
inline constexpr CallSites<LiquidWaterCall, LiquidWaterForm> kLiquidWaterCalls(kLiquidWaterCallRows);

// Ordinals 1 to 9.
template <class M>
void LiquidWaterGlobalDefaults(M& m, Assigner& a) {
  DefaultFlashBasisGlobals(m, a, 1);
  a.Set(3, *m.GLOBALPROPMODE, "Rigorous");
  a.Set(4, *m.MWW, 18.01528);
  DefaultLimitGlobals(m, a, 5);
  a.Set(9, *m.WATERID, kDefaultWaterId);
}

// Ordinals 10 to 24; the bound form's bounds and compositions act on the
// linked objects.
template <class M>
void LiquidWaterStatements(M& m, Assigner& a) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  CopySwitch(a, 10, m.PROPMODE, m.GLOBALPROPMODE);
  CopySwitch(a, 11, m.FLASHBASIS, m.GLOBALFLASHBASIS);
  CopySwitch(a, 12, m.FLASHSMOOTHTOL, m.GLOBALFLASHSMOOTHTOL);
  BoundStateByLimits(m, a, 13);
  EvenComposition(a, 17, m.X1, list);
  EvenComposition(a, 18, m.X2, list);
  EvenComposition(a, 19, m.Z, list);
  a.Set(20, m.MWL2, a.Val(*m.MWW));
  a.Spec(21, m.EFF, 4);
  a.Set(22, m.EFF, 1.0);
  a.Set(23, m.POLYMERPROP, "No");
  RigorousForPolymer(m, a, 24);
}

//   1  "KZ_Eqn1", block 1:          MWW = MWL2
//   2  "Comp_constraint", block 2:  Z(i) = LF1 * X1(i) + LF2 * X2(i), each component
//   3  "Enth_constraint", block 3:  H = LF1 * HL1 + LF2 * HL2
//   4  "Phase_fractions", block 4:  1 = LF1 + LF2
//   5  "Equilibrium1", block 5:     X2(WATERID) = (KLW * EFF) * X1(WATERID)
//   6  "Equilibrium2", block 6:     L1FACTOR + SIGMA(X1) = L2FACTOR + SIGMA(X2)
//   FLASHBASIS "SmoothEquation", block 7:
//     7, 8 "Equilibrium3", "Equilibrium4": the smoothed phase-factor conditions
//   otherwise (every other basis, the procedure bases among them: no flash):
//     9, 10 "Equilibrium3", "Equilibrium4": CALL PPHASEFAC (LF, LFACTOR -> ZFACTOR)
//     11 "Equilibrium5": ZFACTOR = 1
//   12 "FW_constraint", block 8:     X2(i) = 0, each component but WATERID
//   block 9: PROPMODE "Rigorous": 13 to 17, then 18 to 20 or, with POLYMERPROP
//   not "No", their polymer forms 21 to 23; otherwise the local set, 24 to 32.
template <class M, class Walk>
void LiquidWaterEquations(M& m, Walk& w) {
  const CallColumn<LiquidWaterCall>& ids = kLiquidWaterCalls.Column(M::kForm);
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  if (LacksWater(w, m)) return RefuseWithoutWater(w, m);
  WaterMolarWeight(m, w, 1, 1);
  w.ForS(w.Val(list), [&](KZ_StringSetIter& i) {
    const char* c = w.Val(i);
    PhaseMix(w, 2, "Comp_constraint", m.Z(c), m.LF1 * Ref(m.X1)(c), m.LF2 * Ref(m.X2)(c));
  });
  PhaseMix(w, 3, "Enth_constraint", m.H, m.LF1 * m.HL1, m.LF2 * m.HL2);
  FractionsSumToOne(w, 4, "Phase_fractions", m.LF1, m.LF2);
  w.ForS(WaterComponent(w, m), [&](KZ_StringSetIter& i) {
    const char* water = w.Val(i);
    VaporizationForm(w, 5, "Equilibrium1", Ref(m.X2)(water), m.KLW, m.EFF, Ref(m.X1)(water), true);
  });
  SumBalance(w, 6, "Equilibrium2", m.L1FACTOR, m.X1, m.L2FACTOR, m.X2, list);
  if (SwitchIs(w, m.FLASHBASIS, "SmoothEquation")) {
    SmoothedComplementarity(w, 7, "Equilibrium3", m.L1FACTOR, m.LF1, m.FLASHSMOOTHTOL);
    SmoothedComplementarity(w, 7, "Equilibrium4", m.L2FACTOR, m.LF2, m.FLASHSMOOTHTOL);
  } else {
    PhaseFactorCall(w, 7, "Equilibrium3", ids(LiquidWaterCall::kEquilibrium3), m.LF1, m.L1FACTOR, m.ZFACTOR);
    PhaseFactorCall(w, 7, "Equilibrium4", ids(LiquidWaterCall::kEquilibrium4), m.LF2, m.L2FACTOR, m.ZFACTOR);
    IsOne(w, 7, "Equilibrium5", m.ZFACTOR);
  }
  w.ForS(NonWaterComponents(w, m), [&](KZ_StringSetIter& i) { IsZero(w, 8, "FW_constraint", Ref(m.X2)(w.Val(i))); });
  if (RigorousMode(w, m)) {
    Liquid2Enthalpy(m, w, 9, "Rig_enth_mol_liq2", ids(LiquidWaterCall::kLiquid2Enthalpy));
    Liquid2MolarDensity(m, w, 9, "Rig_dens_mol_liq2", ids(LiquidWaterCall::kLiquid2Density));
    Liquid1MolarWeight(m, w, 9, "Rig_molweight1", ids(LiquidWaterCall::kLiquid1MolarWeight));
    Liquid1DensityRelation(m, w, 9, "Rig_mole_dens_liq1");
    Liquid2DensityRelation(m, w, 9, "Rig_mole_dens_liq2");
    if (!PolymerForms(w, m)) {
      Liquid1Enthalpy(m, w, 9, "Rig_enth_mol_liq1", ids(LiquidWaterCall::kLiquid1Enthalpy));
      Liquid1MolarDensity(m, w, 9, "Rig_dens_mol_liq1", ids(LiquidWaterCall::kLiquid1Density));
      w.Call(Decl<KZProc_PKLWVALUES>, 9, "Rig_klwvalues", ids(LiquidWaterCall::kKValue), 0, &list, m.T, m.P,
             Over(m.X1, list), m.KLW);
    } else {
      PolymerLiquid1Enthalpy(m, w, 9, {21, ids(LiquidWaterCall::kPolymerEnthalpy)});
      PolymerLiquid1MolarDensity(m, w, 9, {22, ids(LiquidWaterCall::kPolymerDensity)});
      w.Call(Decl<KZProc_PKLWVALUESP>, 9, 23, ids(LiquidWaterCall::kPolymerKValue), 0, &list, m.T, m.P,
             Over(m.X1, list), m.ZMOMC, Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, m.KLW);
    }
  } else {
    w.Call(Decl<KZProc_PLWE_PAR>, 9, "Loc_lwe_par", ids(LiquidWaterCall::kParameters), 1, &list, m.T, m.P,
           Over(m.X1, list), m.LF1, m.LF2, m.KLW, m.HL1, m.HL2, m.RHOML1, m.RHOML2, m.RHOL1, m.RHOL2, m.MWL1, m.DSID);
    LocalLiquidProperties(m, w, 9, ids);
    w.Call(Decl<KZProc_PKLWVALUEL>, 9, "Loc_klwvalues", ids(LiquidWaterCall::kLocalKValue), 0, &list, m.T, m.DSID,
           m.KLW);
  }
}
