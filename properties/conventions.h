// What every property sub-model shares, written once. Each helper takes the
// form M (a plain type or its external-bound variant), or members own or
// bound, so both forms call the same helpers. Ordinals, blocks, names and call identifiers are the
// caller's; a helper states one statement, or the run of ordinals it says.
// Member rows: properties/property_members.h.
//
// Assignments (a: the Assigner):
//   DefaultPropertyGlobals(m, a)      1-5: GLOBALPROPMODE "Rigorous", P_MAX 500.0,
//                                     P_MIN 1e-5, T_MAX 1995.0, T_MIN -214.0
//   DefaultFlashGlobals(m, a)         1-8: GLOBALFLASHBASIS "Equation",
//                                     GLOBALFLASHSMOOTHTOL 1e-6, GLOBALPROPDAMPING "Off",
//                                     then the five above
//   DefaultFlashBasisGlobals(m, a, 1)   the first two of these, from the ordinal given,
//   DefaultFlashSwitchGlobals(m, a, 1)  and the first three
//   DefaultLimitGlobals(m, a, 6)      6-9: P_MAX to T_MIN, for types whose globals
//                                     interleave others
//   CopySwitch(a, 6, m.PROPMODE, m.GLOBALPROPMODE)
//                                     the global's value when the assignment runs
//   BoundStateByLimits(m, a, 7)       7-10: T.LOWER T_MIN, T.UPPER T_MAX, P.LOWER P_MIN,
//                                     P.UPPER P_MAX (the linked T and P where bound)
//   EvenComposition(a, 11, m.X, *m.ComponentList())
//                                     1/n to each component's element, n read anew;
//                                     nothing for an empty list
//   FixEach(a, 28, m.EFF1, *m.ComponentList(), 1.0)
//                                     28: the specification 4 of each element,
//                                     29: each element's value
//   DefaultPolymer(m, a, 12)          12: POLYMERPROP "No"; 13: SEGMENTS, the list's
//                                     option "SEGMENTS"
//   RigorousForPolymer(m, a, 14)      PROPMODE "Rigorous" when POLYMERPROP is "Yes"
//                                     ignoring case
//
// Switch tests, through the assigner or either walker (r); each compares its
// switch with one literal ignoring case, and any other value takes the other
// branch:
//   RigorousMode(r, m)                PROPMODE is "Rigorous"
//   PolymerForms(r, m)                POLYMERPROP is not "No"
//   VaporizationEfficiency(r, m)      EFFTYPE is "Vaporization"
//   DampingFlag(r, m)                 0 when PROPDAMPING is "Off", else 1
//   SwitchIs(r, m.FLASHBASIS, "Equation")   any other test
//
// Equation shapes, each one statement (number or name) in `block`, terms
// emitted in the order written:
//   MassDensityRelation(w, 1, "Rig_dens_mass_liq", RHOM, MW, RHO)   RHOM / MW = RHO
//   MassDensityRelation(w, 3, "Rig_mole_dens_liq", RHOML, MWL, RHOL, 0.05_r)
//                                     0.05 * RHOML / MWL = 0.05 * RHOL
//   SmoothedComplementarity(w, 3, "Equilibrium3", LFACTOR, LF, FLASHSMOOTHTOL)
//                                     LFACTOR = 0.5 * ((LFACTOR - LF) + sqrt(sqr(LFACTOR - LF) + tol))
//   SmoothedComplementaritySquared(w, 5, "Salt_Factor", SFACTOR(i), SF(i), STOL)
//                                     the same with sqr(tol) in place of tol
//   RequiredVaporFraction(w, 2, VFR, VF, VFACTOR, LFACTOR)         "Required_VF": VFR = (VF - VFACTOR) + LFACTOR
//   PhaseFactorCall(w, 3, "Equilibrium3", id, LF, LFACTOR, ZFACTOR) KZProc_PPHASEFAC, flag 0
// The shapes other folders write too (phase fractions and mixtures, the
// mixture density, sum balances, x = 1) are in types/equation_shapes.h.
// A procedure call is w.Call (types/walkers.h): it names
// its block, number or name, call identifier and flag; its mode is the
// declaration row's (procedures/declarations.def).
#pragma once
#include "frame/value_helpers.h"
#include "procedures/declarations.h"
#include "types/component_list_options.h"
#include "types/equation_shapes.h"
#include "types/protocol.h"

// ---- assignments

template <class M>
void DefaultLimitGlobals(M& m, Assigner& a, int first) {
  a.Set(first, *m.P_MAX, 500.0);
  a.Set(first + 1, *m.P_MIN, 1e-5);
  a.Set(first + 2, *m.T_MAX, 1995.0);
  a.Set(first + 3, *m.T_MIN, -214.0);
}

template <class M>
void DefaultFlashBasisGlobals(M& m, Assigner& a, int first) {
  a.Set(first, *m.GLOBALFLASHBASIS, "Equation");
  a.Set(first + 1, *m.GLOBALFLASHSMOOTHTOL, 1e-6);
}

template <class M>
void DefaultFlashSwitchGlobals(M& m, Assigner& a, int first) {
  DefaultFlashBasisGlobals(m, a, first);
  a.Set(first + 2, *m.GLOBALPROPDAMPING, "Off");
}

template <class M>
void DefaultPropertyGlobals(M& m, Assigner& a) {
  a.Set(1, *m.GLOBALPROPMODE, "Rigorous");
  DefaultLimitGlobals(m, a, 2);
}

template <class M>
void DefaultFlashGlobals(M& m, Assigner& a) {
  DefaultFlashSwitchGlobals(m, a, 1);
  a.Set(4, *m.GLOBALPROPMODE, "Rigorous");
  DefaultLimitGlobals(m, a, 5);
}

template <class Switch, class Global>
void CopySwitch(Assigner& a, int ordinal, Switch& local, Global& global) {
  a.Set(ordinal, local, a.Val(*global));
}

template <class M>
void BoundStateByLimits(M& m, Assigner& a, int first) {
  a.Set(first, Ref(m.T).LOWER(), a.Val(*m.T_MIN));
  a.Set(first + 1, Ref(m.T).UPPER(), a.Val(*m.T_MAX));
  a.Set(first + 2, Ref(m.P).LOWER(), a.Val(*m.P_MIN));
  a.Set(first + 3, Ref(m.P).UPPER(), a.Val(*m.P_MAX));
}

template <class Array>
void EvenComposition(Assigner& a, int ordinal, Array&& composition, KZ_COMPONENTLISTNAME& list) {
  KZ_StringSetIter i(a.Val(list));
  while (i.Next()) a.Set(ordinal, Ref(composition)(a.Val(i)), 1.0 / static_cast<double>(ValueSetSize(a.Val(list))));
}

// Every element of an array over `list` fixed at `value`: the specification
// 4 of each (ordinal `first`), then each value (first + 1).
template <class Array>
void FixEach(Assigner& a, int first, Array& array, KZ_COMPONENTLISTNAME& list, double value) {
  KZ_StringSetIter i(a.Val(list));
  while (i.Next()) a.Spec(first, array(a.Val(i)), 4);
  i.Reset();
  while (i.Next()) a.Set(first + 1, array(a.Val(i)), value);
}

template <class M>
void DefaultPolymer(M& m, Assigner& a, int first) {
  a.Set(first, m.POLYMERPROP, "No");
  a.Set(first + 1, m.SEGMENTS, m.ComponentList()->Options()(ListOption("SEGMENTS")).v());
}

template <class M>
void RigorousForPolymer(M& m, Assigner& a, int ordinal) {
  if (TextIs(a.Val(m.POLYMERPROP), "Yes")) a.Set(ordinal, m.PROPMODE, "Rigorous");
}

// ---- switch tests

template <class Reader, class Switch>
bool SwitchIs(Reader& r, Switch& value, const char* literal) {
  return TextIs(r.Val(value), literal);
}
template <class Reader, class M>
bool RigorousMode(Reader& r, M& m) {
  return SwitchIs(r, m.PROPMODE, "Rigorous");
}
template <class Reader, class M>
bool PolymerForms(Reader& r, M& m) {
  return !SwitchIs(r, m.POLYMERPROP, "No");
}
template <class Reader, class M>
bool VaporizationEfficiency(Reader& r, M& m) {
  return SwitchIs(r, m.EFFTYPE, "Vaporization");
}
template <class Reader, class M>
int DampingFlag(Reader& r, M& m) {
  return SwitchIs(r, m.PROPDAMPING, "Off") ? 0 : 1;
}

// ---- equation shapes

template <class Walk, class Name>
void MassDensityRelation(Walk& w, int block, Name name, expr::Term massDensity, expr::Term molarWeight,
                         expr::Term molarDensity) {
  w.Eq(block, name, massDensity / molarWeight, molarDensity);
}
template <class Walk, class Name>
void MassDensityRelation(Walk& w, int block, Name name, expr::Term massDensity, expr::Term molarWeight,
                         expr::Term molarDensity, expr::Real scale) {
  w.Eq(block, name, scale * massDensity / molarWeight, scale * molarDensity);
}

namespace property_detail {
template <class Walk, class Name, class Tolerance>
void Smoothed(Walk& w, int block, Name name, expr::Term factor, expr::Term fraction, const Tolerance& tolerance) {
  w.Eq(block, name, factor, 0.5_r * ((factor - fraction) + Sqrt(Sqr(factor - fraction) + tolerance)));
}
}  // namespace property_detail

template <class Walk, class Name>
void SmoothedComplementarity(Walk& w, int block, Name name, expr::Term factor, expr::Term fraction,
                             expr::Term tolerance) {
  property_detail::Smoothed(w, block, name, factor, fraction, tolerance);
}

template <class Walk, class Name>
void SmoothedComplementaritySquared(Walk& w, int block, Name name, expr::Term factor, expr::Term fraction,
                                    expr::Term tolerance) {
  property_detail::Smoothed(w, block, name, factor, fraction, Sqr(tolerance));
}

// "Required_VF": the vapour fraction asked for, VFR = (VF - VFACTOR) +
// `liquid`, the liquid phases' factors as the flash writes them.
template <class Walk, class Liquid>
void RequiredVaporFraction(Walk& w, int block, expr::Term required, expr::Term fraction, expr::Term factor,
                           Liquid&& liquid) {
  w.Eq(block, "Required_VF", required, (fraction - factor) + std::forward<Liquid>(liquid));
}

template <class Walk, class Name>
void PhaseFactorCall(Walk& w, int block, Name name, int callId, expr::Term fraction, expr::Term factor,
                     expr::Term zfactor) {
  w.Call(Decl<KZProc_PPHASEFAC>, block, name, callId, 0, nullptr, fraction, factor, zfactor);
}
