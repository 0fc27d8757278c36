// The assignments of the three-phase flash sub-models, written
// once over the form M: the plain flash, its external-bound variant (kBound:
// T, P, X1, X2, Y, LF1, LF2, VF, HL1, HL2, HV, RHOV, MWV and EFFTYPE linked,
// and no polymer group) and its entropy variant (kEntropy), which assigns
// what the plain flash assigns. The polymer four-phase flash, whose phases
// are all linked, takes the runs of switches and fixed equilibrium members.
#pragma once
#include "properties/flash_shapes.h"
#include "properties/key_components.h"

// Ordinals 1 to 5: the switches' globals and GLOBALPROPMODE.
template <class M>
void DefaultFlash3SwitchGlobals(M& m, Assigner& a) {
  a.Set(1, *m.GLOBALFLASHBASIS, "Equation");
  a.Set(2, *m.GLOBALFLASHSMOOTHTOL, 1e-6);
  a.Set(3, *m.GLOBALLLSTABILITYCHECK, "On");
  a.Set(4, *m.GLOBALPROPDAMPING, "Off");
  a.Set(5, *m.GLOBALPROPMODE, "Rigorous");
}

// Ordinals 1 to 9, in the globals' order.
template <class M>
void Flash3GlobalDefaults(M& m, Assigner& a) {
  DefaultFlash3SwitchGlobals(m, a);
  DefaultLimitGlobals(m, a, 6);
}

// FLASHBASIS, RIGOR "FULL", PROPDAMPING, FLASHSMOOTHTOL and LLSTABILITYCHECK,
// then KEYCOMPS empty and each key component's name: ordinals `first` to
// first + 6. Returns the next ordinal.
template <class M>
int AssignFlash3Switches(M& m, Assigner& a, int first) {
  int k = first;
  CopySwitch(a, k++, m.FLASHBASIS, m.GLOBALFLASHBASIS);
  a.Set(k++, m.RIGOR, "FULL");
  CopySwitch(a, k++, m.PROPDAMPING, m.GLOBALPROPDAMPING);
  CopySwitch(a, k++, m.FLASHSMOOTHTOL, m.GLOBALFLASHSMOOTHTOL);
  CopySwitch(a, k++, m.LLSTABILITYCHECK, m.GLOBALLLSTABILITYCHECK);
  DefaultKeyComponents(m, a, k);
  return k + 2;
}

// The bounds -1 and 1001 of VFR, as integers; EFF1, EFF2 and RESID each
// specified, then given 1.0, 1.0 and 0.0: ordinals `first` to first + 7.
// Returns the next ordinal.
template <class M>
int FixFlash3Equilibrium(M& m, Assigner& a, int first) {
  int k = first;
  a.Set(k++, m.VFR.LOWER(), -1);
  a.Set(k++, m.VFR.UPPER(), 1001);
  SpecifyEach(a, k++, m.EFF1, *m.ComponentList());
  AssignEach(a, k++, m.EFF1, *m.ComponentList(), 1.0);
  SpecifyEach(a, k++, m.EFF2, *m.ComponentList());
  AssignEach(a, k++, m.EFF2, *m.ComponentList(), 1.0);
  SpecifyEach(a, k++, m.RESID, *m.ComponentList());
  AssignEach(a, k++, m.RESID, *m.ComponentList(), 0.0);
  return k;
}

// Ordinal 10 in both passes.
template <class M>
void Flash3IndexSets(M& m, Assigner& a) {
  IndexKeyComponents(m, a, 10);
}

// Ordinals 11 on, in the first pass. Each form numbers them on in this order:
//   the switches PROPMODE, EFFTYPE "Vaporization" (an own EFFTYPE only),
//   FLASHBASIS, RIGOR "FULL", PROPDAMPING, FLASHSMOOTHTOL, LLSTABILITYCHECK;
//   KEYCOMPS empty, then each key component's name;
//   VALIDPHASES "Vapor-Liquid-Liquid";
//   the bounds of T and P from the global limits (the linked ones where bound);
//   1/n to X1, X2, Y and Z (not in the external-bound form, whose Z keeps its
//   type's default);
//   the bounds -1 and 1001 of VFR, as integers;
//   EFF1, EFF2 and RESID each specified, then given 1.0, 1.0 and 0.0;
//   POLYMERPROP "No", and PROPMODE "Rigorous" when POLYMERPROP is "Yes".
template <class M>
void Flash3Assignments(M& m, Assigner& a) {
  int k = 11;
  CopySwitch(a, k++, m.PROPMODE, m.GLOBALPROPMODE);
  if constexpr (!M::kBound) a.Set(k++, m.EFFTYPE, "Vaporization");
  k = AssignFlash3Switches(m, a, k);
  a.Set(k++, m.VALIDPHASES, "Vapor-Liquid-Liquid");
  BoundStateByLimits(m, a, k);
  k += 4;
  if constexpr (!M::kBound) {
    EvenComposition(a, k++, m.X1, *m.ComponentList());
    EvenComposition(a, k++, m.X2, *m.ComponentList());
    EvenComposition(a, k++, m.Y, *m.ComponentList());
    EvenComposition(a, k++, m.Z, *m.ComponentList());
  }
  k = FixFlash3Equilibrium(m, a, k);
  if constexpr (!M::kBound) {
    a.Set(k++, m.POLYMERPROP, "No");
    RigorousForPolymer(m, a, k);
  }
}
