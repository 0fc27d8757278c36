// The host's side of the expression pass: the cursors and their guard, and
// the run-time branches each recorded equation lies in.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "hand_model.h"
#include "kz_diagnostic.h"
#include "kz_evaluator.h"
#include "kz_flowsheet.h"

namespace {

TEST(Cursors, EachTermWritesOneEntryOutsideConditions) {
  HandModel m;
  m.Begin();
  m.Eq("A");
  m.Op(opMinus);
  m.Var(m.X);
  m.Var(m.Y);
  m.When("KZ_If1", 1, [&] { m.Eq("B"); m.Op(opUnaryPlus); m.Var(m.Z); },
         [&] { m.Op(opGreater); m.Var(m.X); m.Lit(0.0); },  // condition terms write nothing
         [&] { m.Eq("C"); m.Op(opUnaryPlus); m.Var(m.Y); });
  // A writes X and Y in row 0; B and C write one term each in row 1, as the two branches of a WHEN
  // share their indices. That gives rows 0, 0, 1, 1 with the columns of X, Y, Z and Y.
  ASSERT_EQ(m.rows - m.rowStore, 4);
  ASSERT_EQ(m.cols - m.colStore, 4);
  EXPECT_EQ(std::vector<int>(m.rowStore, m.rows), (std::vector<int>{0, 0, 1, 1}));
  EXPECT_EQ(m.colStore[0], KZ_ModelType::ColumnOf(&m.X));
  EXPECT_EQ(m.colStore[1], KZ_ModelType::ColumnOf(&m.Y));
  EXPECT_EQ(m.colStore[2], KZ_ModelType::ColumnOf(&m.Z));
  EXPECT_EQ(m.colStore[3], m.colStore[1]);  // a term keeps its column
  EXPECT_NE(m.colStore[0], m.colStore[1]);
}

TEST(Cursors, EachFlowsheetNumbersTheColumnsOfItsOwnVariables) {
  auto first = std::make_unique<Flowsheet>();
  HandModel held;  // outlives its flowsheet, so that the next model lies elsewhere
  held.Begin();
  held.Eq("A");
  held.Var(held.X);
  first.reset();
  Flowsheet second;
  auto m = std::make_unique<HandModel>();
  m->Begin();
  m->Eq("A");
  m->Op(opMinus);
  m->Var(m->Y);
  m->Var(m->X);
  m->Var(m->Y);
  // Columns are numbered from 0 in the order of first use: Y takes 0, X takes 1, and the second Y
  // gets 0 again.
  EXPECT_EQ(std::vector<int>(m->colStore, m->cols), (std::vector<int>{0, 1, 0}))
      << "a flowsheet keeps no column of the variables of one before it";
}

TEST(Cursors, WritingPastTheSizedStorageIsRefusedAndReportedOnce) {
  const int kGuard = -777;
  HandModel m;
  m.Begin();
  std::fill(std::begin(m.rowStore), std::end(m.rowStore), kGuard);
  std::fill(std::begin(m.colStore), std::end(m.colStore), kGuard);
  // The limits lie inside the real arrays, so an entry written just past them would replace a
  // guard value and show in the checks below instead of damaging other memory.
  m.SetCursorLimits(m.rowStore + 2, m.colStore + 2);  // sized for two non-zeros
  int before = host::DiagnosticCount();
  m.Eq("A");
  m.Op(opMinus);
  m.Var(m.X);
  m.Var(m.Y);
  // X and Y fill both places exactly; reaching the limit is not yet an overrun.
  EXPECT_FALSE(m.CursorOverrun());
  m.Eq("B");
  m.Op(opMinus);
  m.Var(m.Z);
  m.Var(m.X);
  EXPECT_TRUE(m.CursorOverrun());
  // Both terms of B fall past the limit, yet the count rises by one: the second refused term adds
  // no report.
  EXPECT_EQ(host::DiagnosticCount(), before + 1);
  EXPECT_EQ(m.rows, m.rowStore + 2);
  EXPECT_EQ(m.cols, m.colStore + 2);
  EXPECT_EQ(m.rowStore[2], kGuard);
  EXPECT_EQ(m.colStore[2], kGuard);
  // The tokens are still recorded, so the equation can be shown.
  EXPECT_EQ(host::RenderTokens(m.Equation("B").tokens, &m), "opMinus Z X");

  m.SetCursorLimits(m.rowStore + 64, m.colStore + 64);  // a new pass starts clean
  EXPECT_FALSE(m.CursorOverrun());
}

using Guards = std::vector<std::pair<std::string, bool>>;

// Guards by condition name, sorted.
Guards GuardsOf(const HandModel& m, const std::string& equation) {
  // A guard holds the position of its condition in Conditions(), so the name is looked up there.
  // The flag is true for the THEN branch and false for OTHERWISE.
  Guards out;
  for (const auto& g : m.Equation(equation).guards) out.push_back({m.Conditions()[g.condition].name, g.thenBranch});
  std::sort(out.begin(), out.end());
  return out;
}

// X > 0 decides KZ_If1, Y > 0 decides KZ_If2.
void Condition1(HandModel& m) {
  m.Op(opGreater);
  m.Var(m.X);
  m.Lit(0.0);
}
void Condition2(HandModel& m) {
  m.Op(opGreater);
  m.Var(m.Y);
  m.Lit(0.0);
}
// The equation is just +Z, and Z is in none of the conditions of NestingCases, so whether it is
// active depends on its guards alone.
void Eq(HandModel& m, const char* name) {
  m.Eq(name);
  m.Op(opUnaryPlus);
  m.Var(m.Z);
}

// One pattern of WHENs and what the host must make of it. emit records the pattern into a model on
// which Begin was called; the maps then give each equation's guards and index, and the equations
// in force for each pair of truth values, in the order they are recorded.
struct Nesting {
  const char* what;
  std::function<void(HandModel&)> emit;
  std::map<std::string, Guards> guards;
  std::map<std::string, int> index;
  // Active equations for X > 0 and Y > 0 in {true, false} x {true, false}.
  std::map<std::pair<bool, bool>, std::vector<std::string>> active;
};

std::vector<Nesting> NestingCases() {
  const std::string if1 = "KZ_If1", if2 = "KZ_If2";
  return {
      {"WHEN inside THEN",
       [](HandModel& m) {
         // WHEN 1: A; WHEN 2: B OTHERWISE C  OTHERWISE D; E   then F
         m.When("KZ_If1", 1,
                [&] {
                  Eq(m, "A");
                  // B and C are alternatives, so both take the index after A's, 1. Both also keep
                  // the guard of KZ_If1, since this WHEN lies in its THEN branch.
                  m.When("KZ_If2", 2, [&] { Eq(m, "B"); }, [&] { Condition2(m); }, [&] { Eq(m, "C"); });
                },
                [&] { Condition1(m); }, [&] { Eq(m, "D"); Eq(m, "E"); });
         // D restarts at 0, where the outer WHEN began, and E takes 1. Each branch has then used
         // two indices, so F continues at 2, with no guards as both WHENs are closed.
         Eq(m, "F");
       },
       {{"A", {{if1, true}}},
        {"B", {{if1, true}, {if2, true}}},
        {"C", {{if1, true}, {if2, false}}},
        {"D", {{if1, false}}},
        {"E", {{if1, false}}},
        {"F", {}}},
       {{"A", 0}, {"B", 1}, {"C", 1}, {"D", 0}, {"E", 1}, {"F", 2}},
       {{{true, true}, {"A", "B", "F"}},
        {{true, false}, {"A", "C", "F"}},
        {{false, true}, {"D", "E", "F"}},
        {{false, false}, {"D", "E", "F"}}}},
      {"WHEN inside OTHERWISE",
       [](HandModel& m) {
         // WHEN 1: A; B  OTHERWISE WHEN 2: C OTHERWISE D; E   then F
         m.When("KZ_If1", 1, [&] { Eq(m, "A"); Eq(m, "B"); }, [&] { Condition1(m); },
                [&] {
                  // The inner WHEN starts again at 0, the index A had, and C and D share it. It
                  // closes before E, which therefore has index 1 and the guard of KZ_If1 alone.
                  m.When("KZ_If2", 2, [&] { Eq(m, "C"); }, [&] { Condition2(m); }, [&] { Eq(m, "D"); });
                  Eq(m, "E");
                });
         Eq(m, "F");
       },
       {{"A", {{if1, true}}},
        {"B", {{if1, true}}},
        {"C", {{if1, false}, {if2, true}}},
        {"D", {{if1, false}, {if2, false}}},
        {"E", {{if1, false}}},
        {"F", {}}},
       {{"A", 0}, {"B", 1}, {"C", 0}, {"D", 0}, {"E", 1}, {"F", 2}},
       {{{true, true}, {"A", "B", "F"}},
        {{true, false}, {"A", "B", "F"}},
        {{false, true}, {"C", "E", "F"}},
        {{false, false}, {"D", "E", "F"}}}},
      {"a WHEN closing both branches of its parent",
       [](HandModel& m) {
         // WHEN 1: WHEN 2: A OTHERWISE B  OTHERWISE WHEN 2 again: C OTHERWISE D   then F
         m.When("KZ_If1", 1,
                [&] { m.When("KZ_If2", 2, [&] { Eq(m, "A"); }, [&] { Condition2(m); }, [&] { Eq(m, "B"); }); },
                [&] { Condition1(m); },
                [&] { m.When("KZ_If3", 2, [&] { Eq(m, "C"); }, [&] { Condition2(m); }, [&] { Eq(m, "D"); }); });
         // Four equations share index 0, one for each pair of truth values, so F takes 1. Each
         // inner WHEN ends together with its parent's branch, and F must still come out free of
         // all three guards.
         Eq(m, "F");
       },
       {{"A", {{if1, true}, {if2, true}}},
        {"B", {{if1, true}, {if2, false}}},
        {"C", {{if1, false}, {"KZ_If3", true}}},
        {"D", {{if1, false}, {"KZ_If3", false}}},
        {"F", {}}},
       {{"A", 0}, {"B", 0}, {"C", 0}, {"D", 0}, {"F", 1}},
       {{{true, true}, {"A", "F"}},
        {{true, false}, {"B", "F"}},
        {{false, true}, {"C", "F"}},
        {{false, false}, {"D", "F"}}}},
      {"sibling WHENs in sequence",
       [](HandModel& m) {
         m.When("KZ_If1", 1, [&] { Eq(m, "A"); }, [&] { Condition1(m); }, [&] { Eq(m, "B"); });
         // The depth is 1 again, as this WHEN follows the first and does not lie in it. C and D
         // thus have no guard of KZ_If1, and their index is 1 because A and B share 0.
         m.When("KZ_If2", 1, [&] { Eq(m, "C"); }, [&] { Condition2(m); }, [&] { Eq(m, "D"); });
       },
       {{"A", {{if1, true}}}, {"B", {{if1, false}}}, {"C", {{if2, true}}}, {"D", {{if2, false}}}},
       {{"A", 0}, {"B", 0}, {"C", 1}, {"D", 1}},
       {{{true, true}, {"A", "C"}},
        {{true, false}, {"A", "D"}},
        {{false, true}, {"B", "C"}},
        {{false, false}, {"B", "D"}}}},
  };
}

TEST(RunTimeConditions, EveryEquationGetsTheBranchesItLiesIn) {
  for (const auto& c : NestingCases()) {
    HandModel m;
    m.Begin();
    c.emit(m);
    EXPECT_EQ(m.Equations().size(), c.guards.size()) << c.what;
    for (const auto& [name, guards] : c.guards) {
      Guards expected = guards;
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(GuardsOf(m, name), expected) << c.what << ": " << name;
      EXPECT_EQ(m.Equation(name).index, c.index.at(name)) << c.what << ": " << name;
    }
  }
}

TEST(RunTimeConditions, ExactlyTheChosenBranchesAreActive) {
  host::Evaluator evaluator;
  for (const auto& c : NestingCases()) {
    HandModel m;
    m.Begin();
    c.emit(m);
    // The equations are recorded once and evaluated under four pairs of values, so the branches
    // are chosen from the variables at evaluation, not while recording.
    for (const auto& [values, expected] : c.active) {
      m.X.SetReal(values.first ? 1.0 : -1.0);
      m.Y.SetReal(values.second ? 1.0 : -1.0);
      std::vector<std::string> active;
      for (const auto& e : m.Equations()) {
        host::EvalResult r = evaluator.IsActive(m, e);
        ASSERT_TRUE(r.Ok()) << r.error;
        // In the first case with X at 1 and Y at -1, the guards of A and C hold, B fails on
        // KZ_If2, D and E fail on KZ_If1, and F has none to fail, which leaves A, C, F.
        if (r.value == 1.0) active.push_back(e.name);
      }
      EXPECT_EQ(active, expected) << c.what << " with X > 0 " << values.first << ", Y > 0 " << values.second;
    }
  }
}

TEST(RunTimeConditions, ConditionsCarryTheirTokensAndTheLastThenIndex) {
  HandModel m;
  m.Begin();
  NestingCases()[0].emit(m);
  const RecordedCondition& outer = m.Condition("KZ_If1");
  const RecordedCondition& inner = m.Condition("KZ_If2");
  EXPECT_EQ(outer.first, 0);
  EXPECT_EQ(outer.depth, 1);
  EXPECT_EQ(outer.last, 1);  // the last THEN equation, B and C sharing index 1
  // first is the index at which a WHEN opens: 0 for the outer one, but 1 here because A has taken
  // 0.
  EXPECT_EQ(inner.first, 1);
  EXPECT_EQ(inner.depth, 2);
  EXPECT_EQ(inner.last, 1);
  EXPECT_EQ(host::RenderTokens(outer.tokens, &m), "opGreater X 0.0");
  EXPECT_EQ(host::RenderTokens(inner.tokens, &m), "opGreater Y 0.0");
  // Condition tokens stay out of the equations.
  EXPECT_EQ(host::RenderTokens(m.Equation("A").tokens, &m), "opUnaryPlus Z");

  host::Evaluator evaluator;
  m.X.SetReal(2.0);
  EXPECT_EQ(evaluator.ConditionValue(outer).value, 1.0);
  m.X.SetReal(0.0);
  EXPECT_EQ(evaluator.ConditionValue(outer).value, 0.0);
}

TEST(RunTimeConditions, AGuardThatCannotBeDecidedIsAnError) {
  HandModel m;
  m.Begin();
  m.When("KZ_If1", 1, [&] { Eq(m, "A"); }, [&] { m.Op(opPlus); m.Var(m.MODE); m.Lit(1.0); },
         [&] { Eq(m, "B"); });
  host::Evaluator evaluator;
  // The condition recorded is the sum MODE + 1, not a comparison. IsActive must return a failed
  // result that names the condition rather than count A as active or inactive.
  host::EvalResult r = evaluator.IsActive(m, m.Equation("A"));
  EXPECT_FALSE(r.Ok());
  EXPECT_NE(r.error.find("condition \"KZ_If1\""), std::string::npos) << r.error;
}

}  // namespace
