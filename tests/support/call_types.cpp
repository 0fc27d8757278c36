#include "support/call_types.h"

#include "frame/array_members.h"

#include "procedures/declarations.h"

const char* KZ_TESTARRAYCALLS::KZ_ContainerId() { return "Model TESTARRAYCALLS\tV7.2"; }

void KZ_TESTARRAYCALLS::Statements(Assigner& a) {
  a.Set(1, SUBS, KZ_IntSetValue(1, 2));
  a.Set(2, TERMS, KZ_IntSetValue(1, 2));
}

//   "Mixture_MW", block 1:  CALL PMOLWEIGHT (Z(c) for c in the list -> MW)
//   "Sub1_MW", block 1:     CALL PMOLWEIGHT (ZS(1, c) for c in the list -> MW1)
//   "KZ_Eqn3", block 2:     CALL PPARAMBIN ("NRTL", 1 -> KIJ(i, j))
//   "Terms", block 2:       CALL PPARAMBINT ("NRTL", 2 -> KIJT(t, i, j))
//   for each component c:
//     "Params", block 3:    CALL PPARAM (c, 1 -> PAR(c, j))
//   "Factor", block 4:      CALL PPHASEFAC (MW, MW1 -> FACTOR), the table's mode
//   "Own_mode", block 4:    CALL PPHASEFAC (MW1, MW -> FACTOR1), mode 7
template <class Walk>
void KZ_TESTARRAYCALLS::EquationSection(Walk& w) {
  KZ_COMPONENTLISTNAME& list = *ComponentList();
  w.Call(Decl<KZProc_PMOLWEIGHT>, 1, "Mixture_MW", 11, 0, &list, Over(Z, list), MW);
  w.Call(Decl<KZProc_PMOLWEIGHT>, 1, "Sub1_MW", 12, 0, &list, Over(Slice(ZS, 1), list), MW1);
  w.Call(Decl<KZProc_PPARAMBIN>, 2, 3, 13, 0, &list, "NRTL", 1, Over(KIJ, list, list));
  w.Call(Decl<KZProc_PPARAMBINT>, 2, "Terms", 14, 0, &list, "NRTL", 2, Over(KIJT, TERMS, list, list));
  w.ForS(w.Val(list), [&](KZ_StringSetIter& c) {
    w.Call(Decl<KZProc_PPARAM>, 3, "Params", 15, 0, &list, c, 1, Over(Slice(PAR, w.Val(c)), list));
  });
  w.Call(Decl<KZProc_PPHASEFAC>, 4, "Factor", 16, 0, nullptr, MW, MW1, FACTOR);
  w.Call(Decl<KZProc_PPHASEFAC>.Mode(7), 4, "Own_mode", 17, 0, nullptr, MW1, MW, FACTOR1);
}

KZ_DEFINE_PROTOCOL(KZ_TESTARRAYCALLS, KZ_GENERICMODEL)
