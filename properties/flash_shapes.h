// What the flash sub-models share beyond the conventions of every property
// sub-model (properties/conventions.h): the choice of the flash basis, the
// per-component local equilibrium calls and the explicit Murphree relation.
// Each helper takes the form M, whose members a form may hold as external
// references.
//
//   EquationFlash(r, m)           FLASHBASIS is "Equation" or "SmoothEquation"
//   ProcedureFlashOf(r, m)        the procedure flash any other basis selects:
//                                 "ProcedurePH", "ProcedurePV", "ProcedureTV",
//                                 "Procedure", tested in this order; none for
//                                 any other value
//   BalancesEnthalpy(flash)       every procedure flash but the PH flash,
//                                 which takes H as an input, needs the
//                                 enthalpy balance stated beside it
//   LocalEquilibriumCalls(w, m, block, id, X, EFF)
//                                 for each component i, "Loc_Equilibrium1a"
//                                 PYKXL (Y(i), X(i), EFF(i), 0.0, T, P, i, DSID, 1
//                                 -> RESID(i)) when EFFTYPE is "Vaporization",
//                                 else "Loc_Equilibrium1b" PYKX_MURPHREEL with
//                                 YIN(i) after the 0.0; one declaration per
//                                 component, all with the statement's id
//   MurphreeRelation(w, block, name, Y, YIN, EFF, K, X)
//                                 Y = YIN + EFF * (K * X - YIN)
//   LocalFlash3Parameters(w, m, block, name, id, damping)
//                                 the local three-phase parameter set: DSID,
//                                 LOCK1 and LOCK2 by PFLASH3KC_PAR (flag 1) from
//                                 T, P, X1, X2, Y, LF1, LF2, K1, K2, HL1, HL2, HV,
//                                 RHOML1, RHOML2, RHOL1, RHOL2, RHOV, MWL1, MWL2,
//                                 MWV, the damping integer, LIQIDMETHOD and
//                                 KEYCOMPSA over the key-component set
// and the assignments to the efficiencies and residuals over the component
// list, one loop per ordinal:
//   SpecifyEach(a, ordinal, EFF, list)        specification 4 to every element
//   AssignEach(a, ordinal, EFF, list, 1.0)    the value to every element
#pragma once
#include "properties/conventions.h"
#include "properties/key_components.h"

template <class Array>
void SpecifyEach(Assigner& a, int ordinal, Array& array, KZ_COMPONENTLISTNAME& list) {
  KZ_StringSetIter i(a.Val(list));
  while (i.Next()) a.Spec(ordinal, array(a.Val(i)), 4);
}

template <class Array>
void AssignEach(Assigner& a, int ordinal, Array& array, KZ_COMPONENTLISTNAME& list, double value) {
  KZ_StringSetIter i(a.Val(list));
  while (i.Next()) a.Set(ordinal, array(a.Val(i)), value);
}

template <class Reader, class M>
bool EquationFlash(Reader& r, M& m) {
  return SwitchIs(r, m.FLASHBASIS, "Equation") || SwitchIs(r, m.FLASHBASIS, "SmoothEquation");
}

enum class ProcedureFlash { kNone, kPH, kPV, kTV, kTP };

template <class Reader, class M>
ProcedureFlash ProcedureFlashOf(Reader& r, M& m) {
  if (SwitchIs(r, m.FLASHBASIS, "ProcedurePH")) return ProcedureFlash::kPH;
  if (SwitchIs(r, m.FLASHBASIS, "ProcedurePV")) return ProcedureFlash::kPV;
  if (SwitchIs(r, m.FLASHBASIS, "ProcedureTV")) return ProcedureFlash::kTV;
  if (SwitchIs(r, m.FLASHBASIS, "Procedure")) return ProcedureFlash::kTP;
  return ProcedureFlash::kNone;
}

inline bool BalancesEnthalpy(ProcedureFlash flash) {
  return flash != ProcedureFlash::kNone && flash != ProcedureFlash::kPH;
}

// The liquid and efficiency arrays are the form's (X and EFF, or X1 and EFF1
// of the free-water flash), the liquid own or bound.
template <class M, class Walk, class Liquid, class Efficiency>
void LocalEquilibriumCalls(Walk& w, M& m, int block, int vaporizationId, int murphreeId, Liquid&& liquid,
                           Efficiency& eff) {
  KZ_COMPONENTLISTNAME* list = m.ComponentList();
  const bool vaporization = VaporizationEfficiency(w, m);
  auto&& x = Ref(liquid);
  w.ForS(w.Val(*list), [&](KZ_StringSetIter& i) {
    const char* c = w.Val(i);
    if (vaporization)
      w.Call(Decl<KZProc_PYKXL>, block, "Loc_Equilibrium1a", vaporizationId, 0, list, Ref(m.Y)(c), x(c), eff(c), 0.0,
             m.T, m.P, i, m.DSID, 1, m.RESID(c));
    else
      w.Call(Decl<KZProc_PYKX_MURPHREEL>, block, "Loc_Equilibrium1b", murphreeId, 0, list, Ref(m.Y)(c), x(c), eff(c),
             0.0, m.YIN(c), m.T, m.P, i, m.DSID, 1, m.RESID(c));
  });
}

template <class Walk, class Name>
void MurphreeRelation(Walk& w, int block, Name name, expr::Term y, expr::Term yin, expr::Term eff, expr::Term k,
                      expr::Term x) {
  w.Eq(block, name, y, yin + eff * (k * x - yin));
}

template <class M, class Walk>
void LocalFlash3Parameters(Walk& w, M& m, int block, const char* name, int callId, int damping) {
  KZ_COMPONENTLISTNAME* list = m.ComponentList();
  w.Call(Decl<KZProc_PFLASH3KC_PAR>, block, name, callId, 1, list, m.T, m.P, Over(m.X1, *list), Over(m.X2, *list),
         Over(m.Y, *list), m.LF1, m.LF2, Over(m.K1, *list), Over(m.K2, *list), m.HL1, m.HL2, m.HV, m.RHOML1, m.RHOML2,
         m.RHOL1, m.RHOL2, m.RHOV, m.MWL1, m.MWL2, m.MWV, damping, m.LIQIDMETHOD, Over(m.KEYCOMPSA, KeyComponents(m)),
         m.DSID, m.LOCK1, m.LOCK2);
}
