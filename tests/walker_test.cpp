// The equation walkers on test-only types: both passes walk one description,
// so conditions, loops and aggregates come out the same in each.
#include <gtest/gtest.h>

#include <climits>

#include "kz_agreement.h"
#include "kz_diagnostic.h"
#include "kz_evaluator.h"
#include "kz_memory.h"
#include "kz_procedure.h"
#include "support/host_session.h"
#include "support/walker_types.h"

namespace {

// The expression pass's calls on `owner`, from its ResetExpressions on.
std::vector<JournalEntry::Kind> ExpressionCalls(const KZ_ModelType* owner, size_t count) {
  // Entries of other owners are skipped, and each reset drops what was gathered before it, so what
  // remains belongs to the owner's latest expression pass.
  std::vector<JournalEntry::Kind> kinds;
  for (const auto& e : Journal::Entries()) {
    if (e.owner != owner) continue;
    if (e.kind == JournalEntry::kResetExpressions)
      kinds.clear();
    else
      kinds.push_back(e.kind);
  }
  // Cut to the requested length but never padded: a pass with too few calls gives a shorter list,
  // which then compares unequal.
  kinds.resize(std::min(count, kinds.size()));
  return kinds;
}

TEST(SignalSelector, ThreeSignalsGiveFourEquationsThreeConditionsAndThirteenNonZeros) {
  Journal::Clear();
  Flowsheet sheet;
  auto* selector = AddInstance<KZ_TESTSELECTOR>(sheet);
  ASSERT_TRUE(sheet.SetValue(selector, "NSIGNAL", "3"));
  ASSERT_TRUE(sheet.SetUp(selector));

  // Three signals give one equation each, and the output adds the fourth. The non-zeros count both
  // branches: 2 for THEN (SIG, INPUT_) and 1 for ELSE (SIG), so 3 x 3 = 9, plus 4 for the sum
  // (OUTPUT_ and three SIG), makes 13.
  EXPECT_EQ(sheet.EquationCount(selector), 4);
  EXPECT_EQ(Journal::Of(JournalEntry::kAddNonZero, selector).size(), 13u);
  EXPECT_EQ(selector->m_localNonZeroCount, 13);

  const auto& equations = selector->Equations();
  // Seven are recorded for four counted, since each signal records its THEN and its ELSE equation:
  // 3 x 2 + 1.
  ASSERT_EQ(equations.size(), 7u);
  const int base = selector->m_firstBlock;
  for (int i = 0; i < 3; ++i) {
    // The branches lie in pairs: signal i = 1 has its THEN equation at 2 and its ELSE equation at
    // 3.
    const auto& then = equations[2 * i];
    const auto& otherwise = equations[2 * i + 1];
    EXPECT_EQ(then.name, "KZ_Eqn1");
    EXPECT_EQ(otherwise.name, "KZ_Eqn2");
    // Both branches carry the same index because they are alternatives for one equation of the
    // system.
    EXPECT_EQ(then.index, i);
    EXPECT_EQ(otherwise.index, i);
    EXPECT_EQ(then.block, base + 1);
    std::string n = std::to_string(i + 1);
    EXPECT_EQ(host::RenderTokens(then.tokens, selector), "opMinus SIG(" + n + ") INPUT_(" + n + ")");
    EXPECT_EQ(host::RenderTokens(otherwise.tokens, selector), "opUnaryPlus SIG(" + n + ")");
    const auto& condition = selector->Conditions()[i];
    EXPECT_EQ(condition.name, "KZ_If1");
    EXPECT_EQ(condition.depth, 1);
    // First and last are equal because each condition guards a single equation.
    EXPECT_EQ(condition.first, i);
    EXPECT_EQ(condition.last, i);
    // Operators come before their operands, so this reads |n - SELSIG| < 0.4. With SELSIG at 2,
    // signal 2 gives 0 and takes the THEN branch, while signal 1 gives 1 and takes the ELSE
    // branch.
    EXPECT_EQ(host::RenderTokens(condition.tokens, selector), "opLess opAbs opMinus #" + n + " SELSIG 0.4");
  }
  EXPECT_EQ(equations[6].name, "KZ_Eqn3");
  // The signals used indices 0 to 2, so the sum continues at 3, in a block of its own.
  EXPECT_EQ(equations[6].index, 3);
  EXPECT_EQ(equations[6].block, base + 2);
  EXPECT_EQ(host::RenderTokens(equations[6].tokens, selector), "opMinus OUTPUT_ opSigma SIG(1) SIG(2) SIG(3) opEnd");

  // One signal's calls, in the order the host receives them.
  using E = JournalEntry;
  // The condition's expression is sent after the THEN equation it guards: 4 calls for that
  // equation, 2 to open the condition, 6 for its tokens, 1 to end it, then 3 for the ELSE equation
  // and a last kAddConditional, 17 in all.
  const std::vector<E::Kind> oneSignal = {
      E::kAddEquation,    E::kAddOp,       E::kAddTerm, E::kAddTerm, E::kAddConditional, E::kAddCondExpress,
      E::kAddOp,          E::kAddOp,       E::kAddOp,   E::kAddTerm, E::kAddTerm,        E::kAddTerm,
      E::kEndCondExpress, E::kAddEquation, E::kAddOp,   E::kAddTerm, E::kAddConditional};
  EXPECT_EQ(ExpressionCalls(selector, oneSignal.size()), oneSignal);

  auto agreement = host::CheckPassAgreement(*selector);
  EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
}

TEST(SignalSelector, IndexSetsAreComputedBeforeAndAfterTheStatements) {
  Journal::Clear();
  Flowsheet sheet;
  auto* selector = AddInstance<KZ_TESTSELECTOR>(sheet);
  ASSERT_TRUE(sheet.SetUp(selector));
  // The sets gain their elements in the second pass, so the host runs a
  // second round, whose first pass has them already.
  auto sets = EntriesIn(selector, JournalEntry::kInitIndexSet);
  // Two sets, each computed in two passes of two rounds, give eight entries.
  ASSERT_EQ(sets.size(), 8u);
  struct Expected {
    const char* path;
    int ordinal, pass, size;
  };
  // Only the very first pass sees empty sets. NSIGNAL is not set in this test, so the size of 2
  // comes from the type itself.
  const Expected expected[] = {{"KZ_INPUT__SET1", 1, 0, 0}, {"KZ_SIG_SET1", 2, 0, 0},    {"KZ_INPUT__SET1", 1, 1, 2},
                               {"KZ_SIG_SET1", 2, 1, 2},    {"KZ_INPUT__SET1", 1, 0, 2}, {"KZ_SIG_SET1", 2, 0, 2},
                               {"KZ_INPUT__SET1", 1, 1, 2}, {"KZ_SIG_SET1", 2, 1, 2}};
  for (size_t k = 0; k < sets.size(); ++k) {
    EXPECT_EQ(sets[k].PathFrom(selector), expected[k].path);
    EXPECT_EQ(sets[k].ordinal, expected[k].ordinal);
    // For an index set entry, the field a holds the pass number.
    EXPECT_EQ(sets[k].a, expected[k].pass);
    EXPECT_EQ(sets[k].value.SetSize(), expected[k].size);
  }
  // The arrays followed their sets within the same call.
  EXPECT_EQ(selector->SIG.ElementCount(), 2);
  // Two signals and the output sum.
  EXPECT_EQ(sheet.EquationCount(selector), 3);
}

// The number of items and the tokens expected for the Total equation, the only one whose text
// depends on that number.
struct ProbeCase {
  int items;
  const char* total;
};

class Probe : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(Probe, NestedConditionsGuardEachBranchAndThePassesAgree) {
  Journal::Clear();
  Flowsheet sheet;
  auto* probe = AddInstance<KZ_TESTPROBE>(sheet);
  // Set before SetUp, because the item set and the sum over it are worked out there.
  ASSERT_TRUE(sheet.SetValue(probe, "NITEMS", std::to_string(GetParam().items)));
  ASSERT_TRUE(sheet.SetUp(probe));

  const auto& eqs = probe->Equations();
  // Six for either parameter: one unconditional equation, four branch alternatives and Total.
  ASSERT_EQ(eqs.size(), 6u);
  EXPECT_EQ(host::RenderTokens(eqs[0].tokens, probe), "opPlus -1.0 X");
  EXPECT_EQ(host::RenderTokens(eqs[1].tokens, probe), "opMinus $X Y");
  EXPECT_EQ(host::RenderTokens(eqs[3].tokens, probe), "opMinus Y opTimes 0.0002777777777777778 X");
  EXPECT_EQ(eqs[5].name, "Total");
  EXPECT_EQ(host::RenderTokens(eqs[5].tokens, probe), GetParam().total);
  // The four alternatives share index 1, as only one of them can hold at a time, so Total follows
  // at 2 although it is the sixth one recorded.
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(eqs[k].index, 1) << k;
  EXPECT_EQ(eqs[5].index, 2);

  // Inner conditions close first; each carries the last THEN equation's index.
  const auto& conditions = probe->Conditions();
  ASSERT_EQ(conditions.size(), 3u);
  // Names with their nesting depth. KZ_If3 closes inside the THEN branch of KZ_If2, so it comes
  // first; KZ_If4 belongs to the ELSE branch and is recorded once KZ_If2 has its THEN equations.
  const std::pair<const char*, int> order[] = {{"KZ_If3", 2}, {"KZ_If2", 1}, {"KZ_If4", 2}};
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(conditions[c].name, order[c].first);
    EXPECT_EQ(conditions[c].depth, order[c].second);
    EXPECT_EQ(conditions[c].last, 1);
  }
  EXPECT_EQ(host::RenderTokens(conditions[0].tokens, probe), "opEqual MODE \"Fast\"");
  EXPECT_EQ(host::RenderTokens(conditions[2].tokens, probe), "opLess Y 0");

  // X above 0.5 and MODE "Fast" make exactly the first branch live.
  host::Evaluator evaluator;
  probe->X.SetReal(1.0);
  // The first equation and Total stand outside the conditions and stay live. Of the four between
  // them, only the one needing both outer THEN and inner THEN is, which shows that a nested
  // equation is guarded by each condition around it.
  const bool live[] = {true, true, false, false, false, true};
  for (size_t k = 0; k < eqs.size(); ++k)
    EXPECT_EQ(evaluator.IsActive(*probe, eqs[k]).value, live[k] ? 1.0 : 0.0) << eqs[k].name;

  auto agreement = host::CheckPassAgreement(*probe);
  EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
}

// With no items the sum still appears as opSigma directly followed by opEnd, so the equation keeps
// its form.
INSTANTIATE_TEST_SUITE_P(Walker, Probe,
                         ::testing::Values(ProbeCase{0, "opMinus Y opSigma opEnd"},
                                           ProbeCase{2, "opMinus Y opSigma ITEM(1) ITEM(2) opEnd"}));

TEST(ProcedureStatement, CountedOnTheStackAndMadeOnTheHeapOnce) {
  Journal::Clear();
  long live = host_test::LiveBlocks();
  {
    // The sheet lives in this inner block so that its release happens before the live blocks are
    // compared.
    Flowsheet sheet;
    auto* caller = AddInstance<KZ_TESTCALLER>(sheet);
    // The steps are run by hand instead of through sheet.SetUp, so that allocations can be
    // measured around the counting pass alone. The order matters: dimensions, assignments,
    // counting, and then the expression pass.
    caller->SetDims();
    caller->ExecuteAssignments(0, 0);
    long calls = host_test::AllocationCalls();
    // A static member shared by all models; it is reset so that what earlier tests left in it does
    // not carry over.
    KZ_ModelType::m_stLastGroup = 0;
    int counted = caller->SetUpEquations();
    EXPECT_EQ(host_test::AllocationCalls(), calls) << "the counting pass allocates nothing";
    EXPECT_EQ(counted, 2);
    EXPECT_GT(caller->m_nonZeroCount, 0);

    // Sized from the count just made, with four entries to spare. The pass writes two entries
    // beyond the counted non-zeros, as the check on r below shows.
    std::vector<int> rows(caller->m_nonZeroCount + 2 + 4), cols(rows.size());
    int* r = rows.data();
    int* c = cols.data();
    // JacPattern moves r and c forward as it writes, so their distance from the start of the
    // buffers tells how much was written.
    EXPECT_EQ(caller->JacPattern(r, c, nullptr), 2);
    const auto& equations = caller->Equations();
    ASSERT_EQ(equations.size(), 2u);
    EXPECT_EQ(equations[0].name, "KZ_Eqn1");
    EXPECT_EQ(equations[1].name, "Copy[1]");
    EXPECT_EQ(equations[1].block, caller->m_firstBlock + 2);
    EXPECT_EQ(r - rows.data(), 2 + caller->m_nonZeroCount);
    auto agreement = host::CheckPassAgreement(*caller);
    EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
  }
  EXPECT_EQ(host_test::LiveBlocks(), live) << "the host's release frees the declaration";
}

// The model's counter already near the top of an int: the call's non-zeros
// would carry it past, so the counting pass fails, reported once, and leaves
// the counter as it was.
TEST(ProcedureStatement, CallNonZerosThatWouldCarryTheModelsCountPastAnIntAreRefused) {
  Journal::Clear();
  Flowsheet sheet;
  auto* caller = AddInstance<KZ_TESTCALLER>(sheet);
  caller->SetDims();
  caller->ExecuteAssignments(0, 0);
  struct Case {
    int before;
    bool refused;
  };
  // The counting pass adds 2 to this counter. From INT_MAX - 2 it lands exactly on INT_MAX and is
  // accepted; from INT_MAX - 1 it would pass it by one and is refused.
  for (const Case& c : {Case{INT_MAX - 2, false}, Case{INT_MAX - 1, true}, Case{INT_MAX, true}}) {
    SCOPED_TRACE(c.before);
    caller->m_nonZeroCount = c.before;
    KZ_ModelType::m_stLastGroup = 0;
    ::testing::internal::CaptureStderr();
    const int counted = caller->SetUpEquations();
    const std::string reported = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(counted < 0, c.refused);
    // A refused call must leave the starting value untouched, neither wrapped nor clamped.
    EXPECT_EQ(caller->m_nonZeroCount, c.refused ? c.before : INT_MAX);
    EXPECT_EQ(reported.find("Jacobian non-zeros, more than the count can hold") != std::string::npos, c.refused)
        << reported;
  }
}

// Each allocation of the expression pass failing in turn: the declaration or
// the equation object of its one output fails the pass with a negative
// result; an argument buffer of the host is reported as out of memory. No
// failure goes unreported.
TEST(ProcedureStatement, AnAllocationThatFailsInTheExpressionPassIsNeverSilent) {
  Journal::Clear();
  Flowsheet sheet;
  auto* caller = AddInstance<KZ_TESTCALLER>(sheet);
  caller->SetDims();
  caller->ExecuteAssignments(0, 0);
  KZ_ModelType::m_stLastGroup = 0;
  // The counting pass has to run first, since the buffers below are sized from its result.
  ASSERT_EQ(caller->SetUpEquations(), 2);
  std::vector<int> rows(caller->m_nonZeroCount + 8), cols(rows.size());
  // Each run starts from fresh pointers, because JacPattern advances the ones it is given.
  auto express = [&] {
    int* r = rows.data();
    int* c = cols.data();
    return caller->JacPattern(r, c, nullptr);
  };
  const long before = host_test::AllocationCalls();
  ASSERT_EQ(express(), 2);
  // A run without failures measures how many allocations there are; the loop then repeats the pass
  // once for each of them.
  const long allocations = host_test::AllocationCalls() - before;
  int failedPasses = 0;
  for (long k = 0; k < allocations; ++k) {
    const int outOfMemory = host::OutOfMemoryCount(), diagnostics = host::DiagnosticCount();
    // Lets k allocations through and fails the one after, so k = 0 fails the very first. The value
    // -1 switches this off again before the expectations run.
    host_test::FailAllocationAfter(k);
    ::testing::internal::CaptureStderr();
    const int result = express();
    const std::string reported = ::testing::internal::GetCapturedStderr();
    host_test::FailAllocationAfter(-1);
    // Comparing two booleans for inequality demands exactly one of them: either the pass returns a
    // negative result or the host counts an out-of-memory, never both and never neither.
    EXPECT_NE(result<0, host::OutOfMemoryCount()> outOfMemory) << "allocation " << k;
    EXPECT_GT(host::DiagnosticCount(), diagnostics) << "allocation " << k;
    // The instance stands at the root: it is named by its type.
    EXPECT_EQ(reported.find("vlnexp: : "), std::string::npos) << reported;
    failedPasses += result < 0;
  }
  EXPECT_EQ(failedPasses, 3) << "the declaration, where it keeps which inputs are solver variables, and the equation "
                                "object";
}

// A type whose base's expression pass fails passes the failure on before it
// adds anything of its own: no equation, no non-zero.
TEST(ProcedureStatement, AFailedBasePassIsPassedOnBeforeTheTypeAddsAnything) {
  Journal::Clear();
  Flowsheet sheet;
  auto* caller = AddInstance<KZ_TESTCALLERPLUS>(sheet);
  caller->SetDims();
  caller->ExecuteAssignments(0, 0);
  KZ_ModelType::m_stLastGroup = 0;
  // Three equations: the two of the base and the one named Own that this type adds.
  ASSERT_EQ(caller->SetUpEquations(), 3);
  std::vector<int> rows(caller->m_nonZeroCount + 8), cols(rows.size());
  auto express = [&] {
    int* r = rows.data();
    int* c = cols.data();
    return caller->JacPattern(r, c, nullptr);
  };
  // Counts the recorded equations named Own, adding 1 for each match.
  auto own = [&] {
    int n = 0;
    for (const RecordedEquation& e : caller->Equations()) n += e.name == "Own";
    return n;
  };
  const long before = host_test::AllocationCalls();
  ASSERT_EQ(express(), 3);
  EXPECT_EQ(own(), 1);
  // The clean run must show the type's own two non-zeros; otherwise the zero expected after a
  // failure would prove nothing.
  EXPECT_EQ(caller->m_localNonZeroCount, 2);
  const long allocations = host_test::AllocationCalls() - before;
  int failedPasses = 0;
  for (long k = 0; k < allocations; ++k) {
    host_test::FailAllocationAfter(k);
    const int result = express();
    host_test::FailAllocationAfter(-1);
    // Some failed allocations do not make the pass return a negative result; those are left to the
    // test above, and only passed-on failures are examined here.
    if (result >= 0) continue;
    ++failedPasses;
    EXPECT_EQ(result, -1) << "allocation " << k;
    // The clean run recorded one Own equation and two non-zeros, so zero for both also shows that
    // a failed pass does not keep results from an earlier one.
    EXPECT_EQ(own(), 0) << "allocation " << k;
    EXPECT_EQ(caller->m_localNonZeroCount, 0) << "allocation " << k;
  }
  // The same three failures as for the base type alone, so none of them is lost on the way through
  // the derived type.
  EXPECT_EQ(failedPasses, 3) << "the base's declaration, where it keeps which inputs are solver variables, and its "
                                "equation object";
}

}  // namespace
