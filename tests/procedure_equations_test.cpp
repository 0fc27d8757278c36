// Procedure-call statements in the counting and expression passes: blocks,
// equation names, positions, non-zeros, and the declaration's lifetime.
#include <climits>

#include "kz_agreement.h"
#include "kz_diagnostic.h"
#include "support/procedure_calls.h"
#include "support/test_helpers.h"

namespace {

using Equations = ProcedureTest;

// The terms of a recorded equation after its procedure token, as member paths.
std::vector<std::string> TermPaths(const RecordedEquation& equation, const KZ_Containable* root) {
  // Order is kept as written and other token kinds are skipped, so callers can compare the whole
  // list: the output's own term first, then its solver inputs in argument order. Paths run from
  // root, so a direct member of the model reads simply as PH.
  std::vector<std::string> paths;
  for (const ExprToken& t : equation.tokens)
    if (t.kind == ExprToken::kTerm) paths.push_back(t.term->PathFrom(root));
  return paths;
}

// The sensor's pH call: temperature, pressure and a 4-component composition.
void PhCall(ProcCallModel& m, int components, bool pressureFixed = false) {
  auto& t = m.Variable("T", 25.0);
  // Both branches are brought to the common base so that one call serves either case. A fixed
  // pressure is still passed to the routine but is no solver variable, so it drops out of the
  // terms and the non-zero count.
  KZ_VarParam& p = pressureFixed ? static_cast<KZ_VarParam&>(m.RealParameter("P", 1.0)) : m.Variable("P", 1.0);
  std::vector<KZ_VarParam*> z;
  for (int i = 0; i < components; ++i) z.push_back(&m.Variable(("Z" + std::to_string(i)).c_str(), 0.25));
  auto& ph = m.Variable("PH", 7.0);
  // The lambda takes z by value because it runs during SetUp, when this function's vector is gone.
  // The other captures refer to objects the model holds, which must outlive the passes.
  m.Call<KZProc_PPH>(
      90, "KZ_Eqn118", 1180, 0, 0,
      [&, z](KZProc_PPH& c) {
        c.Argument(t);
        c.Argument(p);
        GiveArrayArgument(c, z);
        c.Argument(ph);
      },
      &m.List());
}

TEST_F(Equations, OneScalarOutputGivesOneEquationWithItsInputs) {
  ProcCallModel m;
  PhCall(m, 4);
  ASSERT_TRUE(m.SetUp());

  // Counting pass: the block, one equation, 1 + 6 non-zeros.
  auto groups = Journal::Of(JournalEntry::kSetGroupLimits, &m);
  ASSERT_EQ(groups.size(), 1u);
  // The block is the model's first block plus the statement's own number, the first argument of
  // Call.
  EXPECT_EQ(groups[0].a, m.m_firstBlock + 90);
  EXPECT_EQ(m.equationCount, 1);
  EXPECT_EQ(m.m_nonZeroCount, 7);

  // Expression pass: the equation, its procedure token and its terms.
  ASSERT_EQ(m.Equations().size(), 1u);
  const RecordedEquation& eq = m.Equations()[0];
  EXPECT_EQ(eq.name, "KZ_Eqn118[1]");
  EXPECT_EQ(eq.block, m.m_firstBlock + 90);
  ASSERT_FALSE(eq.tokens.empty());
  EXPECT_EQ(eq.tokens[0].kind, ExprToken::kProc);
  EXPECT_EQ(eq.tokens[0].code, 1) << "the position of the output element, from 1";
  EXPECT_EQ(eq.tokens[0].text, "KZ_Eqn118");
  EXPECT_EQ(TermPaths(eq, &m), (std::vector<std::string>{"PH", "T", "P", "Z0", "Z1", "Z2", "Z3"}));
  EXPECT_EQ(m.equationsMade, 1);
  // One output with six solver inputs writes seven terms, the same number the counting pass
  // reserved as non-zeros. The two passes have to agree on this.
  EXPECT_EQ(m.termsWritten, 7);

  auto made = ProcedureEntries("Equation");
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].a, 1);     // position
  EXPECT_EQ(made[0].b, 1180);  // call id
  EXPECT_EQ(made[0].c, 0);     // flag
  auto calls = ProcedureEntries("AddProcCall");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].a, m.m_firstBlock + 90);
  EXPECT_EQ(calls[0].b, 1);

  auto& held = m.Held<KZProc_PPH>();
  // The held declaration is the one from the expression pass; a counting one would have no buffer
  // to call with.
  EXPECT_FALSE(held.Counting());
  EXPECT_EQ(held.ComponentListName(), &m.List());
}

TEST_F(Equations, InputsThatAreNotSolverVariablesGetNoNonZero) {
  ProcCallModel m;
  PhCall(m, 2, true);
  ASSERT_TRUE(m.SetUp());
  // One output times (T, Z0 and Z1, plus the output itself) gives 4; P adds nothing.
  EXPECT_EQ(m.m_nonZeroCount, 4);
  EXPECT_EQ(TermPaths(m.Equations()[0], &m), (std::vector<std::string>{"PH", "T", "Z0", "Z1"}));

  ProcCallModel fixed;
  auto& in = fixed.RealParameter("IN", 1.0);
  auto& out = fixed.Variable("OUT", 0.0);
  fixed.Call<KZProc_PCOPY1>(3, "KZ_Eqn160", 1600, 1, 0, [&](KZProc_PCOPY1& c) {
    c.Argument(in);
    c.Argument(out);
  });
  ASSERT_TRUE(fixed.SetUp());
  // With no solver input left, the equation still has its output's term: 1 x (0 + 1).
  EXPECT_EQ(fixed.m_nonZeroCount, 1);
  // The last entry is taken because the journal also holds the equation of the first model in this
  // test.
  EXPECT_EQ(ProcedureEntries("Equation").back().c, 1) << "the flag reaches the equation";
}

TEST_F(Equations, ArrayOutputNamesEveryElement) {
  ProcCallModel m;
  std::vector<KZ_VarParam*> in, out;
  for (int i = 0; i < 3; ++i) {
    in.push_back(&m.Variable(("IN" + std::to_string(i)).c_str(), 0.1 * i));
    out.push_back(&m.Variable(("OUT" + std::to_string(i)).c_str(), 0.0));
  }
  m.Call<KZProc_PCOPYZ>(144, "KZ_Eqn163", 1630, 1, 0, [&](KZProc_PCOPYZ& c) {
    c.Argument();
    c.SetDimensionSize(3);
    for (auto* v : in) c.Element(*v);
    c.Argument();
    c.SetDimensionSize(3);
    for (auto* v : out) c.Element(*v);
  });
  ASSERT_TRUE(m.SetUp());
  EXPECT_EQ(m.equationCount, 3);
  // Each of the 3 equations holds its own output and all 3 inputs: 3 x (3 + 1) = 12.
  EXPECT_EQ(m.m_nonZeroCount, 12);
  EXPECT_EQ(EquationNames(m), (std::vector<std::string>{"KZ_Eqn163[1_1]", "KZ_Eqn163[1_2]", "KZ_Eqn163[1_3]"}));
  for (int e = 0; e < 3; ++e) {
    std::string own = "OUT" + std::to_string(e);
    EXPECT_EQ(TermPaths(m.Equations()[e], &m), (std::vector<std::string>{own, "IN0", "IN1", "IN2"}));
    EXPECT_EQ(m.Equations()[e].tokens[0].code, e + 1);
  }
}

TEST_F(Equations, PositionsRunOverAllOutputs) {
  ProcCallModel m;
  auto& n = m.IntegerParameter("N", 2);
  auto& x1 = m.Variable("X1", 1.0);
  auto& x2 = m.Variable("X2", 2.0);
  auto& s = m.Variable("S", 0.0);
  std::vector<KZ_VarParam*> v = {&m.Variable("V1", 0.0), &m.Variable("V2", 0.0), &m.Variable("V3", 0.0)};
  m.Call<KZProc_TSTARRAYS>(1, "Outputs", 7, 0, 0, [&](KZProc_TSTARRAYS& c) {
    c.Argument(n);
    c.Argument();
    // Two sizes make a two-dimensional array of 2 x 1, so exactly two elements follow.
    c.SetDimensionSize(2);
    c.SetDimensionSize(1);
    c.Element(x1);
    c.Element(x2);
    c.Argument("label");
    c.Argument(0.5);
    c.Argument(s);
    c.Argument();
    c.SetDimensionSize(3);
    for (auto* e : v) c.Element(*e);
  });
  ASSERT_TRUE(m.SetUp());
  // A name gives the output argument's number and, for an array, the element's index within it.
  // The position instead runs on across arguments: V1 is 2_1 by name but position 2, V3 is 2_3 but
  // position 4.
  EXPECT_EQ(EquationNames(m), (std::vector<std::string>{"Outputs[1]", "Outputs[2_1]", "Outputs[2_2]", "Outputs[2_3]"}));
  std::vector<int> positions;
  for (const auto& e : ProcedureEntries("Equation")) positions.push_back(e.a);
  EXPECT_EQ(positions, (std::vector<int>{1, 2, 3, 4}));
  // Two solver inputs: the integer parameter, the text and the real are not.
  EXPECT_EQ(m.m_nonZeroCount, 12);
  EXPECT_EQ(TermPaths(m.Equations()[2], &m), (std::vector<std::string>{"V2", "X1", "X2"}));
}

TEST_F(Equations, CallWithoutOutputElementsRegistersNoProcedure) {
  ProcCallModel m;
  auto& in = m.Variable("IN", 1.0);
  m.Call<KZProc_PCOPYZ>(2, "KZ_Eqn163", 1630, 1, 0, [&](KZProc_PCOPYZ& c) {
    c.Argument();
    c.SetDimensionSize(1);
    c.Element(in);
    c.Argument();
    c.SetDimensionSize(0);
  });
  // Taken after the model is filled and before SetUp, so the later comparison covers just what the
  // passes allocate and keep.
  long live = host_test::LiveBlocks();
  ASSERT_TRUE(m.SetUp());
  EXPECT_EQ(m.equationCount, 0);
  EXPECT_EQ(m.m_nonZeroCount, 0);
  EXPECT_TRUE(m.Equations().empty());
  auto calls = ProcedureEntries("AddProcCall");
  // The call is still recorded under its block, only without a procedure behind it.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].b, 0) << "a null procedure";
  EXPECT_EQ(calls[0].a, m.m_firstBlock + 2);
  EXPECT_EQ(host_test::LiveBlocks(), live) << "nothing holds the declaration: it is gone";
  auto agreement = host::CheckPassAgreement(m);
  EXPECT_TRUE(agreement.Agrees()) << "the counted block is the call's, which has no equation\n" << agreement.Report();
}

// A call's non-zeros, outputs x (solver inputs + 1), must fit the model's
// int counter: one that does not is refused and adds nothing.
TEST_F(Equations, NonZerosBeyondAnIntAreRefused) {
  struct Case {
    int outputs, solverInputs;
    int nonZeros;
    bool refused;
  };
  // The limit is 2147483647. 46340 x 46341 is 2147441940 and fits, while 46341 x 46341 is
  // 2147488281 and does not. The last pair gives 2 x 1073741824 = 2147483648, one too many.
  const Case cases[] = {
      {46340, 46340, 2147441940, false},
      {46341, 46340, 0, true},
      {1, INT_MAX - 1, INT_MAX, false},
      {2, INT_MAX / 2, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.outputs << " x " << c.solverInputs);
    ProcCallModel m;
    KZProc_PCOPY1 call(true, 0);
    // The counts are set directly, since no test could pass this many arguments.
    call.m_outputElementCount = c.outputs;
    call.m_solverInputCount = c.solverInputs;
    int count = 0;
    const int diagnostics = host::DiagnosticCount();
    EXPECT_EQ(call.NZAndEqnContribution(&m, 1, count), c.nonZeros);
    EXPECT_EQ(call.Failed(), c.refused);
    // The equation counter grows by the outputs only when the call is accepted, so a refusal
    // leaves it at 0 and raises a single diagnostic.
    EXPECT_EQ(count, c.refused ? 0 : c.outputs);
    EXPECT_EQ(host::DiagnosticCount() - diagnostics, c.refused ? 1 : 0);
  }
}

// The host's equations and call record keep the declaration after the
// statement's Release; they let it go with the model's expressions.
TEST_F(Equations, HostReferencesKeepTheDeclarationAlive) {
  {
    ProcCallModel m;
    PhCall(m, 2);
    ASSERT_TRUE(m.SetUp());
    auto& held = m.Held<KZProc_PPH>();
    EXPECT_EQ(held.RefCount(), 2u) << "one equation and the call record";
    std::vector<double> r(1);
    int index = 0;
    EXPECT_GE(m.ProcedureCalls().Residuals(r.data(), index), 0);
    EXPECT_EQ(index, 1);

    long afterFirst = host_test::LiveBlocks();
    ASSERT_TRUE(m.SetUp()) << "a second expression pass replaces the first";
    // Equal block counts show that the second pass released the first one's declaration, equations
    // and call record instead of adding to them.
    EXPECT_EQ(host_test::LiveBlocks(), afterFirst);
    EXPECT_EQ(m.ProcedureCalls().Calls().size(), 1u);
  }
  // The inner scope has ended, so the model is destroyed before the blocks are compared.
  EXPECT_EQ(host_test::LiveBlocks(), liveBefore);
}

TEST_F(Equations, ModeReachesTheHostInBothPasses) {
  ProcCallModel m;
  auto& out = m.Variable("MODE", 0.0);
  // Mode is the last number, 20, and is separate from the flag before it, which is 0 here.
  m.Call<KZProc_PSOLMODE>(1, "KZ_Eqn119", 1190, 0, 20, [&](KZProc_PSOLMODE& c) { c.Argument(out); });
  ASSERT_TRUE(m.SetUp());
  EXPECT_EQ(m.m_nonZeroCount, 1);
  EXPECT_EQ(EquationNames(m), (std::vector<std::string>{"KZ_Eqn119[1]"}));
  auto& held = m.Held<KZProc_PSOLMODE>();
  EXPECT_EQ(held.Mode(), 20);
  std::vector<double> r(1);
  int index = 0;
  ASSERT_GE(held.Residuals(r.data(), index), 0);
  // The mode travels from the statement through the held declaration to the routine, which
  // receives it as its host integer.
  EXPECT_EQ(tavrelo.Last().hostIntValue, 20);
}

}  // namespace
