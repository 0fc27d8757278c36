// Molar-weight, density, heat-capacity, petroleum-property and
// true-composition declarations: their rows, and calls through the stand-in
// routines of "qtr" and "Quillset".
#include <string>

#include "support/declaration_facts.h"
#include "support/procedure_calls.h"
#include "support/test_helpers.h"

namespace {

constexpr unsigned kDensityDerivatives = kReturnsDerivatives;
// In the rows below this value goes with a first field of false: the four local declarations take
// no component list.
constexpr unsigned kDensityLocal = kAlwaysCall | kReturnsDerivatives;

using Density = ProcedureTest;

// Within a row, bIsVar has one entry per input, while nDims and iTypes run over inputs and outputs
// together. PDENS_MASS_LIQL therefore has three entries in the first list and four in the others.
// Its integer phase number has type 2 and is no variable, and the property name that opens
// PPROPZTP has type 5, where their other arguments have 4.
TEST_F(Density, EveryRowDeclaresWhatItsRoutineTakes) {
  ProcCallModel m;
  KZ_COMPONENTLISTNAME* list = &m.List();
  // name, {list, options, bIsVar, nDims, iTypes}
  const std::vector<DeclarationRow> rows = {
      {"PCP_MOL_LIQ",
       DescribeDeclaration<KZProc_PCP_MOL_LIQ>,
       {true, kDensityDerivatives, {1, 1, 1}, {0, 0, 1, 0}, {4, 4, 4, 4}}},
      {"PCP_MOL_LIQP",
       DescribeDeclaration<KZProc_PCP_MOL_LIQP>,
       {true, 0, {1, 1, 1, 1, 1, 1}, {0, 0, 1, 0, 1, 0, 0}, {4, 4, 4, 4, 4, 4, 4}}},
      {"PCP_MOL_VAP",
       DescribeDeclaration<KZProc_PCP_MOL_VAP>,
       {true, kDensityDerivatives, {1, 1, 1}, {0, 0, 1, 0}, {4, 4, 4, 4}}},
      {"PCV_MOL_LIQ",
       DescribeDeclaration<KZProc_PCV_MOL_LIQ>,
       {true, kDensityDerivatives, {1, 1, 1}, {0, 0, 1, 0}, {4, 4, 4, 4}}},
      {"PCV_MOL_VAP",
       DescribeDeclaration<KZProc_PCV_MOL_VAP>,
       {true, kDensityDerivatives, {1, 1, 1}, {0, 0, 1, 0}, {4, 4, 4, 4}}},
      {"PDENS_MASS_LIQ",
       DescribeDeclaration<KZProc_PDENS_MASS_LIQ>,
       {true, kDensityDerivatives, {1, 1, 1}, {0, 0, 1, 0}, {4, 4, 4, 4}}},
      {"PDENS_MASS_LIQL",
       DescribeDeclaration<KZProc_PDENS_MASS_LIQL>,
       {false, kDensityLocal, {1, 1, 0}, {0, 0, 0, 0}, {4, 4, 2, 4}}},
      {"PDENS_MASS_NCSOLID",
       DescribeDeclaration<KZProc_PDENS_MASS_NCSOLID>,
       {true, 0, {1, 1, 1, 1, 1, 1, 1}, {0, 0, 1, 2, 2, 2, 2, 0}, {4, 4, 4, 4, 4, 4, 4, 4}}},
      {"PDENS_MASS_SOL", DescribeDeclaration<KZProc_PDENS_MASS_SOL>, {true, 0, {1, 1, 1}, {0, 0, 1, 0}, {4, 4, 4, 4}}},
      {"PDENS_MASS_VAP",
       DescribeDeclaration<KZProc_PDENS_MASS_VAP>,
       {true, kDensityDerivatives, {1, 1, 1}, {0, 0, 1, 0}, {4, 4, 4, 4}}},
      {"PDENS_MASS_WATL",
       DescribeDeclaration<KZProc_PDENS_MASS_WATL>,
       {false, kDensityLocal, {1, 1}, {0, 0, 0}, {4, 4, 4}}},
      {"PDENS_MOL_CISOL",
       DescribeDeclaration<KZProc_PDENS_MOL_CISOL>,
       {true, 0, {1, 1, 1}, {0, 0, 1, 0}, {4, 4, 4, 4}}},
      {"PDENS_MOL_LIQ",
       DescribeDeclaration<KZProc_PDENS_MOL_LIQ>,
       {true, kDensityDerivatives, {1, 1, 1}, {0, 0, 1, 0}, {4, 4, 4, 4}}},
      {"PDENS_MOL_LIQP",
       DescribeDeclaration<KZProc_PDENS_MOL_LIQP>,
       {true, 0, {1, 1, 1, 1, 1, 1}, {0, 0, 1, 0, 1, 0, 0}, {4, 4, 4, 4, 4, 4, 4}}},
      {"PDENS_MOL_SOL", DescribeDeclaration<KZProc_PDENS_MOL_SOL>, {true, 0, {1, 1, 1}, {0, 0, 1, 0}, {4, 4, 4, 4}}},
      {"PDENS_MOL_SOL_PK",
       DescribeDeclaration<KZProc_PDENS_MOL_SOL_PK>,
       {true, 0, {0, 0, 1}, {0, 0, 1, 0}, {4, 4, 4, 4}}},
      {"PDENS_MOL_VAP",
       DescribeDeclaration<KZProc_PDENS_MOL_VAP>,
       {true, kDensityDerivatives, {1, 1, 1}, {0, 0, 1, 0}, {4, 4, 4, 4}}},
      {"PDENS_MOL_VAPL",
       DescribeDeclaration<KZProc_PDENS_MOL_VAPL>,
       {false, kDensityLocal, {1, 1, 1}, {0, 0, 0, 0}, {4, 4, 4, 4}}},
      {"PDENS_MOL_VAPP",
       DescribeDeclaration<KZProc_PDENS_MOL_VAPP>,
       {true, 0, {1, 1, 1, 1, 1, 1}, {0, 0, 1, 0, 1, 0, 0}, {4, 4, 4, 4, 4, 4, 4}}},
      {"PDENS_MOL_WAT",
       DescribeDeclaration<KZProc_PDENS_MOL_WAT>,
       {true, kDensityDerivatives, {1, 1}, {0, 0, 0}, {4, 4, 4}}},
      {"PMOLWEIGHT", DescribeDeclaration<KZProc_PMOLWEIGHT>, {true, 0, {1}, {1, 0}, {4, 4}}},
      {"PMOLWEIGHTL", DescribeDeclaration<KZProc_PMOLWEIGHTL>, {false, kDensityLocal, {1, 1}, {1, 0, 0}, {4, 4, 4}}},
      {"PMOLWEIGHTS", DescribeDeclaration<KZProc_PMOLWEIGHTS>, {true, 0, {}, {1}, {4}}},
      {"PMOLWEIGHTS_SEG", DescribeDeclaration<KZProc_PMOLWEIGHTS_SEG>, {true, 0, {}, {1}, {4}}},
      {"PPROPZ", DescribeDeclaration<KZProc_PPROPZ>, {true, 0, {0, 1}, {0, 1, 0}, {5, 4, 4}}},
      {"PPROPZPCT", DescribeDeclaration<KZProc_PPROPZPCT>, {true, 0, {0, 1, 1}, {0, 1, 0, 0}, {5, 4, 4, 4}}},
      {"PPROPZPPCT", DescribeDeclaration<KZProc_PPROPZPPCT>, {true, 0, {0, 1, 1, 1}, {0, 1, 0, 0, 0}, {5, 4, 4, 4, 4}}},
      {"PPROPZTP", DescribeDeclaration<KZProc_PPROPZTP>, {true, 0, {0, 1, 1, 1}, {0, 1, 0, 0, 1}, {5, 4, 4, 4, 4}}},
      {"PTRUECMP2",
       DescribeDeclaration<KZProc_PTRUECMP2>,
       {true, 0, {1, 1, 1}, {0, 0, 1, 1, 1, 1, 0, 0}, {4, 4, 4, 4, 4, 4, 4, 4}}},
      {"PTRUECMPVLS",
       DescribeDeclaration<KZProc_PTRUECMPVLS>,
       {true, 0, {1, 1, 1}, {0, 0, 1, 1, 1, 1, 0, 0, 0}, {4, 4, 4, 4, 4, 4, 4, 4, 4}}},
      {"PTRUECOMP",
       DescribeDeclaration<KZProc_PTRUECOMP>,
       {true, 0, {1, 1, 1}, {0, 0, 1, 1, 0, 0}, {4, 4, 4, 4, 4, 4}}},
  };
  // Guards against a row lost in an edit, which ExpectRows could not notice because it sees only
  // the rows it is given.
  EXPECT_EQ(rows.size(), 31u);
  ExpectRows(rows, list);
  // Positions past the inputs are no variable inputs, and past the arguments describe nothing.
  EXPECT_FALSE(KZProc_PMOLWEIGHTS::IsVariableInput(0));
  // Positions count from zero over inputs and then outputs. PMOLWEIGHT has one input at 0, so 1 is
  // already its output.
  EXPECT_FALSE(KZProc_PMOLWEIGHT::IsVariableInput(1));
  // Three inputs and six outputs fill positions 0 to 8, so 9 is the first one past the end.
  EXPECT_EQ(KZProc_PTRUECMPVLS::Dimensions(9), 0);
  EXPECT_EQ(KZProc_PPROPZTP::Type(-1), 0);
}

// Makes variables numbered from 1 with values 0.1 apart, so that two exchanged elements give a
// different result. The stem MWC with count 3 and first value 18.0 gives MWC1 to MWC3 at 18.1,
// 18.2 and 18.3. A count of zero gives an empty vector, which the tests use for empty arrays.
std::vector<KZ_VarParam*> DensityVariables(ProcCallModel& m, const std::string& stem, int count, double first) {
  std::vector<KZ_VarParam*> variables;
  for (int i = 1; i <= count; ++i)
    variables.push_back(&m.Variable((stem + std::to_string(i)).c_str(), first + 0.1 * i));
  return variables;
}

// A declaration without inputs: the component molar weights of a stream.
TEST_F(Density, MolarWeightsWithoutInputsCallTheRoutineOnEveryRequest) {
  ProcCallModel m;
  std::vector<KZ_VarParam*> mwc = DensityVariables(m, "MWC", 3, 18.0);
  m.Call<KZProc_PMOLWEIGHTS>(
      1, "KZ_Eqn200", 2000, 1, 0, [&](KZProc_PMOLWEIGHTS& c) { GiveArrayArgument(c, mwc); }, &m.List());
  ASSERT_TRUE(m.SetUp());
  EXPECT_EQ(m.equationCount, 3);
  EXPECT_EQ(m.m_nonZeroCount, 3) << "each equation holds its output element only";
  EXPECT_EQ(EquationNames(m), (std::vector<std::string>{"KZ_Eqn200[1_1]", "KZ_Eqn200[1_2]", "KZ_Eqn200[1_3]"}));

  std::vector<double> r(3);
  // Two requests with nothing changed in between: each must reach the routine, because there are
  // no inputs whose old values could justify reusing a result.
  for (int request = 1; request <= 2; ++request) {
    int index = 0;
    ASSERT_EQ(m.ProcedureCalls().Residuals(r.data(), index), 0);
    EXPECT_EQ(qtr.Calls(), request) << "with no input nothing can stand unchanged";
    for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(r[k], mwc[k]->Real() - Generic(k, {})) << "component " << k + 1;
  }
  const StandInCall& call = qtr.Last();
  EXPECT_STREQ(call.symbol, "YW55IF_gpizw0");
  EXPECT_EQ(call.form, 14);
  EXPECT_EQ(call.inputElements, 0);
  EXPECT_EQ(call.outputElements, 3);
  // The offset and size lists begin with those of the output.
  EXPECT_EQ(std::vector<int>(call.offsets, call.offsets + call.offsetCount), (std::vector<int>{1}));
  // Sizes are recorded for array arguments only, here the single output of three elements. Its
  // offset is 1 because offsets count from one and no input comes before it.
  EXPECT_EQ(std::vector<int>(call.dims, call.dims + call.dimCount), (std::vector<int>{3}));
  EXPECT_EQ(ProcedureEntries("BeginPropertiesCall").size(), 2u);

  // Filled with -1 so that an element the Jacobian leaves unwritten cannot pass for a correct 1.
  std::vector<double> j(3, -1.0);
  int index = 0;
  ASSERT_EQ(m.ProcedureCalls().Jacobian(j.data(), index), 0);
  EXPECT_EQ(index, 3);
  EXPECT_EQ(j, (std::vector<double>{1.0, 1.0, 1.0}));
  // The Jacobian adds just one call to the two before it, as there is no input to vary for a
  // difference.
  EXPECT_EQ(qtr.Calls(), 3);
}

// The temperature and pressure of the solid density are unmarked, yet they
// count, pack and reach the routine as any input does.
TEST_F(Density, UnmarkedSolidDensityInputsStillCountAndReachTheRoutine) {
  ProcCallModel m;
  auto& t = m.Variable("T", 40.0);
  auto& p = m.Variable("P", 2.0);
  std::vector<KZ_VarParam*> x = DensityVariables(m, "X", 2, 0.3);
  auto& rho = m.Variable("RHO", 30.0);
  m.Call<KZProc_PDENS_MOL_SOL_PK>(
      2, "Rig_dens_mol_sol", 3200, 0, 0,
      [&](KZProc_PDENS_MOL_SOL_PK& c) {
        c.Argument(t);
        c.Argument(p);
        GiveArrayArgument(c, x);
        c.Argument(rho);
      },
      &m.List());
  ASSERT_TRUE(m.SetUp());
  // One equation with one entry for the output, one each for T and P, and two for the mole
  // fractions: 1 + 1 + 1 + 2 = 5. Were the unmarked inputs left out, the count would be 3.
  EXPECT_EQ(m.m_nonZeroCount, 5) << "the output, T, P and both mole fractions";

  std::vector<double> r(1), j(5);
  int index = 0;
  ASSERT_EQ(m.ProcedureCalls().Residuals(r.data(), index), 0);
  const std::vector<double> inputs = {40.0, 2.0, x[0]->Real(), x[1]->Real()};
  EXPECT_DOUBLE_EQ(r[0], 30.0 - Generic(0, inputs));
  // The residual request moved the index past the values it wrote, so it is set back before the
  // Jacobian fills its own array from the start.
  index = 0;
  ASSERT_EQ(m.ProcedureCalls().Jacobian(j.data(), index), 0);
  // Entry 0 belongs to the output and the inputs follow in declaration order. The sign is negative
  // because the routine's value is subtracted in the residual. This declaration uses finite
  // differences, hence a tolerance instead of an exact match.
  EXPECT_NEAR(j[1], -GenericDifference(0, inputs, 0), DifferenceTolerance(0, inputs, 0)) << "temperature";
  EXPECT_NEAR(j[2], -GenericDifference(0, inputs, 1), DifferenceTolerance(0, inputs, 1)) << "pressure";
}

// The property name travels as a 40-character field; each element of the
// array output gets its own equation.
TEST_F(Density, PropertyArrayGivesOneEquationPerElement) {
  for (int elements : {3, 0}) {
    SCOPED_TRACE(elements);
    // Both passes share one fixture, so the recorded calls and the journal are cleared. Otherwise
    // the entry read at position 0 in the empty pass would be the one left by the first pass.
    qtr.Reset();
    Journal::Clear();
    ProcCallModel m;
    std::vector<KZ_VarParam*> z = DensityVariables(m, "Z", 2, 0.4);
    auto& t = m.Variable("T", 120.0);
    // P is a parameter here, not a variable. It is still packed and passed to the routine but adds
    // no entry to the equations.
    auto& p = m.RealParameter("P", 2.5);
    std::vector<KZ_VarParam*> values = DensityVariables(m, "V", elements, 7.0);
    m.Call<KZProc_PPROPZTP>(
        4, "Props", 4400, 0, 0,
        [&](KZProc_PPROPZTP& c) {
          c.Argument("TBP");
          GiveArrayArgument(c, z);
          c.Argument(t);
          c.Argument(p);
          GiveArrayArgument(c, values);
        },
        &m.List());
    ASSERT_TRUE(m.SetUp());
    EXPECT_EQ(m.equationCount, elements);
    // Each equation holds its own output, two mole fractions and T, so three elements give 12
    // entries and none give 0.
    EXPECT_EQ(m.m_nonZeroCount, elements * 4) << "the output, both mole fractions and T; not the name or P";
    std::vector<std::string> names;
    for (int e = 1; e <= elements; ++e) names.push_back("Props[1_" + std::to_string(e) + "]");
    EXPECT_EQ(EquationNames(m), names);
    // With an empty output there is no equation and nothing to evaluate. The call is still
    // journaled, with 0 in place of a procedure, and the pass ends there.
    if (elements == 0) {
      EXPECT_EQ(ProcedureEntries("AddProcCall").at(0).b, 0) << "no procedure for the host";
      continue;
    }

    std::vector<double> r(elements);
    int index = 0;
    ASSERT_EQ(m.ProcedureCalls().Residuals(r.data(), index), 0);
    const std::vector<double> inputs = {0.0, z[0]->Real(), z[1]->Real(), 120.0, 2.5};
    for (int k = 0; k < elements; ++k) EXPECT_DOUBLE_EQ(r[k], values[k]->Real() - Generic(k, inputs)) << k;
    const StandInCall& call = qtr.Last();
    EXPECT_STREQ(call.symbol, "YW55IF_gpipztp");
    ASSERT_EQ(call.textCount, 1);
    EXPECT_STREQ(call.texts[0], "TBP");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(call.buffer), 40), "TBP" + std::string(37, ' '));
    // Offsets count eight-byte words from one. The 40-character name fills words 1 to 5, so Z
    // starts at 6, T is at 8 after two fractions, P at 9 and the output array at 10.
    EXPECT_EQ(std::vector<int>(call.offsets, call.offsets + call.offsetCount), (std::vector<int>{1, 6, 8, 9, 10}));
    EXPECT_EQ(std::vector<int>(call.dims, call.dims + call.dimCount), (std::vector<int>{2, elements}));
  }
}

// The stream sensor's true composition: three array outputs over the
// components, then three scalars, each keeping its output number.
TEST_F(Density, TrueCompositionNamesSixOutputsAndTheirElements) {
  struct Case {
    int n;
    std::vector<std::string> suffixes;
  };
  // An array over one component still gets an element number, [1_1], while a scalar has none. With
  // no components the arrays vanish but the scalars stay [4], [5] and [6], so the numbers follow
  // the declaration and not the equations that exist.
  const std::vector<Case> cases = {
      {2, {"[1_1]", "[1_2]", "[2_1]", "[2_2]", "[3_1]", "[3_2]", "[4]", "[5]", "[6]"}},
      {1, {"[1_1]", "[2_1]", "[3_1]", "[4]", "[5]", "[6]"}},
      {0, {"[4]", "[5]", "[6]"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    qtr.Reset();
    Journal::Clear();
    ProcCallModel m;
    auto& t = m.Variable("T", 60.0);
    auto& p = m.Variable("P", 3.0);
    std::vector<KZ_VarParam*> z = DensityVariables(m, "Z", c.n, 0.2);
    std::vector<KZ_VarParam*> y = DensityVariables(m, "TRUE_Y", c.n, 0.1);
    std::vector<KZ_VarParam*> x = DensityVariables(m, "TRUE_X", c.n, 0.3);
    std::vector<KZ_VarParam*> s = DensityVariables(m, "TRUE_S", c.n, 0.5);
    std::vector<KZ_VarParam*> scalars = {&m.Variable("TRUE_VF", 0.4), &m.Variable("TRUE_SF", 0.1),
                                         &m.Variable("TRUEAPPRATIO", 1.2)};
    m.Call<KZProc_PTRUECMPVLS>(
        82, "KZ_Eqn101", 90597368, 0, 0,
        [&](KZProc_PTRUECMPVLS& call) {
          call.Argument(t);
          call.Argument(p);
          for (const auto* array : {&z, &y, &x, &s}) GiveArrayArgument(call, *array);
          for (KZ_VarParam* v : scalars) call.Argument(*v);
        },
        &m.List());
    ASSERT_TRUE(m.SetUp());
    const int n = c.n, equations = 3 * n + 3;
    std::vector<std::string> names;
    for (const std::string& suffix : c.suffixes) names.push_back("KZ_Eqn101" + suffix);
    EXPECT_EQ(EquationNames(m), names);
    EXPECT_EQ(m.equationCount, equations);
    // Each equation has its own output, n fractions, T and P. For n = 2 that is 9 equations of 5
    // entries, 45 in all; for n = 0 it is 3 of 3, 9 in all.
    EXPECT_EQ(m.m_nonZeroCount, equations * (1 + n + 2));
    EXPECT_EQ(m.Equations().at(0).block, m.m_firstBlock + 82);
    EXPECT_EQ(ProcedureEntries("Equation").at(0).b, 90597368);
    // T and P, four arrays of n and three scalars make 4n + 5 words, 13 for two components.
    EXPECT_EQ(m.Held<KZProc_PTRUECMPVLS>().BufferWords(), 4 * n + 5);

    std::vector<double> r(equations);
    int index = 0;
    ASSERT_EQ(m.ProcedureCalls().Residuals(r.data(), index), 0);
    EXPECT_EQ(index, equations);
    std::vector<double> inputs = {60.0, 3.0};
    for (double zi : Values(z)) inputs.push_back(zi);
    // Collected in declaration order, arrays first and scalars last, because residual k belongs to
    // the k-th output element in that order.
    std::vector<KZ_VarParam*> outputs;
    for (const auto* array : {&y, &x, &s, &scalars}) outputs.insert(outputs.end(), array->begin(), array->end());
    for (int k = 0; k < equations; ++k) EXPECT_DOUBLE_EQ(r[k], outputs[k]->Real() - Generic(k, inputs)) << names[k];

    const StandInCall& call = qtr.Last();
    EXPECT_STREQ(call.symbol, "YW55IF_gpitrvls");
    EXPECT_EQ(call.inputElements, n + 2);
    EXPECT_EQ(call.outputElements, equations);
    // For n = 2 this is 1, 2, 3, 5, 7, 9, 11, 12, 13. For n = 0 the four empty arrays and the
    // first scalar all start at 3, since an empty array takes no room yet keeps its entry in the
    // list.
    EXPECT_EQ(std::vector<int>(call.offsets, call.offsets + call.offsetCount),
              (std::vector<int>{1, 2, 3, n + 3, 2 * n + 3, 3 * n + 3, 4 * n + 3, 4 * n + 4, 4 * n + 5}));
    EXPECT_EQ(std::vector<int>(call.dims, call.dims + call.dimCount), (std::vector<int>{n, n, n, n}));
  }
}

// A local property model: its routine is called on every request, always for
// outputs and derivatives together; the phase number goes as an integer.
class DensityLocal : public ProcedureTest {
 protected:
  // The base set-up runs first; the reset then lets the call counts in the test start from zero.
  void SetUp() override {
    ProcedureTest::SetUp();
    quillset.Reset();
  }
  RoutineLibrary quillset{"Quillset"};
};

TEST_F(DensityLocal, EvaluatorIsCalledOnEveryResidualRequest) {
  ProcCallModel m;
  auto& t = m.Variable("T", 35.0);
  auto& dsid = m.Variable("DSID", 4.0);
  auto& rhoml2 = m.Variable("RHOML2", 990.0);
  // No component list is passed, unlike in the calls above, which is why the test later expects no
  // properties bracket in the journal.
  m.Call<KZProc_PDENS_MASS_LIQL>(6, "Loc_dens_mass_liq2", 6100, 0, 0, [&](KZProc_PDENS_MASS_LIQL& c) {
    c.Argument(t);
    c.Argument(dsid);
    c.Argument(2);
    c.Argument(rhoml2);
  });
  ASSERT_TRUE(m.SetUp());
  EXPECT_EQ(EquationNames(m), (std::vector<std::string>{"Loc_dens_mass_liq2[1]"}));
  EXPECT_EQ(m.m_nonZeroCount, 3) << "the output, T and DSID; never the phase number";

  const std::vector<double> inputs = {35.0, 4.0, 2.0};
  std::vector<double> r(1);
  for (int request = 1; request <= 3; ++request) {
    int index = 0;
    ASSERT_EQ(m.ProcedureCalls().Residuals(r.data(), index), 0);
    EXPECT_EQ(quillset.Calls(), request) << "unchanged inputs are called again";
    EXPECT_DOUBLE_EQ(r[0], 990.0 - Generic(0, inputs));
    const StandInCall& call = quillset.Last();
    EXPECT_STREQ(call.symbol, "YW55IF_qtrldx");
    EXPECT_EQ(call.form, 14);
    // Derivatives are requested even though only residuals were asked for.
    EXPECT_EQ(call.callType, KZ_ProcedureType::CallDerivatives);
    EXPECT_EQ(std::vector<double>(call.inputs, call.inputs + call.inputCount), inputs);
  }
  std::vector<double> j(3);
  int index = 0;
  ASSERT_EQ(m.ProcedureCalls().Jacobian(j.data(), index), 0);
  EXPECT_EQ(quillset.Calls(), 4);
  EXPECT_DOUBLE_EQ(j[0], 1.0);
  // The routine supplies the derivative itself, so the match is exact, with no difference
  // tolerance. The phase number has no entry in the row.
  EXPECT_DOUBLE_EQ(j[1], -GenericDerivative(0, 0, 35.0));
  EXPECT_DOUBLE_EQ(j[2], -GenericDerivative(0, 1, 4.0));
  EXPECT_TRUE(ProcedureEntries("BeginPropertiesCall").empty()) << "no component list to bracket with";
  EXPECT_EQ(qtr.Calls(), 0);
}

}  // namespace
