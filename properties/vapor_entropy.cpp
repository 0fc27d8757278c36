#include "properties/vapor_entropy.h"

#include "properties/conventions.h"

const char* KZ_PROPS_VAP_ENTR::KZ_ContainerId() { return "Model PROPS_VAP_ENTR\tV7.2"; }

// Block 1 is the first after the vapour sub-model's. The polymer switch
// changes nothing here: the entropy routine has no polymer form.
template <class Walk>
void KZ_PROPS_VAP_ENTR::EquationSection(Walk& w) {
  KZ_COMPONENTLISTNAME* list = ComponentList();
  if (RigorousMode(w, *this)) {
    w.Call(Decl<KZProc_PENTR_MOL_VAP>, 1, "Rig_entr_mol_vap", 87687320, 0, list, T, P, Over(Y, *list), S);
  } else {
    w.Call(Decl<KZProc_PVAP_ENTR_PAR>, 1, "Loc_entr_par", 87688128, 1, list, T, P, Over(Y, *list), DSID_ENTR);
    w.Call(Decl<KZProc_PENTR_MOL_VAPL>, 1, "Loc_entr_mol_vap", 87688928, 0, list, T, P, Over(Y, *list), DSID_ENTR, S);
  }
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_VAP_ENTR, KZ_PROPS_VAPOR)
