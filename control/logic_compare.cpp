#include "control/logic_compare.h"

const char* KZ_LOGICCOMPARE::KZ_ContainerId() { return "Model LOGICCOMPARE\tV7.2"; }

void KZ_LOGICCOMPARE::Statements(Assigner& a) {
  a.Spec(1, INPUT1, 4);
  a.Set(2, INPUT1.RECORD(), true);
  a.Spec(3, INPUT2, 4);
  a.Set(4, INPUT2.RECORD(), true);
  a.Set(5, OUTPUT_.RECORD(), true);
}

// The chosen option's pair of rows share one equation number: OUTPUT_ = 1
// while the relation holds, else OUTPUT_ = 0. The options are tested in this
// order; any other option states none.
template <class Walk>
void KZ_LOGICCOMPARE::EquationSection(Walk& w) {
  auto compare = [&](int holds, auto relation) {
    w.When(
        holds + 1, relation, [&] { w.Eq(1, holds, -1.0_r + OUTPUT_); }, [&] { w.Eq(1, holds + 1, +OUTPUT_); });
  };
  auto option = [&](const char* name) { return TextIs(w.Val(LOGICCOMP), name); };
  if (option("GT"))
    compare(1, INPUT1 > INPUT2);
  else if (option("LT"))
    compare(3, INPUT1 < INPUT2);
  else if (option("GE"))
    compare(5, INPUT1 >= INPUT2);
  else if (option("LE"))
    compare(7, INPUT1 <= INPUT2);
  else if (option("EQ"))
    compare(9, INPUT1 == INPUT2);
  else if (option("NEQ"))
    compare(11, INPUT1 != INPUT2);
}

KZ_DEFINE_PROTOCOL(KZ_LOGICCOMPARE, KZ_GENERICMODEL)
