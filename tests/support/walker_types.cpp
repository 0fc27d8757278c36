#include "support/walker_types.h"

#include "frame/value_helpers.h"
#include "procedures/declarations.h"

// ------------------------------------------------------------ TESTSELECTOR

const char* KZ_TESTSELECTOR::KZ_ContainerId() { return "Model TESTSELECTOR\tV7.2"; }

void KZ_TESTSELECTOR::IndexSets(Assigner& a) {
  a.IndexSet(1, KZ_INPUT__SET1, KZ_IntSetValue(1, a.Val(NSIGNAL)));
  a.IndexSet(2, KZ_SIG_SET1, KZ_IntSetValue(1, a.Val(NSIGNAL)));
}

void KZ_TESTSELECTOR::Statements(Assigner& a) {
  a.Set(3, NSIGNAL, 2);
  a.Set(4, SELSIG, 1.0);
}

template <class Walk>
void KZ_TESTSELECTOR::EquationSection(Walk& w) {
  w.ForI(KZ_IntSetValue(1, w.Val(NSIGNAL)), [&](KZ_IntegerSetIter& i) {
    w.When(
        1, [&] { w.Op(opLess); w.Op(opAbs); w.Op(opMinus); w.Idx(i); w.Var(SELSIG); w.Real(0.4); },
        [&] { w.Eq(1, 1, [&] { w.Op(opMinus); w.Var(SIG(w.Val(i))); w.Var(INPUT_(w.Val(i))); }); },
        [&] { w.Eq(1, 2, [&] { w.Op(opUnaryPlus); w.Var(SIG(w.Val(i))); }); });
  });
  w.Eq(2, 3, [&] {
    w.Op(opMinus);
    w.Var(OUTPUT_);
    w.AggI(opSigma, KZ_IntSetValue(1, w.Val(NSIGNAL)), [&](KZ_IntegerSetIter& i) { w.Var(SIG(w.Val(i))); });
  });
}

KZ_DEFINE_PROTOCOL(KZ_TESTSELECTOR, KZ_GENERICMODEL)

// ---------------------------------------------------------------- TESTPROBE

const char* KZ_TESTPROBE::KZ_ContainerId() { return "Model TESTPROBE\tV7.2"; }

void KZ_TESTPROBE::IndexSets(Assigner& a) {
  a.IndexSet(1, KZ_ITEM_SET1, KZ_IntSetValue(1, a.Val(NITEMS)));
}

void KZ_TESTPROBE::Statements(Assigner& a) {
  a.Set(2, MODE, "Fast");
}

// Written form (blocks from the first block):
//   "KZ_Eqn1", block 1: opPlus -1.0 X
//   WHEN 2: opGreater X 0.5
//     WHEN 3: opEqual MODE "Fast"
//       "KZ_Eqn2", block 2: opMinus $X Y
//     OTHERWISE
//       "KZ_Eqn3", block 2: opUnaryPlus $X
//   OTHERWISE
//     WHEN 4: opLess Y 0
//       "KZ_Eqn4", block 2: opMinus Y opTimes 0.0002777777777777778 X
//     OTHERWISE
//       "KZ_Eqn5", block 2: opNegate Y
//   "Total", block 3: opMinus Y opSigma [i in KZ_ITEM_SET1: ITEM(i)] opEnd
template <class Walk>
void KZ_TESTPROBE::EquationSection(Walk& w) {
  w.Eq(1, 1, [&] { w.Op(opPlus); w.Real(-1.0); w.Var(X); });
  w.When(
      2, [&] { w.Op(opGreater); w.Var(X); w.Real(0.5); },
      [&] {
        w.When(
            3, [&] { w.Op(opEqual); w.Var(MODE); w.Text("Fast"); },
            [&] { w.Eq(2, 2, [&] { w.Op(opMinus); w.Der(X); w.Var(Y); }); },
            [&] { w.Eq(2, 3, [&] { w.Op(opUnaryPlus); w.Der(X); }); });
      },
      [&] {
        w.When(
            4, [&] { w.Op(opLess); w.Var(Y); w.Int(0); },
            [&] { w.Eq(2, 4, [&] { w.Op(opMinus); w.Var(Y); w.Op(opTimes); w.Real(1.0 / 3600.0); w.Var(X); }); },
            [&] { w.Eq(2, 5, [&] { w.Op(opNegate); w.Var(Y); }); });
      });
  w.Eq(3, "Total", [&] {
    w.Op(opMinus);
    w.Var(Y);
    w.AggI(opSigma, w.Val(KZ_ITEM_SET1), [&](KZ_IntegerSetIter& i) { w.Var(ITEM(w.Val(i))); });
  });
}

KZ_DEFINE_PROTOCOL(KZ_TESTPROBE, KZ_GENERICMODEL)

// --------------------------------------------------------------- TESTCALLER

const char* KZ_TESTCALLER::KZ_ContainerId() { return "Model TESTCALLER\tV7.2"; }

//   "KZ_Eqn1", block 1: opMinus Z X
//   "Copy", block 2: CALL KZProc_PCOPY1 (X, Y)
template <class Walk>
void KZ_TESTCALLER::EquationSection(Walk& w) {
  w.Eq(1, 1, [&] { w.Op(opMinus); w.Var(Z); w.Var(X); });
  w.Call(Decl<KZProc_PCOPY1>, 2, "Copy", 4711, 1, nullptr, X, Y);
}

KZ_DEFINE_PROTOCOL(KZ_TESTCALLER, KZ_GENERICMODEL)

// ----------------------------------------------------------- TESTCALLERPLUS

const char* KZ_TESTCALLERPLUS::KZ_ContainerId() { return "Model TESTCALLERPLUS\tV7.2"; }

//   "Own", block 1: opMinus W Y
template <class Walk>
void KZ_TESTCALLERPLUS::EquationSection(Walk& w) {
  w.Eq(1, "Own", [&] { w.Op(opMinus); w.Var(W); w.Var(Y); });
}

KZ_DEFINE_PROTOCOL(KZ_TESTCALLERPLUS, KZ_TESTCALLER)
