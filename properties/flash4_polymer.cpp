// The polymer phase: its enthalpy over the component list POLYNRTL and its
// molar weight, its composition summing to 1, the partition of each
// component outside POLYMER and MONSET from liquid 2, and for each element
// of MONSET its vapour against the polymer phase. Statement s in block s - 2.
#include "properties/conventions.h"
#include "properties/flash4.h"

template <class Walk>
void KZ_PROPS_FLASH4::PolymerPhase(Walk& w) {
  KZ_COMPONENTLISTNAME* list = ComponentList();
  w.Call(Decl<KZProc_PENTH_MOL_LIQP>, 25, "hlp_pr", 89055272, 0, &POLYNRTL, Ref(T), Ref(P), Over(Ref(XP), *list),
         Ref(ZMOMC), Over(Ref(SFLOWC), SEGMENTS), Ref(SMOMC), Ref(HLP));
  w.Call(Decl<KZProc_PMOLWEIGHT>, 26, "Mwp_pr", 89055760, 0, list, Over(Ref(XP), *list), Ref(MWP));
  SumIsOne(w, 27, 29, Ref(XP), *list);

  // XP(i) = (1 + LOCK2) * KP2(i) * MWP / MWL2 * X2(i), 1 an integer, over
  // ((C - POLYMER) - MONSET) * (C - POLYMER) * C.
  YWValue nonPolymer = w.Val(*list);
  nonPolymer -= w.Val(POLYMER);
  YWValue partitioned = nonPolymer;
  partitioned -= w.Val(*MONSET);
  partitioned *= nonPolymer;
  partitioned *= w.Val(*list);
  w.ForS(partitioned, [&](KZ_StringSetIter& i) {
    const char* c = w.Val(i);
    w.Eq(28, 30, [&] {
      w.Op(opMinus);
      w.Var(Ref(XP)(c));
      w.Op(opTimes);
      w.Op(opDivide);
      w.Op(opTimes);
      w.Op(opTimes);
      w.Op(opPlus);
      w.Int(1);
      w.Var(LOCK2);
      w.Var(Ref(KP2)(c));
      w.Var(Ref(MWP));
      w.Var(Ref(MWL2));
      w.Var(Ref(X2)(c));
    });
  });

  // ln((Y(i) * P / PSAT(i)) / (1 - PHIP)) = PHIP + CHI(i) * sqr(PHIP), 1 an
  // integer.
  w.ForS(w.Val(*MONSET), [&](KZ_StringSetIter& i) {
    const char* c = w.Val(i);
    w.Eq(29, 31, [&] {
      w.Op(opMinus);
      w.Op(opLn);
      w.Op(opDivide);
      w.Op(opDivide);
      w.Op(opTimes);
      w.Var(Ref(Y)(c));
      w.Var(Ref(P));
      w.Var(Ref(PSAT)(c));
      w.Op(opMinus);
      w.Int(1);
      w.Var(Ref(PHIP));
      w.Op(opPlus);
      w.Var(Ref(PHIP));
      w.Op(opTimes);
      w.Var(Ref(CHI)(c));
      w.Op(opSqr);
      w.Var(Ref(PHIP));
    });
  });
}

KZ_EQUATION_PART(KZ_PROPS_FLASH4, PolymerPhase)
