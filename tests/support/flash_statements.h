// The statements both forms of the test flash share, written once as
// function templates over the form M: a member that one form holds as an
// external reference is used as an own one, and Ref takes its elements and
// attributes. The call identifiers are each form's own.
#pragma once
#include "frame/value_helpers.h"
#include "procedures/declarations.h"
#include "properties/call_sites.h"
#include "types/protocol.h"

enum class TestFlashCall {
  kEquilibrium3,
  kEquilibrium4,
  kEnthalpy,
  kParameters,
  kLocalParameters,
  kLocalEquilibrium,
  kCount
};
enum class TestFlashForm { kPlain, kBound, kCount };

// Each call's identifier in the plain and the bound form; the parameter
// call is unnamed.
inline constexpr CallRow<TestFlashCall, TestFlashForm> kTestFlashCallRows[] = {
    {TestFlashCall::kEquilibrium3, {101, 201}},    {TestFlashCall::kEquilibrium4, {102, 202}},
    {TestFlashCall::kEnthalpy, {103, 203}},        {TestFlashCall::kParameters, {{6, 104}, {6, 204}}},
    {TestFlashCall::kLocalParameters, {105, 205}}, {TestFlashCall::kLocalEquilibrium, {106, 206}},
};
inline constexpr CallSites<TestFlashCall, TestFlashForm> kTestFlashCalls(kTestFlashCallRows);

// Ordinals 1 to 3.
template <class M>
void TestFlashGlobalDefaults(M& m, Assigner& a) {
  a.Set(1, *m.GLOBALPROPMODE, "Rigorous");
  a.Set(2, *m.T_MAX, 1995.0);
  a.Set(3, *m.T_MIN, -214.0);
}

// Ordinals 4 to 9: the mode from its global, the temperature's bounds from
// the global limits, every efficiency given as 1, and in the plain form only
// (the bound form's composition is its holder's) an even liquid composition.
template <class M>
void TestFlashStatements(M& m, Assigner& a) {
  a.Set(4, m.PROPMODE, a.Val(*m.GLOBALPROPMODE));
  a.Set(5, Ref(m.T).LOWER(), a.Val(*m.T_MIN));
  a.Set(6, Ref(m.T).UPPER(), a.Val(*m.T_MAX));
  const KZ_SetValue& names = a.Val(*m.ComponentList());
  KZ_StringSetIter i(names);
  while (i.Next()) a.Spec(7, m.EFF(a.Val(i)), 4);
  KZ_StringSetIter j(names);
  while (j.Next()) a.Set(8, m.EFF(a.Val(j)), 1.0);
  if constexpr (!M::kBound) {
    KZ_StringSetIter k(names);
    while (k.Next()) a.Set(9, m.X(a.Val(k)), 1.0 / static_cast<double>(ValueSetSize(names)));
  }
}

//   "Phase_fractions", block 1: 1 = VF + LF
//   "Equilibrium3", block 2:     CALL PPHASEFAC (LF, LFACTOR -> ZFACTOR)
//   "Equilibrium4", block 2:     CALL PPHASEFAC (VF, VFACTOR -> ZFACTOR)
//   "Equilibrium5", block 2:     ZFACTOR = 1
//   PROPMODE "Rigorous":
//     "Rig_enth_mol_vap", block 3: CALL PENTH_MOL_VAP (T, P, Y(*) -> HV)
//     "KZ_Eqn6", block 3:          CALL PPARAMBIN ("NRTL", 1 -> KIJ(*, *))
//   otherwise:
//     "Loc_vapor_par", block 3:    CALL PVAPOR_PAR (T, P, Y(*) -> DSID), flag 1
//     for each component i:
//       "Loc_Equilibrium1a", block 3: CALL PYKXL (Y(i), X(i), EFF(i), 0.0, T, P, i, DSID, 1 -> RESID(i))
//   EFFTYPE not "Vaporization", for each component i:
//     "Murphree", block 3: Y(i) = EFF(i) * X(i)
template <class M, class Walk>
void TestFlashEquations(M& m, Walk& w, const CallColumn<TestFlashCall>& ids) {
  using K = TestFlashCall;
  KZ_COMPONENTLISTNAME& list = *m.ComponentList();
  w.Eq(1, "Phase_fractions", 1.0_r, m.VF + m.LF);
  w.Call(Decl<KZProc_PPHASEFAC>, 2, "Equilibrium3", ids(K::kEquilibrium3), 0, nullptr, m.LF, m.LFACTOR, m.ZFACTOR);
  w.Call(Decl<KZProc_PPHASEFAC>, 2, "Equilibrium4", ids(K::kEquilibrium4), 0, nullptr, m.VF, m.VFACTOR, m.ZFACTOR);
  w.Eq(2, "Equilibrium5", -1.0_r + m.ZFACTOR);
  if (TextIs(w.Val(m.PROPMODE), "Rigorous")) {
    w.Call(Decl<KZProc_PENTH_MOL_VAP>, 3, "Rig_enth_mol_vap", ids(K::kEnthalpy), 0, &list, m.T, m.P, Over(m.Y, list),
           m.HV);
    w.Call(Decl<KZProc_PPARAMBIN>, 3, ids.Site(K::kParameters).number, ids(K::kParameters), 0, &list, "NRTL", 1,
           Over(m.KIJ, list, list));
  } else {
    w.Call(Decl<KZProc_PVAPOR_PAR>, 3, "Loc_vapor_par", ids(K::kLocalParameters), 1, &list, m.T, m.P, Over(m.Y, list),
           m.DSID);
    w.ForS(w.Val(list), [&](KZ_StringSetIter& i) {
      const char* c = w.Val(i);
      w.Call(Decl<KZProc_PYKXL>, 3, "Loc_Equilibrium1a", ids(K::kLocalEquilibrium), 0, &list, Ref(m.Y)(c), Ref(m.X)(c),
             m.EFF(c), 0.0, m.T, m.P, i, m.DSID, 1, m.RESID(c));
    });
  }
  if (!TextIs(w.Val(m.EFFTYPE), "Vaporization")) {
    w.ForS(w.Val(list), [&](KZ_StringSetIter& i) {
      const char* c = w.Val(i);
      w.Eq(3, "Murphree", Ref(m.Y)(c), m.EFF(c) * Ref(m.X)(c));
    });
  }
}
