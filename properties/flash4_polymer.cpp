// The polymer phase: its enthalpy over the component list POLYNRTL and its
// molar weight, its composition summing to 1, the partition of each
// component outside POLYMER and MONSET from liquid 2, and for each element
// of MONSET its vapour against the polymer phase. Statement s in block s - 2.
#include "properties/conventions.h"
#include "properties/flash4.h"

template <class Walk>
void KZ_PROPS_FLASH4::PolymerPhase(Walk& w) {
  KZ_COMPONENTLISTNAME* list = ComponentList();
  w.Call(Decl<KZProc_PENTH_MOL_LIQP>, 25, "hlp_pr", 89055272, 0, &POLYNRTL, T, P, Over(XP, *list), ZMOMC,
         Over(SFLOWC, SEGMENTS), SMOMC, HLP);
  w.Call(Decl<KZProc_PMOLWEIGHT>, 26, "Mwp_pr", 89055760, 0, list, Over(XP, *list), MWP);
  SumIsOne(w, 27, 29, XP, *list);

  // Over ((C - POLYMER) - MONSET) * (C - POLYMER) * C.
  YWValue nonPolymer = w.Val(*list);
  nonPolymer -= w.Val(POLYMER);
  YWValue partitioned = nonPolymer;
  partitioned -= w.Val(*MONSET);
  partitioned *= nonPolymer;
  partitioned *= w.Val(*list);
  w.ForS(partitioned, [&](KZ_StringSetIter& i) {
    const char* c = w.Val(i);
    w.Eq(28, 30, Ref(XP)(c), (1_i + LOCK2) * Ref(KP2)(c) * MWP / MWL2 * Ref(X2)(c));
  });

  w.ForS(w.Val(*MONSET), [&](KZ_StringSetIter& i) {
    const char* c = w.Val(i);
    w.Eq(29, 31, Ln(Ref(Y)(c) * P / Ref(PSAT)(c) / (1_i - PHIP)), PHIP + Ref(CHI)(c) * Sqr(PHIP));
  });
}

KZ_EQUATION_PART(KZ_PROPS_FLASH4, PolymerPhase)
