#include "reactions/calcconc.h"

const char* KZ_CALCCONC::KZ_ContainerId() { return "Model CALCCONC\tV7.2"; }

// A concentration type whose phase the holder's arrays do not hold stops the
// host, naming the element.
template <class Walk>
void KZ_CALCCONC::EquationSection(Walk& w) {
  KZ_ZOVRXNCFG& cfg = *IRXNCFG;
  w.ForI(w.Val(cfg.CONCTYPESET), [&](KZ_IntegerSetIter& ii) {
    const int i = w.Val(ii);
    const char* phase = w.Val(cfg.ACTIVECONCTYPE(i, 1));
    KZ_MF2CONC& concentration = Ref(DRVFORCE)(i);
    w.Eq(1, 1, [&] {
      w.Op(opMinus);
      w.Var(concentration.RHO);
      w.Var(Ref(RHO)(phase));
    });
    w.ForS(w.Val(*ComponentList()), [&](KZ_StringSetIter& c) {
      w.Eq(1, 2, [&] {
        w.Op(opMinus);
        w.Var(concentration.Z(w.Val(c)));
        w.Var(Ref(Z)(phase, w.Val(c)));
      });
    });
    w.Eq(1, 3, [&] {
      w.Op(opMinus);
      w.Var(concentration.MW);
      w.Var(Ref(MW)(phase));
    });
  });
}

KZ_DEFINE_PROTOCOL(KZ_CALCCONC, KZ_GENERICMODEL)
