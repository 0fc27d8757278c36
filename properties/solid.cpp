/*
 * Prepares the solid's mode switch, state bounds and starting composition, then computes H, RHO
 * and MW by three calls that share X but take none of each other's results.
 */
#include "properties/solid.h"

#include "properties/conventions.h"

const char* KZ_PROPS_SOLID::KZ_ContainerId() { return "Model PROPS_SOLID\tV7.2"; }

void KZ_PROPS_SOLID::GlobalDefaults(Assigner& a) { DefaultPropertyGlobals(*this, a); }

void KZ_PROPS_SOLID::Statements(Assigner& a) {
  // No call below reads PROPMODE, so switching it leaves the equations unchanged.
  CopySwitch(a, 6, PROPMODE, GLOBALPROPMODE);
  BoundStateByLimits(*this, a, 7);
  EvenComposition(a, 11, X, *ComponentList());
}

// One call per block, in every property mode.
template <class Walk>
void KZ_PROPS_SOLID::EquationSection(Walk& w) {
  KZ_COMPONENTLISTNAME* list = ComponentList();
  w.Call(Decl<KZProc_PENTH_MOL_SOL_PK>, 1, "Rig_enth_mol_sol", 87596720, 0, list, T, P, Over(X, *list), H);
  w.Call(Decl<KZProc_PDENS_MOL_SOL_PK>, 2, "Rig_dens_mol_sol", 87597400, 0, list, T, P, Over(X, *list), RHO);
  // Molar weight depends on composition alone, so T and P are not passed.
  w.Call(Decl<KZProc_PMOLWEIGHT>, 3, "Rig_molweight", 87597904, 0, list, Over(X, *list), MW);
}

KZ_DEFINE_PROTOCOL(KZ_PROPS_SOLID, KZ_GENERICMODEL)
