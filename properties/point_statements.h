// The statements of the bubble- and dew-point sub-models, written once over
// the form M; the forms differ in the composition they sum and in their call
// identifiers.
#pragma once
#include "properties/call_sites.h"
#include "properties/conventions.h"
#include "properties/points.h"

// The procedure calls in statement order: the rigorous list, then the local
// list.
enum class PointCall {
  kRigEnthMolVap,
  kRigDensMolVap,
  kRigDensMolLiq,
  kRigEnthMolLiq,
  kRigKValues,
  kRigMolWeightLiq,
  kRigMolWeightVap,
  kLocParameters,
  kLocEnthMolVap,
  kLocDensMolVap,
  kLocEnthMolLiq,
  kLocDensMassLiq,
  kLocMolWeightLiq,
  kLocMolWeightVap,
  kLocKValues,
  kCount
};

// Each call's identifier in the bubble-point form and the dew-point form.
inline constexpr CallRow<PointCall, PointForm> kPointCallRows[] = {
    {PointCall::kRigEnthMolVap, {88963232, 88990112}},   {PointCall::kRigDensMolVap, {88963928, 88990808}},
    {PointCall::kRigDensMolLiq, {88964600, 88991480}},   {PointCall::kRigEnthMolLiq, {88965776, 88992648}},
    {PointCall::kRigKValues, {88966520, 88993392}},      {PointCall::kRigMolWeightLiq, {88967032, 88993912}},
    {PointCall::kRigMolWeightVap, {88967528, 88994408}}, {PointCall::kLocParameters, {88969064, 88995944}},
    {PointCall::kLocEnthMolVap, {88969848, 88996720}},   {PointCall::kLocDensMolVap, {88970520, 88997392}},
    {PointCall::kLocEnthMolLiq, {88971192, 88998088}},   {PointCall::kLocDensMassLiq, {88971784, 88998656}},
    {PointCall::kLocMolWeightLiq, {88972904, 88999776}}, {PointCall::kLocMolWeightVap, {88973464, 89000336}},
    {PointCall::kLocKValues, {88974112, 89000984}},
};
inline constexpr CallSites<PointCall, PointForm> kPointCalls(kPointCallRows);

// Ordinals 6 to 14; the globals' defaults (1 to 5) come first. HALF, the
// liquid fraction the parameter fit is given, is fixed at 0.5.
template <class M>
void PointStatements(M& m, Assigner& a) {
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  CopySwitch(a, 6, m.PROPMODE, m.GLOBALPROPMODE);
  BoundStateByLimits(m, a, 7);
  EvenComposition(a, 11, m.X, list);
  EvenComposition(a, 12, m.Y, list);
  a.Set(13, m.HALF, 0.5);
  a.Spec(14, m.HALF, 4);
}

// "Equilibrium1" Y(i) = K(i) * X(i) for every component in block 1, the sum
// of the vapour's mole fractions (at the bubble point) or the liquid's (at
// the dew point) equal to 1 in block 2, then in block 3 the rigorous list, or
// the local list whose parameter fit takes HALF as its liquid fraction and
// no damping (0).
template <class M, class Walk>
void PointEquations(M& m, Walk& w) {
  auto& summed = M::kForm == PointForm::kBubble ? m.Y : m.X;
  const CallColumn<PointCall>& ids = kPointCalls.Column(M::kForm);
  KZ_COMPONENTLISTNAME* list = m.ComponentList();
  w.ForS(w.Val(*list), [&](KZ_StringSetIter& i) {
    const char* c = w.Val(i);
    w.Eq(1, "Equilibrium1", m.Y(c), m.K(c) * m.X(c));
  });
  SumIsOne(w, 2, "Equilibrium2", summed, *list);
  if (RigorousMode(w, m)) {
    w.Call(Decl<KZProc_PENTH_MOL_VAP>, 3, "Rig_enth_mol_vap", ids(PointCall::kRigEnthMolVap), 0, list, m.T, m.P,
           Over(m.Y, *list), m.HV);
    w.Call(Decl<KZProc_PDENS_MOL_VAP>, 3, "Rig_dens_mol_vap", ids(PointCall::kRigDensMolVap), 0, list, m.T, m.P,
           Over(m.Y, *list), m.RHOV);
    w.Call(Decl<KZProc_PDENS_MOL_LIQ>, 3, "Rig_dens_mol_liq", ids(PointCall::kRigDensMolLiq), 0, list, m.T, m.P,
           Over(m.X, *list), m.RHOL);
    MassDensityRelation(w, 3, "Rig_mole_dens_liq", m.RHOML, m.MWL, m.RHOL, 0.05_r);
    w.Call(Decl<KZProc_PENTH_MOL_LIQ>, 3, "Rig_enth_mol_liq1", ids(PointCall::kRigEnthMolLiq), 0, list, m.T, m.P,
           Over(m.X, *list), m.HL);
    w.Call(Decl<KZProc_PKVALUES>, 3, "Rig_kvalues", ids(PointCall::kRigKValues), 0, list, m.T, m.P, Over(m.X, *list),
           Over(m.Y, *list), Over(m.K, *list));
    w.Call(Decl<KZProc_PMOLWEIGHT>, 3, "Rig_molweight1", ids(PointCall::kRigMolWeightLiq), 0, list, Over(m.X, *list),
           m.MWL);
    w.Call(Decl<KZProc_PMOLWEIGHT>, 3, "Rig_molweight2", ids(PointCall::kRigMolWeightVap), 0, list, Over(m.Y, *list),
           m.MWV);
    return;
  }
  w.Call(Decl<KZProc_PFLASH2_PAR>, 3, "Local_flash2_par", ids(PointCall::kLocParameters), 1, list, m.T, m.P,
         Over(m.X, *list), Over(m.Y, *list), m.HALF, Over(m.K, *list), m.HL, m.HV, m.RHOML, m.RHOV, m.MWL, m.MWV, 0,
         m.DSID);
  w.Call(Decl<KZProc_PENTH_MOL_VAPL>, 3, "Local_enth_mol_vap", ids(PointCall::kLocEnthMolVap), 0, list, m.T, m.P,
         Over(m.Y, *list), m.DSID, m.HV);
  w.Call(Decl<KZProc_PDENS_MOL_VAPL>, 3, "Local_dens_mol_vap", ids(PointCall::kLocDensMolVap), 0, list, m.T, m.P,
         m.DSID, m.RHOV);
  w.Call(Decl<KZProc_PENTH_MOL_LIQL>, 3, "Local_enth_mol_liq1", ids(PointCall::kLocEnthMolLiq), 0, list, m.T,
         Over(m.X, *list), m.DSID, 1, m.HL);
  w.Call(Decl<KZProc_PDENS_MASS_LIQL>, 3, "Local_dens_mass_liq1", ids(PointCall::kLocDensMassLiq), 0, list, m.T, m.DSID,
         1, m.RHOML);
  MassDensityRelation(w, 3, "Loc_mole_dens_liq", m.RHOML, m.MWL, m.RHOL, 0.05_r);
  w.Call(Decl<KZProc_PMOLWEIGHTL>, 3, "Local_molewt_liq1", ids(PointCall::kLocMolWeightLiq), 0, list, Over(m.X, *list),
         m.DSID, m.MWL);
  w.Call(Decl<KZProc_PMOLWEIGHTL>, 3, "Local_molewt_vap", ids(PointCall::kLocMolWeightVap), 0, list, Over(m.Y, *list),
         m.DSID, m.MWV);
  w.Call(Decl<KZProc_PKVALUESL>, 3, "Local_kvalues1", ids(PointCall::kLocKValues), 0, list, m.T, m.P, m.DSID, 1,
         Over(m.K, *list));
}
