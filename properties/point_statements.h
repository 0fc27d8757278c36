// The statements of the bubble- and dew-point sub-models, written once over
// the form M with the composition the form sums and its call identifiers.
#pragma once
#include "properties/conventions.h"

// In statement order: the rigorous list, then the local list.
struct PointCallIds {
  int rigEnthMolVap, rigDensMolVap, rigDensMolLiq, rigEnthMolLiq, rigKValues, rigMolWeightLiq, rigMolWeightVap,
      locParameters, locEnthMolVap, locDensMolVap, locEnthMolLiq, locDensMassLiq, locMolWeightLiq, locMolWeightVap,
      locKValues;
};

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
// of `summed` equal to 1 in block 2, then in block 3 the rigorous list, or
// the local list whose parameter fit takes HALF as its liquid fraction and
// no damping (0).
template <class M, class Walk, class Summed>
void PointEquations(M& m, Walk& w, Summed& summed, const PointCallIds& ids) {
  KZ_COMPONENTLISTNAME* list = m.ComponentList();
  w.ForS(w.Val(*list), [&](KZ_StringSetIter& i) {
    const char* c = w.Val(i);
    w.Eq(1, "Equilibrium1", [&] {
      w.Op(opMinus);
      w.Var(m.Y(c));
      w.Op(opTimes);
      w.Var(m.K(c));
      w.Var(m.X(c));
    });
  });
  SumIsOne(w, 2, "Equilibrium2", summed, *list);
  if (RigorousMode(w, m)) {
    w.Call(Decl<KZProc_PENTH_MOL_VAP>, 3, "Rig_enth_mol_vap", ids.rigEnthMolVap, 0, list, m.T, m.P, Over(m.Y, *list),
           m.HV);
    w.Call(Decl<KZProc_PDENS_MOL_VAP>, 3, "Rig_dens_mol_vap", ids.rigDensMolVap, 0, list, m.T, m.P, Over(m.Y, *list),
           m.RHOV);
    w.Call(Decl<KZProc_PDENS_MOL_LIQ>, 3, "Rig_dens_mol_liq", ids.rigDensMolLiq, 0, list, m.T, m.P, Over(m.X, *list),
           m.RHOL);
    MassDensityRelation(w, 3, "Rig_mole_dens_liq", m.RHOML, m.MWL, m.RHOL, 0.05);
    w.Call(Decl<KZProc_PENTH_MOL_LIQ>, 3, "Rig_enth_mol_liq1", ids.rigEnthMolLiq, 0, list, m.T, m.P, Over(m.X, *list),
           m.HL);
    w.Call(Decl<KZProc_PKVALUES>, 3, "Rig_kvalues", ids.rigKValues, 0, list, m.T, m.P, Over(m.X, *list),
           Over(m.Y, *list), Over(m.K, *list));
    w.Call(Decl<KZProc_PMOLWEIGHT>, 3, "Rig_molweight1", ids.rigMolWeightLiq, 0, list, Over(m.X, *list), m.MWL);
    w.Call(Decl<KZProc_PMOLWEIGHT>, 3, "Rig_molweight2", ids.rigMolWeightVap, 0, list, Over(m.Y, *list), m.MWV);
    return;
  }
  w.Call(Decl<KZProc_PFLASH2_PAR>, 3, "Local_flash2_par", ids.locParameters, 1, list, m.T, m.P, Over(m.X, *list),
         Over(m.Y, *list), m.HALF, Over(m.K, *list), m.HL, m.HV, m.RHOML, m.RHOV, m.MWL, m.MWV, 0, m.DSID);
  w.Call(Decl<KZProc_PENTH_MOL_VAPL>, 3, "Local_enth_mol_vap", ids.locEnthMolVap, 0, list, m.T, m.P, Over(m.Y, *list),
         m.DSID, m.HV);
  w.Call(Decl<KZProc_PDENS_MOL_VAPL>, 3, "Local_dens_mol_vap", ids.locDensMolVap, 0, list, m.T, m.P, m.DSID, m.RHOV);
  w.Call(Decl<KZProc_PENTH_MOL_LIQL>, 3, "Local_enth_mol_liq1", ids.locEnthMolLiq, 0, list, m.T, Over(m.X, *list),
         m.DSID, 1, m.HL);
  w.Call(Decl<KZProc_PDENS_MASS_LIQL>, 3, "Local_dens_mass_liq1", ids.locDensMassLiq, 0, list, m.T, m.DSID, 1, m.RHOML);
  MassDensityRelation(w, 3, "Loc_mole_dens_liq", m.RHOML, m.MWL, m.RHOL, 0.05);
  w.Call(Decl<KZProc_PMOLWEIGHTL>, 3, "Local_molewt_liq1", ids.locMolWeightLiq, 0, list, Over(m.X, *list), m.DSID,
         m.MWL);
  w.Call(Decl<KZProc_PMOLWEIGHTL>, 3, "Local_molewt_vap", ids.locMolWeightVap, 0, list, Over(m.Y, *list), m.DSID,
         m.MWV);
  w.Call(Decl<KZProc_PKVALUESL>, 3, "Local_kvalues1", ids.locKValues, 0, list, m.T, m.P, m.DSID, 1, Over(m.K, *list));
}
