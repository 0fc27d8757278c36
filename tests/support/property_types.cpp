#include "support/property_types.h"

#include "frame/global_members.h"
#include "properties/conventions.h"

const char* KZ_TESTSPLIT::KZ_ContainerId() { return "Model TESTSPLIT\tV7.2"; }

void KZ_TESTSPLIT::GlobalDefaults(Assigner& a) { DefaultFlashGlobals(*this, a); }

// Ordinals 9 to 22.
void KZ_TESTSPLIT::Statements(Assigner& a) {
  CopySwitch(a, 9, PROPMODE, GLOBALPROPMODE);
  a.Set(10, EFFTYPE, "Vaporization");
  CopySwitch(a, 11, FLASHBASIS, GLOBALFLASHBASIS);
  CopySwitch(a, 12, PROPDAMPING, GLOBALPROPDAMPING);
  CopySwitch(a, 13, FLASHSMOOTHTOL, GLOBALFLASHSMOOTHTOL);
  BoundStateByLimits(*this, a, 14);
  EvenComposition(a, 18, Z, *ComponentList());
  DefaultPolymer(*this, a, 19);
  RigorousForPolymer(*this, a, 21);
}

//   "Phase_fractions", block 1:  1 = VF + LF1 + LF2
//   "Enth_constraint", block 3:  H = VF * HV + LF1 * HL1 + LF2 * HL2
//   "Comp_constraint", block 3, per component: the same for Z(i), Y(i), X1(i), X2(i)
//   "Equilibrium3", block 3:     VFACTOR + SIGMA(Y) = L1FACTOR + SIGMA(X1)
//   FLASHBASIS "Equation": the phase-factor calls "Equilibrium5" (LF1), "Equilibrium6"
//   (LF2), "Equilibrium7" (VF) and "Equilibrium8", ZFACTOR = 1; otherwise
//   the three smoothed forms of the same names
//   PROPMODE "Rigorous": "Rig_mole_dens_liq1", 0.05 * RHOML1 / MWL1 = 0.05 * RHOL1;
//   otherwise "Loc_dens_mol_liq", RHOML1 / MWL1 = RHOL1
//   statement 9, block 2:        SIGMA(Y) = 1
template <class Walk>
void KZ_TESTSPLIT::EquationSection(Walk& w) {
  KZ_COMPONENTLISTNAME& list = *ComponentList();
  FractionsSumToOne(w, 1, "Phase_fractions", VF, LF1, LF2);
  PhaseMix(w, 3, "Enth_constraint", H, VF * HV, LF1 * HL1, LF2 * HL2);
  w.ForS(w.Val(list), [&](KZ_StringSetIter& i) {
    const char* c = w.Val(i);
    PhaseMix(w, 3, "Comp_constraint", Z(c), VF * Y(c), LF1 * X1(c), LF2 * X2(c));
  });
  SumBalance(w, 3, "Equilibrium3", VFACTOR, Y, L1FACTOR, X1, list);
  if (SwitchIs(w, FLASHBASIS, "Equation")) {
    PhaseFactorCall(w, 3, "Equilibrium5", 501, LF1, L1FACTOR, ZFACTOR);
    PhaseFactorCall(w, 3, "Equilibrium6", 502, LF2, L2FACTOR, ZFACTOR);
    PhaseFactorCall(w, 3, "Equilibrium7", 503, VF, VFACTOR, ZFACTOR);
    IsOne(w, 3, "Equilibrium8", ZFACTOR);
  } else {
    SmoothedComplementarity(w, 3, "Equilibrium5", L1FACTOR, LF1, FLASHSMOOTHTOL);
    SmoothedComplementarity(w, 3, "Equilibrium6", L2FACTOR, LF2, FLASHSMOOTHTOL);
    SmoothedComplementarity(w, 3, "Equilibrium7", VFACTOR, VF, FLASHSMOOTHTOL);
  }
  if (RigorousMode(w, *this))
    MassDensityRelation(w, 3, "Rig_mole_dens_liq1", RHOML1, MWL1, RHOL1, 0.05_r);
  else
    MassDensityRelation(w, 3, "Loc_dens_mol_liq", RHOML1, MWL1, RHOL1);
  SumIsOne(w, 2, 9, Y, list);
}

KZ_DEFINE_PROTOCOL(KZ_TESTSPLIT, KZ_GENERICMODEL)
