#include "properties/vapor.h"

#include "properties/conventions.h"

const char* KZ_PROPS_VAPOR::KZ_ContainerId() { return "Model PROPS_VAPOR\tV7.2"; }

void KZ_PROPS_VAPOR::GlobalDefaults(Assigner& a) { DefaultPropertyGlobals(*this, a); }

void KZ_PROPS_VAPOR::Statements(Assigner& a) {
  CopySwitch(a, 6, PROPMODE, GLOBALPROPMODE);
  BoundStateByLimits(*this, a, 7);
  EvenComposition(a, 11, Y, *ComponentList());
  DefaultPolymer(*this, a, 12);
  RigorousForPolymer(*this, a, 14);
}

// The property calls in block 1: the rigorous routines, or their unnamed
// polymer forms, or the parameter set DSID and its two evaluators. The molar
// weight comes from the same routine in every mode, in block 2.
template <class Walk>
void KZ_PROPS_VAPOR::EquationSection(Walk& w) {
  KZ_COMPONENTLISTNAME* list = ComponentList();
  if (RigorousMode(w, *this)) {
    if (!PolymerForms(w, *this)) {
      w.Call(Decl<KZProc_PENTH_MOL_VAP>, 1, "Rig_enth_mol_vap", 87673984, 0, list, T, P, Over(Y, *list), H);
      w.Call(Decl<KZProc_PDENS_MOL_VAP>, 1, "Rig_dens_mol_vap", 87674680, 0, list, T, P, Over(Y, *list), RHO);
    } else {
      w.Call(Decl<KZProc_PENTH_MOL_VAPP>, 1, 3, 87675688, 0, list, T, P, Over(Y, *list), ZMOMC, Over(SFLOWC, SEGMENTS),
             SMOMC, H);
      w.Call(Decl<KZProc_PDENS_MOL_VAPP>, 1, 4, 87676616, 0, list, T, P, Over(Y, *list), ZMOMC, Over(SFLOWC, SEGMENTS),
             SMOMC, RHO);
    }
  } else {
    w.Call(Decl<KZProc_PVAPOR_PAR>, 1, "Loc_vapor_par", 87677408, 1, list, T, P, Over(Y, *list), DSID);
    w.Call(Decl<KZProc_PENTH_MOL_VAPL>, 1, "Loc_enth_mol_vap", 87678184, 0, list, T, P, Over(Y, *list), DSID, H);
    w.Call(Decl<KZProc_PDENS_MOL_VAPL>, 1, "Loc_dens_mol_vap", 87678856, 0, list, T, P, DSID, RHO);
  }
  w.Call(Decl<KZProc_PMOLWEIGHT>, 2, "Rig_molweight", 87679352, 0, list, Over(Y, *list), MW);
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_VAPOR, KZ_GENERICMODEL)
