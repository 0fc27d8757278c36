/*
 * Tests the check that compares a model's counting pass, SetUpEquations, with its expression pass,
 * JacPattern. PassModel writes both by hand, so a chosen fault can be put into them and the report
 * searched for the line it should cause. The counting pass has to run first, because it sets the
 * base from which the expression pass numbers its blocks. What the passes do is recorded in the
 * shared journal, from which the check picks one instance's steps, so each test clears it before
 * building its models.
 */
#include "kz_agreement.h"

#include <gtest/gtest.h>

#include <functional>

#include "kz_journal.h"
#include "pellicon.h"

namespace {

// Faults a type's two passes can have; each is written into one pass only.
enum class Fault {
  kNone,
  kBlock,                // counting pass: equation 1 in another block
  kNonZeroOrder,         // counting pass: Y before X
  kMissingNonZero,       // counting pass: Y left out
  kExtraEquation,        // counting pass: one equation more
  // The loop runs twice either way, so the counts still agree and only the value of the index
  // tells the passes apart.
  kIndexValue,           // counting pass: loop over {1, 3} instead of {1, 2}
  kConditionNonZero,     // counting pass: a non-zero for the condition's variable
  kMissingConditional,   // counting pass: no AddConditional after THEN
  kProcedureNonZeros,    // counting pass: 3 procedure non-zeros instead of 4
  kProcedureAddNonZero,  // counting pass: AddNonZero for the call's output
  kTermIndex,            // expression pass: a term tagged with the wrong equation
  // The passes agree with each other here; what is reported is that the two branches differ in
  // size.
  kUnequalBranches,      // both passes: OTHERWISE holds two equations, THEN one
};

// Copy, the procedure of statement 3, only stands for an identity here.
char copyTag;
// Gives the procedure an address of its own and nothing more. No KZ_ProcedureType lies behind it,
// so nothing may read through the pointer.
KZ_ProcedureType* const kCopy = reinterpret_cast<KZ_ProcedureType*>(&copyTag);

// Equations, both passes written by hand:
//   "KZ_Eqn1" +1: opMinus X Y
//   FOR i IN [1 : 2]: "KZ_Eqn2" +2: opMinus Z #i
//   "Copy" +3: CALL with outputs Y, Z from the solver input X (4 non-zeros)
//   WHEN 1: opGreater X 0.0
//     "KZ_Eqn4" +4: opPlus -1.0 X
//   OTHERWISE
//     "KZ_Eqn5" +4: opUnaryPlus Y
class PassModel : public KZ_GENERICMODEL {
 public:
  explicit PassModel(Fault f = Fault::kNone, bool twoLevelReset = false) : fault(f), twoLevels(twoLevelReset) {
    X.AddProperty(this, "X", nullptr, KZ_DirNone, false);
    Y.AddProperty(this, "Y", nullptr, KZ_DirNone, false);
    Z.AddProperty(this, "Z", nullptr, KZ_DirNone, false);
  }

  // Counts equations in n: 1 for the first, 3 after the loop, 5 after the call and 6 after the
  // condition, given a base class that adds none. Each SetGroupLimits opens a step, and the
  // AddNonZero calls behind it belong to that step.
  int SetUpEquations() override {
    int n = KZ_GENERICMODEL::SetUpEquations();
    // Kept in a member because JacPattern and the expected report lines are built from the same
    // number.
    base = m_stLastGroup;
    SetGroupLimits(base + (fault == Fault::kBlock ? 9 : 1));
    ++n;
    if (fault == Fault::kNonZeroOrder) {
      AddNonZero(Y);
      AddNonZero(X);
    } else {
      AddNonZero(X);
      if (fault != Fault::kMissingNonZero) AddNonZero(Y);
    }
    // The text form lists elements, each closed by a quote, and gives 1 and 3; the form with two
    // numbers is the range from 1 to 2.
    KZ_IntegerSetIter i(fault == Fault::kIndexValue ? KZ_IntSetValue("1\"3\"") : KZ_IntSetValue(1, 2));
    while (i.Next()) {
      SetGroupLimits(base + 2);
      ++n;
      AddNonZero(Z);
      AddNonZero(i);
    }
    if (fault == Fault::kExtraEquation) {
      SetGroupLimits(base + 2);
      ++n;
      AddNonZero(Z);
    }
    SetGroupLimits(base + 3);
    // One call stands for two equations, one for each output. Each has its output and the input X
    // as terms, which makes 4 non-zeros, and these go straight into m_nonZeroCount without
    // AddNonZero.
    n += 2;
    m_nonZeroCount += fault == Fault::kProcedureNonZeros ? 3 : 4;
    if (fault == Fault::kProcedureAddNonZero) AddNonZero(Y);
    // The branches are alternatives and share their place in the count: THEN takes n from 5 to 6,
    // n goes back to 5, and OTHERWISE takes it to 6 again. Without the step back the model would
    // count 7.
    int saved = n;
    SetGroupLimits(base + 4);
    ++n;
    AddNonZero(X);
    if (fault == Fault::kConditionNonZero) AddNonZero(X);
    if (fault != Fault::kMissingConditional) AddConditional();
    n = saved;
    for (int k = 0; k < (fault == Fault::kUnequalBranches ? 2 : 1); ++k) {
      SetGroupLimits(base + 4);
      ++n;
      AddNonZero(Y);
    }
    AddConditional();
    return SetLocalEqnCount(n);
  }

  // AddEquation moves counter on, so counter - 1 is the index of the equation just opened, and its
  // operator and terms are tagged with that.
  int JacPattern(int*& rows, int*& cols, KZ_EquationType** types) override {
    ResetExpressions();
    // Two resets with nothing between them must still be read as the start of one pass.
    if (twoLevels) ResetExpressions();  // a derived type's base resets again
    int counter = KZ_GENERICMODEL::JacPattern(rows, cols, types);
    AddEquation("KZ_Eqn1", counter, base + 1);
    AddOp(opMinus, counter - 1);
    AddTerm(X, rows, cols, counter - 1);
    // At the first equation counter is 1, so the faulty tag is 1 - 2 = -1, the index the report
    // has to show.
    AddTerm(Y, rows, cols, counter - (fault == Fault::kTermIndex ? 2 : 1));
    KZ_IntegerSetIter i(KZ_IntSetValue(1, 2));
    while (i.Next()) {
      AddEquation("KZ_Eqn2", counter, base + 2);
      AddOp(opMinus, counter - 1);
      AddTerm(Z, rows, cols, counter - 1);
      AddTerm(i, rows, cols, counter - 1);
    }
    KZ_REALVARIABLE* outputs[] = {&Y, &Z};
    for (int k = 0; k < 2; ++k) {
      std::string name = "Copy[" + std::to_string(k + 1) + "]";
      AddEquation(name.c_str(), counter, base + 3);
      AddProcExpression(kCopy, k + 1, counter - 1, "Copy");
      AddTerm(*outputs[k], rows, cols, counter - 1);
      AddTerm(X, rows, cols, counter - 1);
    }
    // Holds 5, the index that both KZ_Eqn4 and KZ_Eqn5 take. The condition is attached to it as
    // well, and is written after the THEN equations and their AddConditional.
    int saved = counter;
    AddEquation("KZ_Eqn4", counter, base + 4);
    AddOp(opPlus, counter - 1);
    AddTerm(-1.0, counter - 1);
    AddTerm(X, rows, cols, counter - 1);
    AddConditional();
    AddCondExpress(saved, "KZ_If1", 1);
    AddOp(opGreater, counter - 1);
    // This X belongs to the condition and is left out of the non-zero count, though it is written
    // with the same call as an equation's term.
    AddTerm(X, rows, cols, counter - 1);
    AddTerm(0.0, counter - 1);
    EndCondExpress(counter - 1);
    counter = saved;
    for (int k = 0; k < (fault == Fault::kUnequalBranches ? 2 : 1); ++k) {
      AddEquation(k == 0 ? "KZ_Eqn5" : "KZ_Eqn6", counter, base + 4);
      AddOp(opUnaryPlus, counter - 1);
      AddTerm(Y, rows, cols, counter - 1);
    }
    AddConditional();
    return counter;
  }

  // Both passes, as the host runs them.
  void SetUp() {
    // The order matters: before this call base is 0 and the blocks would be numbered from there.
    SetUpEquations();
    // JacPattern takes the pointers by reference, so it gets copies that start at the first entry
    // again on each set-up.
    int* r = rows;
    int* c = cols;
    JacPattern(r, c, nullptr);
  }

  Fault fault;
  bool twoLevels;
  int base = 0;
  KZ_REALVARIABLE X, Y, Z;
  int rows[64] = {}, cols[64] = {};
};

TEST(PassAgreement, AgreeingPassesShowNoMismatch) {
  for (bool twoLevels : {false, true}) {
    Journal::Clear();
    PassModel m(Fault::kNone, twoLevels);
    m.SetUp();
    host::PassAgreement a = host::CheckPassAgreement(m);
    EXPECT_TRUE(a.Agrees()) << a.Report();
    EXPECT_EQ(a.countedEquations, 6);
    EXPECT_EQ(a.expressedEquations, 6);
    // KZ_Eqn1, the loop, the call, and one per branch: the condition has none.
    EXPECT_EQ(a.countedNonZeros, 2 + 4 + 4 + 2);
    EXPECT_EQ(a.expressedNonZeros, 2 + 4 + 4 + 2);
  }
}

// The expected lines are functions of the base block, which is known only once the passes have
// run. They are searched for in the report, so a fault may cause further lines without failing the
// test.
TEST(PassAgreement, CatchesEveryFault) {
  struct Case {
    Fault fault;
    std::function<std::vector<std::string>(int base)> expected;
  };
  const std::vector<Case> cases = {
      {Fault::kBlock,
       [](int b) {
         return std::vector<std::string>{"equation \"KZ_Eqn1\" (index 0): block " + std::to_string(b + 1) +
                                         " in the expression pass, " + std::to_string(b + 9) + " in the counting pass"};
       }},
      {Fault::kNonZeroOrder,
       [](int) {
         return std::vector<std::string>{
             "equation \"KZ_Eqn1\" (index 0): non-zero 1 is Y in the counting pass, X in the expression pass"};
       }},
      {Fault::kMissingNonZero,
       [](int) {
         // Y's absence shows twice, in the equation's own list and in the total, 12 - 1 = 11.
         return std::vector<std::string>{
             "equation \"KZ_Eqn1\" (index 0): the counting pass declares [X], the expression pass writes [X, Y]",
             "non-zero count: the counting pass declares 11, the expression pass writes 12"};
       }},
      {Fault::kExtraEquation,
       [](int b) {
         // The extra step follows the first equation and the two of the loop, so it is the fourth
         // one counted.
         return std::vector<std::string>{
             "equation count: SetLocalEqnCount was given 7, the expression pass ends "
             "with counter 6",
             "the counting pass has 1 step(s) more than the expression pass: counted "
             "equation 4 (block " +
                 std::to_string(b + 2) + ") [Z]"};
       }},
      {Fault::kIndexValue,
       [](int) {
         return std::vector<std::string>{
             "equation \"KZ_Eqn2\" (index 2): non-zero 2 is #3 in the counting pass, #2 in the expression pass"};
       }},
      {Fault::kConditionNonZero,
       [](int) {
         return std::vector<std::string>{
             "equation \"KZ_Eqn4\" (index 5): the counting pass declares [X, X], the expression pass writes [X]"};
       }},
      {Fault::kMissingConditional,
       [](int) {
         return std::vector<std::string>{
             "the expression pass has 1 step(s) more than the counting pass: "
             "AddConditional"};
       }},
      {Fault::kProcedureNonZeros,
       [](int) {
         return std::vector<std::string>{
             "procedure calls: the counting pass added 3 non-zeros to m_nonZeroCount, "
             "the expression pass wrote 4 terms for them"};
       }},
      {Fault::kProcedureAddNonZero,
       [](int) {
         return std::vector<std::string>{
             "procedure call equation \"Copy[1]\" (index 3): the counting pass declares "
             "its non-zeros with AddNonZero [Y]"};
       }},
      {Fault::kTermIndex,
       [](int) {
         return std::vector<std::string>{"equation \"KZ_Eqn1\" (index 0): term Y carries equation index -1"};
       }},
      {Fault::kUnequalBranches,
       [](int) { return std::vector<std::string>{"condition \"KZ_If1\": THEN holds 1 equation(s), OTHERWISE 2"}; }},
  };
  for (const auto& c : cases) {
    Journal::Clear();
    PassModel m(c.fault);
    m.SetUp();
    host::PassAgreement a = host::CheckPassAgreement(m);
    EXPECT_FALSE(a.Agrees()) << "fault " << static_cast<int>(c.fault);
    std::string report = a.Report();
    for (const auto& line : c.expected(m.base))
      EXPECT_NE(report.find(line), std::string::npos)
          << "fault " << static_cast<int>(c.fault) << ": expected \"" << line << "\" in\n"
          << report;
  }
}

// m_nonZeroCount is not reset between set-ups and stands at 8 after two. The 4 handed to the check
// is what the first set-up left, so 8 - 4 = 4 matches the four terms of the latest call; without
// it the report speaks of 8.
TEST(PassAgreement, ReadsOnlyTheLatestSetUp) {
  Journal::Clear();
  PassModel m;
  m.SetUp();
  m.SetUp();  // the first expression pass ends with an AddConditional
  host::PassAgreement a = host::CheckPassAgreement(m, 4);
  EXPECT_TRUE(a.Agrees()) << a.Report();
  EXPECT_EQ(a.countedEquations, 6);
  // m_nonZeroCount now holds both set-ups' procedure non-zeros.
  EXPECT_NE(host::CheckPassAgreement(m).Report().find("added 8 non-zeros"), std::string::npos);
}

TEST(PassAgreement, ReportsAMissingPass) {
  Journal::Clear();
  PassModel m;
  EXPECT_EQ(host::CheckPassAgreement(m).Report(), "no expression pass (ResetExpressions) recorded for the instance\n");
  int* r = m.rows;
  int* c = m.cols;
  // Run alone, the expression pass satisfies the first complaint and leaves the other, that
  // nothing was counted.
  m.JacPattern(r, c, nullptr);
  EXPECT_NE(host::CheckPassAgreement(m).Report().find("no counting pass"), std::string::npos);
}

TEST(PassAgreement, OtherInstancesDoNotInterfere) {
  Journal::Clear();
  PassModel good;
  PassModel bad(Fault::kBlock);
  // The faulty model's passes run between the two passes of the good one, so their journal entries
  // are interleaved. Steps taken by position alone, without regard to the instance, would mix the
  // two models.
  good.SetUpEquations();
  bad.SetUp();
  int* r = good.rows;
  int* c = good.cols;
  good.JacPattern(r, c, nullptr);
  EXPECT_TRUE(host::CheckPassAgreement(good).Agrees()) << host::CheckPassAgreement(good).Report();
  EXPECT_FALSE(host::CheckPassAgreement(bad).Agrees());
}

}  // namespace
