#include "control/logic_compare.h"

#include <iterator>

namespace {
// The options in the order they are tested, each with its relation.
struct Comparison {
  const char* option;
  EOp relation;
};
constexpr Comparison kComparisons[] = {{"GT", opGreater},      {"LT", opLess}, {"GE", opGreaterEqual},
                                       {"LE", opLessEqual},    {"EQ", opEqual}, {"NEQ", opNotEqual}};
}  // namespace

const char* KZ_LOGICCOMPARE::KZ_ContainerId() { return "Model LOGICCOMPARE\tV7.2"; }

void KZ_LOGICCOMPARE::Statements(Assigner& a) {
  a.Spec(1, INPUT1, 4);
  a.Set(2, INPUT1.RECORD(), true);
  a.Spec(3, INPUT2, 4);
  a.Set(4, INPUT2.RECORD(), true);
  a.Set(5, OUTPUT_.RECORD(), true);
}

// The chosen option's pair of rows share one equation number: OUTPUT_ = 1
// while the relation holds, else OUTPUT_ = 0. Any other option states none.
template <class Walk>
void KZ_LOGICCOMPARE::EquationSection(Walk& w) {
  for (int k = 0; k < static_cast<int>(std::size(kComparisons)); ++k) {
    if (!TextIs(w.Val(LOGICCOMP), kComparisons[k].option)) continue;
    const int holds = 2 * k + 1;
    w.When(
        holds + 1,
        [&] {
          w.Op(kComparisons[k].relation);
          w.Var(INPUT1);
          w.Var(INPUT2);
        },
        [&] { w.Eq(1, holds, -1.0 + OUTPUT_); }, [&] { w.Eq(1, holds + 1, +OUTPUT_); });
    return;
  }
}

KZ_DEFINE_PROTOCOL(KZ_LOGICCOMPARE, KZ_GENERICMODEL)
