// The statements of the two-phase flash sub-models, written once over the
// form M: the plain flash, its external-bound variant (kBound: T, P, X, Y,
// LF, VF, HL, HV, RHOV, MWV and EFFTYPE linked) and its entropy variant
// (kEntropy: the entropies S, SL, SV, with two parameter sets of their own in
// local mode). Each form gives its own call identifiers.
#pragma once
#include "properties/call_sites.h"
#include "properties/flash2.h"
#include "properties/flash_shapes.h"

// The procedure calls in statement order.
enum class Flash2Call {
  // Phase factors of the equation flash.
  kEquilibrium3,
  kEquilibrium4,
  // Rigorous properties; the polymer forms are unnamed statements.
  kRigEnthMolVap,
  kRigDensMolVap,
  kRigMolWeightLiq,
  kRigMolWeightVap,
  kRigEntrMolVap,
  kRigEnthMolLiq,
  kRigDensMolLiq,
  kRigEntrMolLiq,
  kRigEquilibrium1a,
  kRigEquilibrium1b,
  kPolymerEnthalpy,
  kPolymerDensity,
  kPolymerEntropy,
  kPolymerKValues,
  kPolymerEquilibrium1a,
  // Local properties: the parameter fit without and with damping first.
  kLocParameters,
  kLocParametersDamped,
  kLocEquilibrium1a,
  kLocEquilibrium1b,
  kLocEnthMolVap,
  kLocDensMolVap,
  kLocEnthMolLiq,
  kLocDensMassLiq,
  kLocMolWeightLiq,
  kLocMolWeightVap,
  kLocKValues,
  kLocEntropyLiqParameters,
  kLocEntropyVapParameters,
  kLocEntrMolVap,
  kLocEntrMolLiq,
  // The procedure flash: phase factors, the flash, the properties after it.
  kProcEquilibrium3,
  kProcEquilibrium4,
  kFlashPH,
  kFlashPHPolymer,
  kFlashPV,
  kFlashPVPolymer,
  kFlashTV,
  kFlashTVPolymer,
  kFlash,
  kFlashPolymer,
  kProcDensMolLiq,
  kProcKValues,
  kProcEntrMolLiq,
  kProcDensMolLiqPolymer,
  kProcKValuesPolymer,
  kProcEntrMolPolymer,
  kProcDensMolVap,
  kProcMolWeightLiq,
  kProcMolWeightVap,
  kProcEntrMolVap,
  kCount
};

// Each call's identifier in the plain, the external-bound and the entropy
// form; the forms without entropy make no entropy call.
inline constexpr CallRow<Flash2Call, Flash2Form> kFlash2CallRows[] = {
    {Flash2Call::kEquilibrium3, {87719200, 87799360, 87886184}},
    {Flash2Call::kEquilibrium4, {87719800, 87799960, 87886784}},
    {Flash2Call::kRigEnthMolVap, {87722720, 87802888, 87889704}},
    {Flash2Call::kRigDensMolVap, {87723416, 87803584, 87890400}},
    {Flash2Call::kRigMolWeightLiq, {87724408, 87804576, 87890896}},
    {Flash2Call::kRigMolWeightVap, {87724904, 87805072, 87891392}},
    {Flash2Call::kRigEntrMolVap, {0, 0, 87892072}},
    {Flash2Call::kRigEnthMolLiq, {87725744, 87805912, 87892912}},
    {Flash2Call::kRigDensMolLiq, {87726440, 87806608, 87893608}},
    {Flash2Call::kRigEntrMolLiq, {0, 0, 87894280}},
    {Flash2Call::kRigEquilibrium1a, {87727536, 87807704, 87895376}},
    {Flash2Call::kRigEquilibrium1b, {87728672, 87808840, 87896520}},
    {Flash2Call::kPolymerEnthalpy, {87729704, 87809872, 87897552}},
    {Flash2Call::kPolymerDensity, {87730640, 87810816, 87898488}},
    {Flash2Call::kPolymerEntropy, {0, 0, 87899400}},
    {Flash2Call::kPolymerKValues, {87731624, 87811800, 87900392}},
    {Flash2Call::kPolymerEquilibrium1a, {87732936, 87813112, 87901704}},
    {Flash2Call::kLocParameters, {87735448, 87815624, 87904232}},
    {Flash2Call::kLocParametersDamped, {87737000, 87817176, 87905784}},
    {Flash2Call::kLocEquilibrium1a, {87738240, 87818344, 87907024}},
    {Flash2Call::kLocEquilibrium1b, {87739504, 87819608, 87908288}},
    {Flash2Call::kLocEnthMolVap, {87740320, 87820424, 87909112}},
    {Flash2Call::kLocDensMolVap, {87741000, 87821096, 87909784}},
    {Flash2Call::kLocEnthMolLiq, {87741672, 87821768, 87910456}},
    {Flash2Call::kLocDensMassLiq, {87742280, 87822376, 87911064}},
    {Flash2Call::kLocMolWeightLiq, {87742856, 87822952, 87911640}},
    {Flash2Call::kLocMolWeightVap, {87743928, 87824024, 87912712}},
    {Flash2Call::kLocKValues, {87744648, 87824744, 87913432}},
    {Flash2Call::kLocEntropyLiqParameters, {0, 0, 87914136}},
    {Flash2Call::kLocEntropyVapParameters, {0, 0, 87914816}},
    {Flash2Call::kLocEntrMolVap, {0, 0, 87915592}},
    {Flash2Call::kLocEntrMolLiq, {0, 0, 87916272}},
    {Flash2Call::kProcEquilibrium3, {87745320, 87825416, 87916912}},
    {Flash2Call::kProcEquilibrium4, {87745920, 87826016, 87917512}},
    {Flash2Call::kFlashPH, {87747512, 87827608, 87919104}},
    {Flash2Call::kFlashPHPolymer, {87748968, 87829064, 87920560}},
    {Flash2Call::kFlashPV, {87751096, 87831192, 87922688}},
    {Flash2Call::kFlashPVPolymer, {87752472, 87832568, 87924064}},
    {Flash2Call::kFlashTV, {87754576, 87834680, 87926168}},
    {Flash2Call::kFlashTVPolymer, {87755952, 87836056, 87927544}},
    {Flash2Call::kFlash, {87758064, 87838160, 87929648}},
    {Flash2Call::kFlashPolymer, {87759432, 87839528, 87931016}},
    {Flash2Call::kProcDensMolLiq, {87760376, 87840472, 87931960}},
    {Flash2Call::kProcKValues, {87761128, 87841224, 87932712}},
    {Flash2Call::kProcEntrMolLiq, {0, 0, 87933408}},
    {Flash2Call::kProcDensMolLiqPolymer, {87762168, 87842264, 87934432}},
    {Flash2Call::kProcKValuesPolymer, {87763176, 87843272, 87935440}},
    {Flash2Call::kProcEntrMolPolymer, {0, 0, 87936376}},
    {Flash2Call::kProcDensMolVap, {87763880, 87843976, 87937064}},
    {Flash2Call::kProcMolWeightLiq, {87764872, 87844968, 87938056}},
    {Flash2Call::kProcMolWeightVap, {87765368, 87845464, 87938552}},
    {Flash2Call::kProcEntrMolVap, {0, 0, 87939296}},
};
inline constexpr CallSites<Flash2Call, Flash2Form> kFlash2Calls(kFlash2CallRows);

// Ordinals 9 on; the eight globals' defaults (1 to 8) come first. Each form
// numbers its statements on from 9 in this order:
//   the switches PROPMODE, EFFTYPE (an own EFFTYPE only), FLASHBASIS,
//   PROPDAMPING, FLASHSMOOTHTOL;
//   VALIDPHASES "Vapor-Liquid", here in the variants;
//   the bounds of T and P from the global limits (the linked ones where bound);
//   1/n to X, Y and Z (own compositions only);
//   the bounds -1 and 2 of VFR, as integers;
//   EFF specified, then given 1.0;
//   YIN given 1/n in the plain flash, specified in the entropy variant;
//   RESID specified, then given 0.0;
//   POLYMERPROP "No" and SEGMENTS;
//   VALIDPHASES, here in the plain flash;
//   PROPMODE "Rigorous" when POLYMERPROP is "Yes".
template <class M>
void Flash2Statements(M& m, Assigner& a) {
  constexpr bool plain = !M::kBound && !M::kEntropy;
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  int k = 9;
  CopySwitch(a, k++, m.PROPMODE, m.GLOBALPROPMODE);
  if constexpr (!M::kBound) a.Set(k++, m.EFFTYPE, "Vaporization");
  CopySwitch(a, k++, m.FLASHBASIS, m.GLOBALFLASHBASIS);
  CopySwitch(a, k++, m.PROPDAMPING, m.GLOBALPROPDAMPING);
  CopySwitch(a, k++, m.FLASHSMOOTHTOL, m.GLOBALFLASHSMOOTHTOL);
  if constexpr (!plain) a.Set(k++, m.VALIDPHASES, "Vapor-Liquid");
  BoundStateByLimits(m, a, k);
  k += 4;
  if constexpr (!M::kBound) {
    EvenComposition(a, k++, m.X, list);
    EvenComposition(a, k++, m.Y, list);
    EvenComposition(a, k++, m.Z, list);
  }
  a.Set(k++, m.VFR.LOWER(), -1);
  a.Set(k++, m.VFR.UPPER(), 2);
  SpecifyEach(a, k++, m.EFF, list);
  AssignEach(a, k++, m.EFF, list, 1.0);
  if constexpr (plain) EvenComposition(a, k++, m.YIN, list);
  if constexpr (M::kEntropy) SpecifyEach(a, k++, m.YIN, list);
  SpecifyEach(a, k++, m.RESID, list);
  AssignEach(a, k++, m.RESID, list, 0.0);
  DefaultPolymer(m, a, k);
  k += 2;
  if constexpr (plain) a.Set(k++, m.VALIDPHASES, "Vapor-Liquid");
  RigorousForPolymer(m, a, k);
}

// The enthalpy balance, the component balances, the summation and the phase
// factors: by the phase-factor routine held at ZFACTOR = 1 ("Equation"), or
// smoothed ("SmoothEquation").
template <class M, class Walk>
void Flash2Balances(M& m, Walk& w, const CallColumn<Flash2Call>& ids, int block) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  PhaseMix(w, block, "Enth_constraint", m.H, m.VF * m.HV, m.LF * m.HL);
  w.ForS(w.Val(list), [&](KZ_StringSetIter& i) {
    const char* c = w.Val(i);
    PhaseMix(w, block, "Comp_constraint", m.Z(c), m.VF * Ref(m.Y)(c), m.LF * Ref(m.X)(c));
  });
  SumBalance(w, block, "Equilibrium2", m.VFACTOR, m.Y, m.LFACTOR, m.X, list);
  if (SwitchIs(w, m.FLASHBASIS, "Equation")) {
    Flash2PhaseFactorCalls(m, w, ids(Flash2Call::kEquilibrium3), ids(Flash2Call::kEquilibrium4), block);
  } else {
    SmoothedComplementarity(w, block, "Equilibrium3", m.LFACTOR, m.LF, m.FLASHSMOOTHTOL);
    SmoothedComplementarity(w, block, "Equilibrium4", m.VFACTOR, m.VF, m.FLASHSMOOTHTOL);
  }
}

template <class M, class Walk>
void Flash2PhaseFactorCalls(M& m, Walk& w, int liquidId, int vapourId, int block) {
  PhaseFactorCall(w, block, "Equilibrium3", liquidId, m.LF, m.LFACTOR, m.ZFACTOR);
  PhaseFactorCall(w, block, "Equilibrium4", vapourId, m.VF, m.VFACTOR, m.ZFACTOR);
  IsOne(w, block, "Equilibrium5", m.ZFACTOR);
}

// The vapour's properties and both molar weights, then the liquid's
// properties and the equilibrium relation by the plain routines, or by their
// polymer forms, which are unnamed statements (20 to 22 in the plain flash,
// 22 to 25 with the liquid entropy). The entropy variant states no
// "Rig_mole_dens_liq".
template <class M, class Walk>
void Flash2RigorousProperties(M& m, Walk& w, const CallColumn<Flash2Call>& ids, int block) {
  KZ_COMPONENTLISTNAME* list = m.ComponentList();
  w.Call(Decl<KZProc_PENTH_MOL_VAP>, block, "Rig_enth_mol_vap", ids(Flash2Call::kRigEnthMolVap), 0, list, m.T, m.P,
         Over(m.Y, *list), m.HV);
  w.Call(Decl<KZProc_PDENS_MOL_VAP>, block, "Rig_dens_mol_vap", ids(Flash2Call::kRigDensMolVap), 0, list, m.T, m.P,
         Over(m.Y, *list), m.RHOV);
  if constexpr (!M::kEntropy) MassDensityRelation(w, block, "Rig_mole_dens_liq", m.RHOML, m.MWL, m.RHOL, 0.05_r);
  w.Call(Decl<KZProc_PMOLWEIGHT>, block, "Rig_MW_liq", ids(Flash2Call::kRigMolWeightLiq), 0, list, Over(m.X, *list),
         m.MWL);
  w.Call(Decl<KZProc_PMOLWEIGHT>, block, "Rig_MW_vap", ids(Flash2Call::kRigMolWeightVap), 0, list, Over(m.Y, *list),
         m.MWV);
  if constexpr (M::kEntropy)
    w.Call(Decl<KZProc_PENTR_MOL_VAP>, block, "Rig_entr_mol_vap", ids(Flash2Call::kRigEntrMolVap), 0, list, m.T, m.P,
           Over(m.Y, *list), m.SV);
  if (!PolymerForms(w, m)) {
    w.Call(Decl<KZProc_PENTH_MOL_LIQ>, block, "Rig_enth_mol_liq", ids(Flash2Call::kRigEnthMolLiq), 0, list, m.T, m.P,
           Over(m.X, *list), m.HL);
    w.Call(Decl<KZProc_PDENS_MOL_LIQ>, block, "Rig_dens_mol_liq", ids(Flash2Call::kRigDensMolLiq), 0, list, m.T, m.P,
           Over(m.X, *list), m.RHOL);
    if constexpr (M::kEntropy)
      w.Call(Decl<KZProc_PENTR_MOL_LIQ>, block, "Rig_entr_mol_liq", ids(Flash2Call::kRigEntrMolLiq), 0, list, m.T, m.P,
             Over(m.X, *list), m.SL);
    if (VaporizationEfficiency(w, m))
      w.Call(Decl<KZProc_PYKX>, block, "Rig_Equilibrium1a", ids(Flash2Call::kRigEquilibrium1a), 0, list,
             Over(m.Y, *list), Over(m.X, *list), Over(m.EFF, *list), 0.0, m.T, m.P, m.VALIDPHASES,
             Over(m.RESID, *list));
    else
      w.Call(Decl<KZProc_PYKX_MURPHREE>, block, "Rig_Equilibrium1b", ids(Flash2Call::kRigEquilibrium1b), 0, list,
             Over(m.Y, *list), Over(m.X, *list), Over(m.EFF, *list), 0.0, Over(m.YIN, *list), m.T, m.P, m.VALIDPHASES,
             Over(m.RESID, *list));
    return;
  }
  const int polymer = M::kEntropy ? 22 : 20;
  w.Call(Decl<KZProc_PENTH_MOL_LIQP>, block, polymer, ids(Flash2Call::kPolymerEnthalpy), 0, list, m.T, m.P,
         Over(m.X, *list), m.ZMOMC, Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, m.HL);
  w.Call(Decl<KZProc_PDENS_MOL_LIQP>, block, polymer + 1, ids(Flash2Call::kPolymerDensity), 0, list, m.T, m.P,
         Over(m.X, *list), m.ZMOMC, Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, m.RHOL);
  if constexpr (M::kEntropy)
    w.Call(Decl<KZProc_PENTR_MOL_LIQP>, block, polymer + 2, ids(Flash2Call::kPolymerEntropy), 0, list, m.T, m.P,
           Over(m.X, *list), m.ZMOMC, Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, m.SL);
  w.Call(Decl<KZProc_PKVALUESP_MOL>, block, M::kEntropy ? polymer + 3 : polymer + 2, ids(Flash2Call::kPolymerKValues),
         0, list, m.T, m.P, Over(m.X, *list), m.ZMOMC, Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, Over(m.Y, *list),
         Over(m.K, *list));
  if (VaporizationEfficiency(w, m)) {
    w.Call(Decl<KZProc_PYKXP>, block, "Rig_Equilibrium1a", ids(Flash2Call::kPolymerEquilibrium1a), 0, list,
           Over(m.Y, *list), Over(m.X, *list), Over(m.EFF, *list), 0.0, m.T, m.P, m.ZMOMC, Over(m.SFLOWC, m.SEGMENTS),
           m.SMOMC, m.VALIDPHASES, Over(m.RESID, *list));
  } else {
    w.ForS(w.Val(*list), [&](KZ_StringSetIter& i) {
      const char* c = w.Val(i);
      MurphreeRelation(w, block, "Rig_Equilibrium1b", Ref(m.Y)(c), m.YIN(c), m.EFF(c), m.K(c), Ref(m.X)(c));
    });
  }
}

// The parameter fit DSID (damping flag 0 when PROPDAMPING is "Off", else 1,
// each a statement of its own), one equilibrium call per component, the
// local evaluators and the density relation; the entropy variant then fits
// and evaluates its two entropy parameter sets.
template <class M, class Walk>
void Flash2LocalProperties(M& m, Walk& w, const CallColumn<Flash2Call>& ids, int block) {
  KZ_COMPONENTLISTNAME* list = m.ComponentList();
  const int damping = DampingFlag(w, m);
  w.Call(Decl<KZProc_PFLASH2_PAR>, block, "Loc_flash2_par",
         damping == 0 ? ids(Flash2Call::kLocParameters) : ids(Flash2Call::kLocParametersDamped), 1, list, m.T, m.P,
         Over(m.X, *list), Over(m.Y, *list), m.LF, Over(m.K, *list), m.HL, m.HV, m.RHOML, m.RHOV, m.MWL, m.MWV, damping,
         m.DSID);
  LocalEquilibriumCalls(w, m, block, ids(Flash2Call::kLocEquilibrium1a), ids(Flash2Call::kLocEquilibrium1b), m.X,
                        m.EFF);
  w.Call(Decl<KZProc_PENTH_MOL_VAPL>, block, "Loc_enth_mol_vap", ids(Flash2Call::kLocEnthMolVap), 0, list, m.T, m.P,
         Over(m.Y, *list), m.DSID, m.HV);
  w.Call(Decl<KZProc_PDENS_MOL_VAPL>, block, "Loc_dens_mol_vap", ids(Flash2Call::kLocDensMolVap), 0, list, m.T, m.P,
         m.DSID, m.RHOV);
  w.Call(Decl<KZProc_PENTH_MOL_LIQL>, block, "Loc_enth_mol_liq", ids(Flash2Call::kLocEnthMolLiq), 0, list, m.T,
         Over(m.X, *list), m.DSID, 1, m.HL);
  w.Call(Decl<KZProc_PDENS_MASS_LIQL>, block, "Loc_dens_mass_liq", ids(Flash2Call::kLocDensMassLiq), 0, list, m.T,
         m.DSID, 1, m.RHOML);
  w.Call(Decl<KZProc_PMOLWEIGHTL>, block, M::kEntropy ? "Loc_MW_liq" : "Loc_MW_liq1", ids(Flash2Call::kLocMolWeightLiq),
         0, list, Over(m.X, *list), m.DSID, m.MWL);
  MassDensityRelation(w, block, "Loc_mole_dens_liq", m.RHOML, m.MWL, m.RHOL, 0.05_r);
  w.Call(Decl<KZProc_PMOLWEIGHTL>, block, "Loc_MW_vap", ids(Flash2Call::kLocMolWeightVap), 0, list, Over(m.Y, *list),
         m.DSID, m.MWV);
  w.Call(Decl<KZProc_PKVALUESL>, block, M::kEntropy ? "Loc_kvalues" : "Loc_kvalues1", ids(Flash2Call::kLocKValues), 0,
         list, m.T, m.P, m.DSID, 1, Over(m.K, *list));
  if constexpr (M::kEntropy) {
    w.Call(Decl<KZProc_PLIQ_ENTR_PAR>, block, "Loc_entr_liq_par", ids(Flash2Call::kLocEntropyLiqParameters), 1, list,
           m.T, m.P, Over(m.X, *list), m.DSID_ENTR_LIQ);
    w.Call(Decl<KZProc_PVAP_ENTR_PAR>, block, "Loc_entr_vap_par", ids(Flash2Call::kLocEntropyVapParameters), 1, list,
           m.T, m.P, Over(m.Y, *list), m.DSID_ENTR_VAP);
    w.Call(Decl<KZProc_PENTR_MOL_VAPL>, block, "Loc_entr_mol_vap", ids(Flash2Call::kLocEntrMolVap), 0, list, m.T, m.P,
           Over(m.Y, *list), m.DSID_ENTR_VAP, m.SV);
    w.Call(Decl<KZProc_PENTR_MOL_LIQL>, block, "Loc_entr_mol_liq", ids(Flash2Call::kLocEntrMolLiq), 0, list, m.T,
           Over(m.X, *list), m.DSID_ENTR_LIQ, m.SL);
  }
}

// The phase factors, the enthalpy balance and the flash the basis selects (none
// for a basis outside the valid list), then the properties the flash leaves:
// the liquid density and the K-values (their polymer forms under the polymer
// switch), the vapour density, the density relation, the molar weights, and
// in the entropy variant the phase entropies.
template <class M, class Walk>
void Flash2ProcedureFlash(M& m, Walk& w, const CallColumn<Flash2Call>& ids, int block) {
  KZ_COMPONENTLISTNAME* list = m.ComponentList();
  Flash2PhaseFactorCalls(m, w, ids(Flash2Call::kProcEquilibrium3), ids(Flash2Call::kProcEquilibrium4), block);
  const ProcedureFlash flash = ProcedureFlashOf(w, m);
  if (BalancesEnthalpy(flash)) PhaseMix(w, block, "Enth_constraint", m.H, m.VF * m.HV, m.LF * m.HL);
  const bool polymer = PolymerForms(w, m);
  switch (flash) {
    case ProcedureFlash::kPH:
      if (!polymer)
        w.Call(Decl<KZProc_PFLASHPH>, block, "Proc_flashPH", ids(Flash2Call::kFlashPH), 0, list, m.P, m.H,
               Over(m.Z, *list), m.T, m.VF, Over(m.Y, *list), Over(m.X, *list), m.HV, m.HL);
      else
        w.Call(Decl<KZProc_PFLASHPHP>, block, "Proc_flashPHPol", ids(Flash2Call::kFlashPHPolymer), 0, list, m.P, m.H,
               Over(m.Z, *list), m.ZMOMC, Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, m.T, m.VF, Over(m.Y, *list),
               Over(m.X, *list), m.HV, m.HL);
      break;
    case ProcedureFlash::kPV:
      if (!polymer)
        w.Call(Decl<KZProc_PFLASHPV>, block, "Proc_flashPV", ids(Flash2Call::kFlashPV), 0, list, m.P, m.VF,
               Over(m.Z, *list), m.T, Over(m.Y, *list), Over(m.X, *list), m.HV, m.HL);
      else
        w.Call(Decl<KZProc_PFLASHPVP>, block, "Proc_flashPVOL", ids(Flash2Call::kFlashPVPolymer), 0, list, m.P, m.VF,
               Over(m.Z, *list), m.ZMOMC, Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, m.T, Over(m.Y, *list), Over(m.X, *list),
               m.HV, m.HL);
      break;
    case ProcedureFlash::kTV:
      if (!polymer)
        w.Call(Decl<KZProc_PFLASHTV>, block, "Proc_flashTV", ids(Flash2Call::kFlashTV), 0, list, m.T, m.VF,
               Over(m.Z, *list), m.P, Over(m.Y, *list), Over(m.X, *list), m.HV, m.HL);
      else
        w.Call(Decl<KZProc_PFLASHTVP>, block, "Proc_flashTVOL", ids(Flash2Call::kFlashTVPolymer), 0, list, m.T, m.VF,
               Over(m.Z, *list), m.ZMOMC, Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, m.P, Over(m.Y, *list), Over(m.X, *list),
               m.HV, m.HL);
      break;
    case ProcedureFlash::kTP:
      if (!polymer)
        w.Call(Decl<KZProc_PFLASH>, block, "Proc_flash", ids(Flash2Call::kFlash), 0, list, m.T, m.P, Over(m.Z, *list),
               Over(m.Y, *list), Over(m.X, *list), m.VF, m.HV, m.HL);
      else
        w.Call(Decl<KZProc_PFLASHP_MOL>, block, "Proc_flashPol", ids(Flash2Call::kFlashPolymer), 0, list, m.T, m.P,
               Over(m.Z, *list), m.ZMOMC, Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, Over(m.Y, *list), Over(m.X, *list), m.VF,
               m.HV, m.HL);
      break;
    case ProcedureFlash::kNone:
      break;
  }
  if (!polymer) {
    w.Call(Decl<KZProc_PDENS_MOL_LIQ>, block, "Proc_dens_mol_liq", ids(Flash2Call::kProcDensMolLiq), 0, list, m.T, m.P,
           Over(m.X, *list), m.RHOL);
    w.Call(Decl<KZProc_PKVALUES>, block, "Proc_kvalues", ids(Flash2Call::kProcKValues), 0, list, m.T, m.P,
           Over(m.X, *list), Over(m.Y, *list), Over(m.K, *list));
    if constexpr (M::kEntropy)
      w.Call(Decl<KZProc_PENTR_MOL_LIQ>, block, "Proc_entr_mol_liq", ids(Flash2Call::kProcEntrMolLiq), 0, list, m.T,
             m.P, Over(m.X, *list), m.SL);
  } else {
    w.Call(Decl<KZProc_PDENS_MOL_LIQP>, block, "Proc_dens_mol_liqPol", ids(Flash2Call::kProcDensMolLiqPolymer), 0, list,
           m.T, m.P, Over(m.X, *list), m.ZMOMC, Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, m.RHOL);
    w.Call(Decl<KZProc_PKVALUESP_MOL>, block, "Proc_kvaluesPol", ids(Flash2Call::kProcKValuesPolymer), 0, list, m.T,
           m.P, Over(m.X, *list), m.ZMOMC, Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, Over(m.Y, *list), Over(m.K, *list));
    if constexpr (M::kEntropy)
      w.Call(Decl<KZProc_PENTR_MOL_LIQP>, block, "Proc_entr_mol_pol", ids(Flash2Call::kProcEntrMolPolymer), 0, list,
             m.T, m.P, Over(m.X, *list), m.ZMOMC, Over(m.SFLOWC, m.SEGMENTS), m.SMOMC, m.SL);
  }
  w.Call(Decl<KZProc_PDENS_MOL_VAP>, block, "Proc_dens_mol_vap", ids(Flash2Call::kProcDensMolVap), 0, list, m.T, m.P,
         Over(m.Y, *list), m.RHOV);
  MassDensityRelation(w, block, "Proc_mole_dens_liq", m.RHOML, m.MWL, m.RHOL, 0.05_r);
  w.Call(Decl<KZProc_PMOLWEIGHT>, block, "Proc_MW_liq", ids(Flash2Call::kProcMolWeightLiq), 0, list, Over(m.X, *list),
         m.MWL);
  w.Call(Decl<KZProc_PMOLWEIGHT>, block, "Proc_MW_vap", ids(Flash2Call::kProcMolWeightVap), 0, list, Over(m.Y, *list),
         m.MWV);
  if constexpr (M::kEntropy)
    w.Call(Decl<KZProc_PENTR_MOL_VAP>, block, "Proc_entr_mol_vap", ids(Flash2Call::kProcEntrMolVap), 0, list, m.T, m.P,
           Over(m.Y, *list), m.SV);
}

// "Phase_fractions" in block 1, "Required_VF" in block 2, the entropy
// variant's "Entr_constraint" in block 3, every other statement in the block
// after it. FLASHBASIS "Equation" or "SmoothEquation" states the equation
// flash (balances, phase factors, then the rigorous or the local properties);
// any other basis the procedure flash (phase factors, the flash its value
// selects, the properties the flash does not give).
template <class M, class Walk>
void Flash2Equations(M& m, Walk& w) {
  const CallColumn<Flash2Call>& ids = kFlash2Calls.Column(M::kForm);
  constexpr int block = M::kEntropy ? 4 : 3;
  FractionsSumToOne(w, 1, "Phase_fractions", m.VF, m.LF);
  RequiredVaporFraction(w, 2, m.VFR, m.VF, m.VFACTOR, m.LFACTOR);
  if constexpr (M::kEntropy) PhaseMix(w, 3, "Entr_constraint", m.S, m.VF * m.SV, m.LF * m.SL);
  if (EquationFlash(w, m)) {
    Flash2Balances(m, w, ids, block);
    if (RigorousMode(w, m))
      Flash2RigorousProperties(m, w, ids, block);
    else
      Flash2LocalProperties(m, w, ids, block);
  } else {
    Flash2ProcedureFlash(m, w, ids, block);
  }
}
