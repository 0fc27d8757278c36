// The assignments and equations of the liquid-liquid split
// sub-models, written once over the form M: the plain split and its
// external-bound variant (kBound: T, P, X1, X2, LF1, LF2, HL1 and HL2 are the
// holder's, used as own members). Both forms have the same
// ordinals, statements, names and blocks; each gives its own call
// identifiers.
//
// Blocks: 1 the component balances, 2 the enthalpy balance, 3 the phase
// fractions, 4 the equilibrium relation on the KLLBASIS basis, 5 the liquids'
// closure, 6 the phase factors, 7 the properties and K-values.
#pragma once
#include "properties/call_sites.h"
#include "properties/flash_shapes.h"
#include "properties/key_components.h"
#include "properties/lle.h"
#include "properties/two_liquids.h"

// The procedure calls in statement order.
enum class LleCall {
  kEquilibrium3,
  kEquilibrium4,
  kStabilityCheck,
  kRigMolWeight1,
  kRigMolWeight2,
  kRigEnthMolLiq1,
  kRigDensMolLiq1,
  kRigEnthMolLiq2,
  kRigDensMolLiq2,
  kRigKValues,
  kPolymerKValues,
  kPolymerEnthalpy1,
  kPolymerDensity1,
  kPolymerEnthalpy2,
  kPolymerDensity2,
  kLocParameters,
  kLocEnthMolLiq1,
  kLocDensMassLiq1,
  kLocMolWeight1,
  kLocEnthMolLiq2,
  kLocDensMassLiq2,
  kLocMolWeight2,
  kLocKValues,
  kLocRigKValues,
  kCount
};

// Each call's identifier in the plain and the external-bound form.
inline constexpr CallRow<LleCall, LleForm> kLleCallRows[] = {
    {LleCall::kEquilibrium3, {88786080, 88870856}},    {LleCall::kEquilibrium4, {88786688, 88871464}},
    {LleCall::kStabilityCheck, {88789192, 88873968}},  {LleCall::kRigMolWeight1, {88791192, 88875968}},
    {LleCall::kRigMolWeight2, {88791688, 88876464}},   {LleCall::kRigEnthMolLiq1, {88792528, 88877304}},
    {LleCall::kRigDensMolLiq1, {88793224, 88878000}},  {LleCall::kRigEnthMolLiq2, {88793896, 88878672}},
    {LleCall::kRigDensMolLiq2, {88794568, 88879352}},  {LleCall::kRigKValues, {88795448, 88880232}},
    {LleCall::kPolymerKValues, {88798088, 88882872}},  {LleCall::kPolymerEnthalpy1, {88799040, 88883832}},
    {LleCall::kPolymerDensity1, {88799952, 88884744}}, {LleCall::kPolymerEnthalpy2, {88800864, 88885656}},
    {LleCall::kPolymerDensity2, {88801784, 88886568}}, {LleCall::kLocParameters, {88803920, 88888712}},
    {LleCall::kLocEnthMolLiq1, {88804616, 88889408}},  {LleCall::kLocDensMassLiq1, {88805208, 88890000}},
    {LleCall::kLocMolWeight1, {88805784, 88890576}},   {LleCall::kLocEnthMolLiq2, {88806968, 88891768}},
    {LleCall::kLocDensMassLiq2, {88807560, 88892360}}, {LleCall::kLocMolWeight2, {88808136, 88892936}},
    {LleCall::kLocKValues, {88809416, 88894216}},      {LleCall::kLocRigKValues, {88810440, 88895240}},
};
inline constexpr CallSites<LleCall, LleForm> kLleCalls(kLleCallRows);

// Ordinals 1 to 9, in the globals' order.
template <class M>
void LleGlobalDefaults(M& m, Assigner& a) {
  a.Set(1, *m.C_TO_K, 273.15);
  DefaultFlashBasisGlobals(m, a, 2);
  a.Set(4, *m.GLOBALLLSTABILITYCHECK, "On");
  a.Set(5, *m.GLOBALPROPMODE, "Rigorous");
  DefaultLimitGlobals(m, a, 6);
}

// Ordinal 10 in both passes, then 11 to 33 in the first: the switches from
// their globals, the key components, the bounds of T and P, 1/n to X1, X2 and
// Z, the efficiencies fixed at 1, the KLL coefficients, MWC and VLSTDC fixed,
// POLYMERPROP "No" and PROPMODE "Rigorous" for a polymer.
template <class M>
void LleIndexSets(M& m, Assigner& a) {
  IndexKeyComponents(m, a, 10);
}

template <class M>
void LleAssignments(M& m, Assigner& a) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  CopySwitch(a, 11, m.PROPMODE, m.GLOBALPROPMODE);
  CopySwitch(a, 12, m.FLASHBASIS, m.GLOBALFLASHBASIS);
  CopySwitch(a, 13, m.FLASHSMOOTHTOL, m.GLOBALFLASHSMOOTHTOL);
  CopySwitch(a, 14, m.LLSTABILITYCHECK, m.GLOBALLLSTABILITYCHECK);
  DefaultKeyComponents(m, a, 15);
  BoundStateByLimits(m, a, 17);
  EvenComposition(a, 21, m.X1, list);
  EvenComposition(a, 22, m.X2, list);
  EvenComposition(a, 23, m.Z, list);
  SpecifyEach(a, 24, m.EFF, list);
  AssignEach(a, 25, m.EFF, list, 1.0);
  SpecifyEach(a, 26, m.KLL_A, list);
  SpecifyEach(a, 27, m.KLL_B, list);
  SpecifyEach(a, 28, m.KLL_C, list);
  SpecifyEach(a, 29, m.KLL_D, list);
  SpecifyEach(a, 30, m.MWC, list);
  SpecifyEach(a, 31, m.VLSTDC, list);
  a.Set(32, m.POLYMERPROP, "No");
  RigorousForPolymer(m, a, 33);
}

// One pass of a form over its statements.
template <class M, class Walk>
class LleStatements {
 public:
  LleStatements(M& form, Walk& walk, const CallColumn<LleCall>& ids) : m(form), w(walk), ids_(ids) {}

  void Equations() {
    w.ForS(w.Val(*List()), [&](KZ_StringSetIter& i) {
      const char* c = w.Val(i);
      PhaseMix(w, 1, "Comp_constraint", m.Z(c), m.LF1 * Ref(m.X1)(c), m.LF2 * Ref(m.X2)(c));
    });
    PhaseMix(w, 2, "Enth_constraint", m.H, m.LF1 * m.HL1, m.LF2 * m.HL2);
    FractionsSumToOne(w, 3, "Phase_fractions", m.LF1, m.LF2);
    Equilibrium();
    SumBalance(w, 5, "Equilibrium2", m.L1FACTOR, m.X1, m.L2FACTOR, m.X2, *List());
    if (SwitchIs(w, m.FLASHBASIS, "SmoothEquation")) {
      SmoothedComplementarity(w, 6, "Equilibrium3", m.L1FACTOR, m.LF1, m.FLASHSMOOTHTOL);
      SmoothedComplementarity(w, 6, "Equilibrium4", m.L2FACTOR, m.LF2, m.FLASHSMOOTHTOL);
    } else {
      PhaseFactorCall(w, 6, "Equilibrium3", ids_(LleCall::kEquilibrium3), m.LF1, m.L1FACTOR, m.ZFACTOR);
      PhaseFactorCall(w, 6, "Equilibrium4", ids_(LleCall::kEquilibrium4), m.LF2, m.L2FACTOR, m.ZFACTOR);
      IsOne(w, 6, "Equilibrium5", m.ZFACTOR);
    }
    if (RigorousMode(w, m))
      RigorousProperties();
    else
      LocalProperties();
  }

 private:
  static constexpr int kBlock = 7;

  // The component list, taken anew at each use.
  KZ_COMPONENTLISTNAME* List() { return m.ComponentList(); }

  // SIGMA(j, X(j) * W(j)).
  template <class X, class W>
  auto WeightedSum(X& x, W& weight) {
    using expr::Sum;
    return Sum(w.Val(*List()), [x = ArrayView(x), &weight](const char* c) { return x(c) * weight(c); });
  }

  // Per component, X2 (1 + LOCK2) = (1 + LOCK1) EFF K X1 on mole fractions;
  // on the "Mass" or "StdVol" basis the same for the fractions X MWC / SIGMA(X
  // MWC) (or VLSTDC), multiplied out by both sums. None for any other basis;
  // every 1 an integer.
  void Equilibrium() {
    if (SwitchIs(w, m.KLLBASIS, "Mole")) {
      w.ForS(w.Val(*List()), [&](KZ_StringSetIter& i) {
        const char* c = w.Val(i);
        w.Eq(4, "Equilibrium1", Ref(m.X2)(c) * (1_i + m.LOCK2), (1_i + m.LOCK1) * m.EFF(c) * (m.K(c) * Ref(m.X1)(c)));
      });
    } else if (SwitchIs(w, m.KLLBASIS, "Mass")) {
      WeightedEquilibrium(m.MWC);
    } else if (SwitchIs(w, m.KLLBASIS, "StdVol")) {
      WeightedEquilibrium(m.VLSTDC);
    }
  }

  template <class W>
  void WeightedEquilibrium(W& weight) {
    w.ForS(w.Val(*List()), [&](KZ_StringSetIter& i) {
      const char* c = w.Val(i);
      w.Eq(4, "Equilibrium1", Ref(m.X2)(c) * weight(c) * (WeightedSum(m.X1, weight) * (1_i + m.LOCK2)),
           (1_i + m.LOCK1) * m.EFF(c) * (m.K(c) * Ref(m.X1)(c) * (weight(c) * WeightedSum(m.X2, weight))));
    });
  }

  // The local parameter set DSID with the locks LOCK1 and LOCK2, from both
  // liquids' state and the key components.
  void Parameters(int id) {
    KZ_COMPONENTLISTNAME* list = List();
    w.Call(Decl<KZProc_PLLEKC_PAR>, kBlock, "Loc_lle_par", id, 1, list, m.T, m.P, Over(m.X1, *list), Over(m.X2, *list),
           m.LF1, m.LF2, Over(m.K, *list), m.HL1, m.HL2, m.RHOML1, m.RHOML2, m.RHOL1, m.RHOL2, m.MWL1, m.MWL2,
           m.LIQIDMETHOD, Over(m.KEYCOMPSA, KeyComponents(m)), m.DSID, m.LOCK1, m.LOCK2);
  }

  // K from both liquids by the rigorous routine.
  void RigorousKValues(int id) {
    KZ_COMPONENTLISTNAME* list = List();
    w.Call(Decl<KZProc_PKLLVALUES>, kBlock, "Rig_kllvalues", id, 0, list, m.T, m.P, Over(m.X1, *list),
           Over(m.X2, *list), Over(m.K, *list));
  }

  // Per component, K = exp(KLL_A + KLL_B / T + KLL_C ln T + KLL_D T) in the
  // absolute temperature T + C_TO_K, written out at each use.
  void CorrelatedKValues() {
    w.ForS(w.Val(*List()), [&](KZ_StringSetIter& i) {
      const char* c = w.Val(i);
      const auto tk = m.T + *m.C_TO_K;
      w.Eq(kBlock, "Poly_kllvalues", m.K(c),
           Exp((m.KLL_A(c) + m.KLL_B(c) / tk) + (m.KLL_C(c) * Ln(tk) + m.KLL_D(c) * tk)));
    });
  }

  // The check's parameter set, or both locks held at 0; the density
  // relations and molar weights; then the liquids' properties and K by the
  // plain routines (K rigorous or correlated, by KLLSPEC) or their polymer
  // forms. POLYMERPROP is tested first: LLSTABILITYCHECK is read only for
  // "No".
  void RigorousProperties() {
    if (!PolymerForms(w, m) && SwitchIs(w, m.LLSTABILITYCHECK, "On")) {
      Parameters(ids_(LleCall::kStabilityCheck));
    } else {
      w.Eq(kBlock, 14, +m.LOCK1);
      w.Eq(kBlock, 15, +m.LOCK2);
    }
    MassDensityRelation(w, kBlock, "Rig_mole_dens_liq1", m.RHOML1, m.MWL1, m.RHOL1, 0.05_r);
    MassDensityRelation(w, kBlock, "Rig_mole_dens_liq2", m.RHOML2, m.MWL2, m.RHOL2, 0.05_r);
    KZ_COMPONENTLISTNAME* list = List();
    w.Call(Decl<KZProc_PMOLWEIGHT>, kBlock, "Rig_molweight1", ids_(LleCall::kRigMolWeight1), 0, list, Over(m.X1, *list),
           m.MWL1);
    w.Call(Decl<KZProc_PMOLWEIGHT>, kBlock, "Rig_molweight2", ids_(LleCall::kRigMolWeight2), 0, list, Over(m.X2, *list),
           m.MWL2);
    if (!PolymerForms(w, m)) {
      w.Call(Decl<KZProc_PENTH_MOL_LIQ>, kBlock, "Rig_enth_mol_liq1", ids_(LleCall::kRigEnthMolLiq1), 0, list, m.T, m.P,
             Over(m.X1, *list), m.HL1);
      w.Call(Decl<KZProc_PDENS_MOL_LIQ>, kBlock, "Rig_dens_mol_liq1", ids_(LleCall::kRigDensMolLiq1), 0, list, m.T, m.P,
             Over(m.X1, *list), m.RHOL1);
      w.Call(Decl<KZProc_PENTH_MOL_LIQ>, kBlock, "Rig_enth_mol_liq2", ids_(LleCall::kRigEnthMolLiq2), 0, list, m.T, m.P,
             Over(m.X2, *list), m.HL2);
      w.Call(Decl<KZProc_PDENS_MOL_LIQ>, kBlock, "Rig_dens_mol_liq2", ids_(LleCall::kRigDensMolLiq2), 0, list, m.T, m.P,
             Over(m.X2, *list), m.RHOL2);
      if (SwitchIs(w, m.KLLSPEC, "Property method") || SwitchIs(w, m.KLLSPEC, "Property method, rigorous"))
        RigorousKValues(ids_(LleCall::kRigKValues));
      else
        CorrelatedKValues();
      return;
    }
    w.Call(Decl<KZProc_PKLLVALUESP_MOL>, kBlock, 26, ids_(LleCall::kPolymerKValues), 0, list, m.T, m.P,
           Over(m.X1, *list), m.ZMOMC, Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, Over(m.X2, *list), Over(m.K, *list));
    w.Call(Decl<KZProc_PENTH_MOL_LIQP>, kBlock, 27, ids_(LleCall::kPolymerEnthalpy1), 0, list, m.T, m.P,
           Over(m.X1, *list), m.ZMOMC, Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, m.HL1);
    w.Call(Decl<KZProc_PDENS_MOL_LIQP>, kBlock, 28, ids_(LleCall::kPolymerDensity1), 0, list, m.T, m.P,
           Over(m.X1, *list), m.ZMOMC, Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, m.RHOL1);
    w.Call(Decl<KZProc_PENTH_MOL_LIQP>, kBlock, 29, ids_(LleCall::kPolymerEnthalpy2), 0, list, m.T, m.P,
           Over(m.X2, *list), m.ZMOMC, Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, m.HL2);
    w.Call(Decl<KZProc_PDENS_MOL_LIQP>, kBlock, 30, ids_(LleCall::kPolymerDensity2), 0, list, m.T, m.P,
           Over(m.X2, *list), m.ZMOMC, Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, m.RHOL2);
  }

  // The parameter set always; each liquid's enthalpy, mass density and molar
  // weight on it, with its density relation; K on the set, by the rigorous
  // routine or correlated, by KLLSPEC.
  void LocalProperties() {
    Parameters(ids_(LleCall::kLocParameters));
    BothLiquids([&](auto l) { LocalLiquid(l); });
    if (SwitchIs(w, m.KLLSPEC, "Property method"))
      w.Call(Decl<KZProc_PKLLVALUESL>, kBlock, "Loc_kllvalues", ids_(LleCall::kLocKValues), 0, List(), m.T, m.DSID,
             Over(m.K, *List()));
    else if (SwitchIs(w, m.KLLSPEC, "Property method, rigorous"))
      RigorousKValues(ids_(LleCall::kLocRigKValues));
    else
      CorrelatedKValues();
  }

  // The liquid's number is the local evaluators' integer argument.
  template <class L>
  void LocalLiquid(L) {
    constexpr int n = L::kNumber;
    constexpr const char* kNames[2][4] = {
        {"Loc_enth_mol_liq1", "Loc_dens_mass_liq1", "Loc_molewt_liq1", "Loc_mole_dens_liq1"},
        {"Loc_enth_mol_liq2", "Loc_dens_mass_liq2", "Loc_molewt_liq2", "Loc_mole_dens_liq2"}};
    const char* const* name = kNames[n - 1];
    const int ids[2][3] = {
        {ids_(LleCall::kLocEnthMolLiq1), ids_(LleCall::kLocDensMassLiq1), ids_(LleCall::kLocMolWeight1)},
        {ids_(LleCall::kLocEnthMolLiq2), ids_(LleCall::kLocDensMassLiq2), ids_(LleCall::kLocMolWeight2)}};
    const int* id = ids[n - 1];
    KZ_COMPONENTLISTNAME* list = List();
    w.Call(Decl<KZProc_PENTH_MOL_LIQL>, kBlock, name[0], id[0], 0, list, m.T, Over(L::X(m), *list), m.DSID, n,
           L::HL(m));
    w.Call(Decl<KZProc_PDENS_MASS_LIQL>, kBlock, name[1], id[1], 0, list, m.T, m.DSID, n, L::RHOML(m));
    w.Call(Decl<KZProc_PMOLWEIGHTL>, kBlock, name[2], id[2], 0, list, Over(L::X(m), *list), m.DSID, L::MWL(m));
    MassDensityRelation(w, kBlock, name[3], L::RHOML(m), L::MWL(m), L::RHOL(m), 0.05_r);
  }

  M& m;
  Walk& w;
  const CallColumn<LleCall>& ids_;
};

template <class M, class Walk>
void LleEquations(M& m, Walk& w) {
  LleStatements<M, Walk>(m, w, kLleCalls.Column(M::kForm)).Equations();
}
