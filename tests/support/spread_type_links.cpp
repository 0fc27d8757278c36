// The second part of KZ_TESTSPREAD's equation section.
#include "support/spread_type.h"

//   heater present: "KZ_Eqn2", block 2: HEATER(1).X = T
template <class Walk>
void KZ_TESTSPREAD::HeaterLinks(Walk& w) {
  w.ForI(OneIf(Heated(w)), [&](KZ_IntegerSetIter& i) {
    w.Eq(2, 2, [&] { w.Op(opMinus); w.Var(HEATER(w.Val(i)).X); w.Var(T); });
  });
}

KZ_EQUATION_PART(KZ_TESTSPREAD, HeaterLinks)
