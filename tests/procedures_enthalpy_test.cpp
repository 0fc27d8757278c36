// Enthalpy, entropy and Gibbs-energy declarations: every row as the host sees
// it, and calls through the stand-in routines of "qtr" and "Quillset".
#include <cmath>
#include <string>

#include "kz_tokens.h"
#include "support/declaration_facts.h"
#include "support/procedure_calls.h"

namespace {

// Tells whether a declaration is built with the component list. The calls further down keep the
// same split: PENTH_MOL_LIQ is given &m.List() as its last argument, while PENTH_MOL_LIQL is given
// no list.
constexpr bool kList = true, kNoList = false;
// With the derivatives flag the routine hands back derivatives beside its value, and the Jacobian
// is filled from them. Without it the Jacobian has to be formed by differences, at the cost of
// further routine calls.
constexpr unsigned kEnthalpyDerivatives = kReturnsDerivatives, kEnthalpyValues = 0;
// kSkip sets no bit, so OR-ing it in changes nothing and just spells out that a row lacks the
// call-always behaviour. For a routine with derivatives that decides the expected call count: one
// for residual and Jacobian together, or two.
constexpr unsigned kAlways = kAlwaysCall, kSkip = 0;

// The declaration table, argument lists from the first argument on; rows are
// built with the model's component list where they take one.
const std::vector<DeclarationRow>& EnthalpyRows() {
  // A row holds the list flag, the behaviour flags, one entry per input, the number of dimensions
  // of each argument, and one type code per argument. The output counts as an argument, so the
  // first list is one shorter than the other two: PENTH_MOL_LIQL has four inputs, {1, 1, 1, 0},
  // and five arguments. Its 0 and its type code 2 both stand at the phase number, which the call
  // passes as an integer constant. The table is built on the first call and shared by reference
  // afterwards.
  static const std::vector<DeclarationRow> rows = {
      // Rigorous phase enthalpies.
      {"PENTH_MOL_LIQ",
       DescribeDeclaration<KZProc_PENTH_MOL_LIQ>,
       {kList, kEnthalpyDerivatives | kSkip, {1, 1, 1}, {0, 0, 1, 0}, {4, 4, 4, 4}}},
      {"PENTH_MOL_VAP",
       DescribeDeclaration<KZProc_PENTH_MOL_VAP>,
       {kList, kEnthalpyDerivatives | kSkip, {1, 1, 1}, {0, 0, 1, 0}, {4, 4, 4, 4}}},
      {"PENTH_MOL_WAT",
       DescribeDeclaration<KZProc_PENTH_MOL_WAT>,
       {kList, kEnthalpyDerivatives | kSkip, {1, 1}, {0, 0, 0}, {4, 4, 4}}},
      // Local-parameter enthalpy evaluators.
      {"PENTH_MOL_LIQL",
       DescribeDeclaration<KZProc_PENTH_MOL_LIQL>,
       {kNoList, kEnthalpyDerivatives | kAlways, {1, 1, 1, 0}, {0, 1, 0, 0, 0}, {4, 4, 4, 2, 4}}},
      {"PENTH_MOL_VAPL",
       DescribeDeclaration<KZProc_PENTH_MOL_VAPL>,
       {kNoList, kEnthalpyDerivatives | kAlways, {1, 1, 1, 1}, {0, 0, 1, 0, 0}, {4, 4, 4, 4, 4}}},
      {"PENTH_MOL_WATL",
       DescribeDeclaration<KZProc_PENTH_MOL_WATL>,
       {kNoList, kEnthalpyDerivatives | kAlways, {1, 1}, {0, 0, 0}, {4, 4, 4}}},
      // Rigorous phase entropies.
      {"PENTR_MOL_LIQ",
       DescribeDeclaration<KZProc_PENTR_MOL_LIQ>,
       {kList, kEnthalpyDerivatives | kSkip, {1, 1, 1}, {0, 0, 1, 0}, {4, 4, 4, 4}}},
      {"PENTR_MOL_VAP",
       DescribeDeclaration<KZProc_PENTR_MOL_VAP>,
       {kList, kEnthalpyDerivatives | kSkip, {1, 1, 1}, {0, 0, 1, 0}, {4, 4, 4, 4}}},
      {"PENTR_MOL_WAT",
       DescribeDeclaration<KZProc_PENTR_MOL_WAT>,
       {kList, kEnthalpyDerivatives | kSkip, {1, 1}, {0, 0, 0}, {4, 4, 4}}},
      // Local-parameter entropy evaluators: the liquid form has no phase number.
      {"PENTR_MOL_LIQL",
       DescribeDeclaration<KZProc_PENTR_MOL_LIQL>,
       {kNoList, kEnthalpyDerivatives | kAlways, {1, 1, 1}, {0, 1, 0, 0}, {4, 4, 4, 4}}},
      {"PENTR_MOL_VAPL",
       DescribeDeclaration<KZProc_PENTR_MOL_VAPL>,
       {kNoList, kEnthalpyDerivatives | kAlways, {1, 1, 1, 1}, {0, 0, 1, 0, 0}, {4, 4, 4, 4, 4}}},
      {"PENTR_MOL_WATL",
       DescribeDeclaration<KZProc_PENTR_MOL_WATL>,
       {kNoList, kEnthalpyDerivatives | kAlways, {1, 1}, {0, 0, 0}, {4, 4, 4}}},
      // Polymer segment-based forms.
      {"PENTH_MOL_LIQP",
       DescribeDeclaration<KZProc_PENTH_MOL_LIQP>,
       {kList, kEnthalpyValues | kSkip, {1, 1, 1, 1, 1, 1}, {0, 0, 1, 0, 1, 0, 0}, {4, 4, 4, 4, 4, 4, 4}}},
      {"PENTH_MOL_VAPP",
       DescribeDeclaration<KZProc_PENTH_MOL_VAPP>,
       {kList, kEnthalpyValues | kSkip, {1, 1, 1, 1, 1, 1}, {0, 0, 1, 0, 1, 0, 0}, {4, 4, 4, 4, 4, 4, 4}}},
      {"PENTR_MOL_LIQP",
       DescribeDeclaration<KZProc_PENTR_MOL_LIQP>,
       {kList, kEnthalpyValues | kSkip, {1, 1, 1, 1, 1, 1}, {0, 0, 1, 0, 1, 0, 0}, {4, 4, 4, 4, 4, 4, 4}}},
      // Solids.
      {"PENTH_MOL_SOL",
       DescribeDeclaration<KZProc_PENTH_MOL_SOL>,
       {kList, kEnthalpyValues | kSkip, {1, 1, 1}, {0, 0, 1, 0}, {4, 4, 4, 4}}},
      {"PENTH_MOL_CISOL",
       DescribeDeclaration<KZProc_PENTH_MOL_CISOL>,
       {kList, kEnthalpyValues | kSkip, {1, 1, 1}, {0, 0, 1, 0}, {4, 4, 4, 4}}},
      {"PENTH_MOL_SOL_PK",
       DescribeDeclaration<KZProc_PENTH_MOL_SOL_PK>,
       {kList, kEnthalpyValues | kSkip, {1, 1, 1}, {0, 0, 1, 0}, {4, 4, 4, 4}}},
      {"PENTR_MOL_SOL",
       DescribeDeclaration<KZProc_PENTR_MOL_SOL>,
       {kList, kEnthalpyValues | kSkip, {1, 1, 1}, {0, 0, 1, 0}, {4, 4, 4, 4}}},
      // Non-conventional solid: four two-dimensional analyses.
      {"PENTH_MASS_NCSOLID",
       DescribeDeclaration<KZProc_PENTH_MASS_NCSOLID>,
       {kList, kEnthalpyValues | kSkip, {1, 1, 1, 1, 1, 1, 1}, {0, 0, 1, 2, 2, 2, 2, 0}, {4, 4, 4, 4, 4, 4, 4, 4}}},
      // Mixtures.
      {"PENTH_MOL",
       DescribeDeclaration<KZProc_PENTH_MOL>,
       {kList, kEnthalpyValues | kSkip, {1, 1, 1}, {0, 0, 1, 0}, {4, 4, 4, 4}}},
      {"PENTR_MOL",
       DescribeDeclaration<KZProc_PENTR_MOL>,
       {kList, kEnthalpyValues | kSkip, {1, 1, 1}, {0, 0, 1, 0}, {4, 4, 4, 4}}},
      // Gibbs energies.
      {"PGIBBS_MOL_LIQ",
       DescribeDeclaration<KZProc_PGIBBS_MOL_LIQ>,
       {kList, kEnthalpyDerivatives | kSkip, {1, 1, 1}, {0, 0, 1, 0}, {4, 4, 4, 4}}},
      {"PGIBBS_MOL_VAP",
       DescribeDeclaration<KZProc_PGIBBS_MOL_VAP>,
       {kList, kEnthalpyDerivatives | kSkip, {1, 1, 1}, {0, 0, 1, 0}, {4, 4, 4, 4}}},
      {"PGIBBS_MOL_SOL",
       DescribeDeclaration<KZProc_PGIBBS_MOL_SOL>,
       {kList, kEnthalpyValues | kSkip, {1, 1, 1}, {0, 0, 1, 0}, {4, 4, 4, 4}}},
      {"PGIBB_MOL_SOL",
       DescribeDeclaration<KZProc_PGIBB_MOL_SOL>,
       {kList, kEnthalpyValues | kSkip, {1, 1, 1}, {0, 0, 1, 0}, {4, 4, 4, 4}}},
      {"PGIBBS_MOL_IDLGAS",
       DescribeDeclaration<KZProc_PGIBBS_MOL_IDLGAS>,
       {kList, kEnthalpyValues | kSkip, {1, 1}, {0, 1, 1}, {4, 4, 4}}},
  };
  return rows;
}

// Adds a second call recorder to the base fixture. The local-parameter evaluator called below is
// recorded in quillset and the other routines in qtr, so each test also checks which library a
// declaration goes to.
class Enthalpy : public ProcedureTest {
 protected:
  void SetUp() override {
    // The base set-up runs first; the reset then starts quillset with no recorded calls, which the
    // exact call counts in the tests rely on.
    ProcedureTest::SetUp();
    quillset.Reset();
  }
  RoutineLibrary quillset{"Quillset"};
};

TEST_F(Enthalpy, EveryRowAsDeclared) {
  // The count is written by hand so that a row dropped from the table or added to it is noticed;
  // comparing row by row would pass over a missing one.
  ASSERT_EQ(EnthalpyRows().size(), 27u);
  ProcCallModel m;
  ExpectRows(EnthalpyRows(), &m.List());
  // Twins: two declarations on one routine, with equal rows.
  KZ_COMPONENTLISTNAME* list = &m.List();
  // Each pair is compared directly, not through the table, so the two declarations must still
  // agree with each other even if both table rows are edited alike.
  EXPECT_EQ(DescribeDeclaration<KZProc_PENTH_MOL_SOL>(list), DescribeDeclaration<KZProc_PENTH_MOL_CISOL>(list));
  EXPECT_EQ(DescribeDeclaration<KZProc_PGIBBS_MOL_SOL>(list), DescribeDeclaration<KZProc_PGIBB_MOL_SOL>(list));
}

// Residual and Jacobian of one call at the same inputs x (every input element,
// constants included): the routine's value and its negated derivatives for the
// solver inputs.
template <class D>
void ExpectRoutineDerivatives(ProcCallModel& m, const RoutineLibrary& library, double output,
                              const std::vector<double>& x, const std::vector<bool>& solver, int calls) {
  // Works on the one declaration object the model holds for D, so the model must already be set
  // up. x and solver run in the routine's input order and need the same length, since one index
  // walks both.
  D& held = m.Held<D>();
  double r = 0;
  int index = 0;
  ASSERT_EQ(held.Residuals(&r, index), 0);
  // The residual is the output variable's value minus the routine's value, which is why the input
  // derivatives further down carry a minus sign.
  EXPECT_NEAR(r, output - Generic(0, x), 1e-12);
  ASSERT_EQ(library.Calls(), 1);
  EXPECT_EQ(library.Last().form, 14);
  // A residual request already asks the routine for derivatives. This is what lets the Jacobian at
  // the same point be filled without a second call.
  EXPECT_EQ(library.Last().callType, KZ_ProcedureType::CallDerivatives);
  EXPECT_EQ(std::vector<double>(library.Last().inputs, library.Last().inputs + library.Last().inputCount), x);

  // There is room for the output's entry and one per input, which is more than needed when some
  // inputs are constants. The fill value -99.0 makes an entry that was skipped show up in the
  // comparisons.
  std::vector<double> j(x.size() + 1, -99.0);
  // The index is advanced by each request, so it goes back to 0 before the next one; otherwise the
  // entries would start further along the array.
  index = 0;
  ASSERT_EQ(held.Jacobian(j.data(), index), 0);
  // The expected total includes the residual's call: 1 means the Jacobian reused that call's
  // derivatives, 2 means the routine was called again.
  EXPECT_EQ(library.Calls(), calls);
  EXPECT_EQ(library.Last().callType, KZ_ProcedureType::CallDerivatives);
  EXPECT_DOUBLE_EQ(j[0], 1.0);
  int at = 1;
  for (size_t e = 0; e < x.size(); ++e) {
    // Constants are passed to the routine but get no Jacobian entry, so at advances for solver
    // inputs alone. In the local liquid case T, X1, X2 and DSID are elements 0, 1, 2 and 4 and
    // land in j[1] to j[4].
    if (!solver[e]) continue;
    EXPECT_NEAR(j[at++], -GenericDerivative(0, static_cast<int>(e), x[e]), 1e-12) << "element " << e;
  }
  EXPECT_EQ(index, at) << "no entry for a constant or a parameter";
}

// The rigorous liquid form repeats no call at unchanged inputs; the local
// evaluator, which asks to be called always, calls its routine again for the
// Jacobian.
TEST_F(Enthalpy, RoutineDerivativesGiveTheJacobian) {
  {
    SCOPED_TRACE("rigorous liquid");
    ProcCallModel m;
    auto& t = m.Variable("T", 80.0);
    auto& p = m.Variable("P", 3.0);
    // X3 is a parameter, not a variable: the routine still receives 0.3 as its fifth input, but
    // the equation gets no entry for it.
    std::vector<KZ_VarParam*> x = {&m.Variable("X1", 0.2), &m.Variable("X2", 0.5), &m.RealParameter("X3", 0.3)};
    auto& h = m.Variable("H", -0.25);
    m.Call<KZProc_PENTH_MOL_LIQ>(
        1, "Rig_enth_mol_liq", 1, 0, 0,
        [&, x](KZProc_PENTH_MOL_LIQ& c) {
          c.Argument(t);
          c.Argument(p);
          // Argument without a value opens an array argument. Its size comes next and then that
          // many elements, before the following argument is given.
          c.Argument();
          c.SetDimensionSize(3);
          for (KZ_VarParam* xi : x) c.Element(*xi);
          c.Argument(h);
        },
        &m.List());
    ASSERT_TRUE(m.SetUp());
    // One entry for the output H and four for T, P, X1 and X2.
    EXPECT_EQ(m.m_nonZeroCount, 1 + 4);
    ExpectRoutineDerivatives<KZProc_PENTH_MOL_LIQ>(m, qtr, -0.25, {80.0, 3.0, 0.2, 0.5, 0.3},
                                                   {true, true, true, true, false}, 1);
  }
  {
    SCOPED_TRACE("local liquid, second liquid phase");
    ProcCallModel m;
    auto& t = m.Variable("T", 80.0);
    std::vector<KZ_VarParam*> x = {&m.Variable("X1", 0.2), &m.Variable("X2", 0.5), &m.RealParameter("X3", 0.3)};
    auto& dsid = m.Variable("DSID", 7.0);
    auto& h = m.Variable("HL2", -0.25);
    m.Call<KZProc_PENTH_MOL_LIQL>(1, "Loc_enth_mol_liq2", 1, 0, 0, [&, x](KZProc_PENTH_MOL_LIQL& c) {
      c.Argument(t);
      c.Argument();
      c.SetDimensionSize(3);
      for (KZ_VarParam* xi : x) c.Element(*xi);
      c.Argument(dsid);
      // The phase number is an integer literal. It reaches the routine as the last input, read
      // back as 2.0, and is marked false in the solver list because nothing can be solved for it.
      c.Argument(2);
      c.Argument(h);
    });
    ASSERT_TRUE(m.SetUp());
    EXPECT_EQ(m.m_nonZeroCount, 1 + 4);
    ExpectRoutineDerivatives<KZProc_PENTH_MOL_LIQL>(m, quillset, -0.25, {80.0, 0.2, 0.5, 0.3, 7.0, 2.0},
                                                    {true, true, true, false, true, false}, 2);
  }
}

// A polymer form returns no derivatives: the Jacobian takes one further call
// per solver input, and none again until the routine is called anew.
TEST_F(Enthalpy, PolymerFormDifferentiatesNumerically) {
  ProcCallModel m;
  auto& t = m.Variable("T", 120.0);
  auto& p = m.Variable("P", 1.5);
  // Mixing a variable with a parameter inside one array checks that constants are left out element
  // by element, not argument by argument.
  std::vector<KZ_VarParam*> x = {&m.Variable("X1", 0.4), &m.RealParameter("X2", 0.6)};
  auto& zmom = m.Variable("ZMOMC", 0.02);
  std::vector<KZ_VarParam*> flows = {&m.Variable("SF1", 0.1), &m.Variable("SF2", 0.2), &m.Variable("SF3", 0.3)};
  auto& smom = m.Variable("SMOMC", 0.5);
  auto& h = m.Variable("HL", 0.1);
  m.Call<KZProc_PENTH_MOL_LIQP>(
      1, "KZ_Eqn20", 1, 0, 0,
      [&, x, flows](KZProc_PENTH_MOL_LIQP& c) {
        c.Argument(t);
        c.Argument(p);
        c.Argument();
        c.SetDimensionSize(2);
        for (KZ_VarParam* xi : x) c.Element(*xi);
        c.Argument(zmom);
        c.Argument();
        c.SetDimensionSize(3);
        for (KZ_VarParam* f : flows) c.Element(*f);
        c.Argument(smom);
        c.Argument(h);
      },
      &m.List());
  ASSERT_TRUE(m.SetUp());
  const std::vector<double> inputs = {120.0, 1.5, 0.4, 0.6, 0.02, 0.1, 0.2, 0.3, 0.5};
  // X2, at element 3, is the one constant among the nine inputs; the other eight account for the
  // eight further calls expected below.
  const std::vector<bool> solver = {true, true, true, false, true, true, true, true, true};
  EXPECT_EQ(m.m_nonZeroCount, 1 + 8);

  auto& held = m.Held<KZProc_PENTH_MOL_LIQP>();
  double r = 0;
  int index = 0;
  ASSERT_EQ(held.Residuals(&r, index), 0);
  EXPECT_NEAR(r, 0.1 - Generic(0, inputs), 1e-12);
  // The recorded call is examined before the Jacobian is requested, because the calls for the
  // differences then take its place as the last one.
  const StandInCall& call = qtr.Last();
  EXPECT_EQ(call.callType, KZ_ProcedureType::CallResiduals);
  // Array arguments add their sizes here, in argument order: 2 for the mole fractions and 3 for
  // the flows. The scalar arguments add nothing.
  EXPECT_EQ(std::vector<int>(call.dims, call.dims + call.dimCount), (std::vector<int>{2, 3}));
  EXPECT_EQ(std::vector<double>(call.inputs, call.inputs + call.inputCount), inputs);

  std::vector<double> j(10, -99.0);
  index = 0;
  ASSERT_EQ(held.Jacobian(j.data(), index), 0);
  EXPECT_EQ(index, 9);
  // The residual's own call serves as the base point, so the total is nine: that one and one
  // shifted call for each solver input.
  EXPECT_EQ(qtr.Calls(), 1 + 8);
  EXPECT_DOUBLE_EQ(j[0], 1.0);
  int at = 1;
  for (size_t e = 0; e < inputs.size(); ++e) {
    if (!solver[e]) continue;
    const int column = static_cast<int>(e);
    EXPECT_NEAR(j[at++], -GenericDifference(0, inputs, column), DifferenceTolerance(0, inputs, column))
        << "element " << e;
  }
  // Back at the point: the residual stands, and the entries are reused.
  index = 0;
  ASSERT_EQ(held.Residuals(&r, index), 0);
  EXPECT_NEAR(r, 0.1 - Generic(0, inputs), 1e-12);
  std::vector<double> again(10, -99.0);
  index = 0;
  ASSERT_EQ(held.Jacobian(again.data(), index), 0);
  // The total is still nine after a second residual and a second Jacobian, so neither request
  // reached the routine. The shifted inputs used for the differences must not pass for a new
  // point.
  EXPECT_EQ(qtr.Calls(), 1 + 8);
  // Whole arrays are compared, including j[9], which both requests leave at -99.0 because X2 has
  // no entry.
  EXPECT_EQ(again, j);
}

// The non-conventional solid call: the mass fractions, then four analyses as
// (components, elements) arrays, the component index fastest; an empty
// analysis keeps its place with its two sizes.
TEST_F(Enthalpy, NonConventionalSolidTakesTheSixteenArgumentCall) {
  ProcCallModel m;
  struct Analysis {
    const char* name;
    int components, elements;
  };
  // The sizes differ so that swapped dimensions would show, and SULFANAL has no components at all.
  // The products 6, 2, 0 and 2 make ten values, which with T, P and two mass fractions gives the
  // 14 inputs checked below.
  const std::vector<Analysis> analyses = {{"PROXANAL", 2, 3}, {"ULTANAL", 1, 2}, {"SULFANAL", 0, 2}, {"GENANAL", 2, 1}};
  std::vector<double> inputs = {400.0, 2.0, 0.25, 0.75};
  auto& t = m.Variable("T_NC", 400.0);
  auto& p = m.Variable("P", 2.0);
  std::vector<KZ_VarParam*> zm = {&m.Variable("ZM1", 0.25), &m.Variable("ZM2", 0.75)};
  std::vector<std::vector<KZ_VarParam*>> values;
  for (const Analysis& a : analyses) {
    // A list is added for the empty analysis too, so values[a] keeps matching analyses[a] in the
    // callback.
    values.emplace_back();
    // Elements form the outer loop and components the inner one, which puts the component index
    // fastest. PROXANAL therefore runs 11, 21, 12, 22, 13, 23, and a transposed array would give
    // another sequence.
    for (int e = 1; e <= a.elements; ++e)
      for (int c = 1; c <= a.components; ++c) {
        const double v = 10.0 * c + e;
        values.back().push_back(&m.Variable((std::string(a.name) + std::to_string(c) + std::to_string(e)).c_str(), v));
        inputs.push_back(v);
      }
  }
  auto& hm = m.Variable("HM_NC", -1.5);
  m.Call<KZProc_PENTH_MASS_NCSOLID>(
      1, "KZ_Eqn342", 1, 0, 0,
      [&, zm, values, analyses](KZProc_PENTH_MASS_NCSOLID& c) {
        c.Argument(t);
        c.Argument(p);
        c.Argument();
        c.SetDimensionSize(2);
        for (KZ_VarParam* z : zm) c.Element(*z);
        for (size_t a = 0; a < analyses.size(); ++a) {
          c.Argument();
          // The component count goes before the element count. SULFANAL gives 0 and 2 and then no
          // element.
          c.SetDimensionSize(analyses[a].components);
          c.SetDimensionSize(analyses[a].elements);
          for (KZ_VarParam* v : values[a]) c.Element(*v);
        }
        c.Argument(hm);
      },
      &m.List());
  ASSERT_TRUE(m.SetUp());
  ASSERT_EQ(inputs.size(), 14u);
  EXPECT_EQ(m.equationCount, 1);
  EXPECT_EQ(m.m_nonZeroCount, 1 + 14);
  ASSERT_EQ(m.Equations().size(), 1u);
  EXPECT_EQ(m.Equations()[0].name, "KZ_Eqn342[1]");

  double r = 0;
  int index = 0;
  ASSERT_EQ(m.Held<KZProc_PENTH_MASS_NCSOLID>().Residuals(&r, index), 0);
  EXPECT_NEAR(r, -1.5 - Generic(0, inputs), 1e-9);
  ASSERT_EQ(qtr.Calls(), 1);
  const StandInCall& call = qtr.Last();
  EXPECT_STREQ(call.symbol, "VLN13_gpenth_mass_ncsolid");
  EXPECT_EQ(call.form, 16);
  EXPECT_EQ(call.callType, KZ_ProcedureType::CallResiduals);
  // One size for the mass fractions and two for each of the four analyses.
  EXPECT_EQ(call.inputDimCount, 9);
  // The word offsets checked next follow from these sizes: T is at 1, P at 2, the mass fractions
  // at 3, PROXANAL at 5 with six words, ULTANAL at 11 with two. SULFANAL takes no words, so it
  // shares offset 13 with GENANAL, and the output follows at 15.
  EXPECT_EQ(std::vector<int>(call.dims, call.dims + call.dimCount), (std::vector<int>{2, 2, 3, 1, 2, 0, 2, 2, 1}));
  // One word per real from word 1; the empty analysis takes none.
  EXPECT_EQ(std::vector<int>(call.offsets, call.offsets + call.offsetCount),
            (std::vector<int>{1, 2, 3, 5, 11, 13, 13, 15}));
  EXPECT_EQ(std::vector<double>(call.inputs, call.inputs + call.inputCount), inputs);
  EXPECT_EQ(call.derivativeCount, 0) << "a routine asked for values only";
  EXPECT_FALSE(call.indexGiven);
}

// The ideal-gas call gives one equation per component, each with the "_k"
// suffix even for a single component, and one routine value per component.
TEST_F(Enthalpy, IdealGasGibbsEnergiesAreAnArrayOutput) {
  // qtr is not reset between the two rounds, so the checks look at its last call and do not count
  // calls.
  for (int n : {3, 1}) {
    SCOPED_TRACE(std::to_string(n) + " components");
    ProcCallModel m;
    auto& teq = m.Variable("TEQ", 25.0);
    std::vector<KZ_VarParam*> z, g;
    std::vector<double> inputs = {25.0};
    for (int i = 1; i <= n; ++i) {
      z.push_back(&m.Variable(("ZEQ" + std::to_string(i)).c_str(), 0.1 * i));
      g.push_back(&m.Variable(("G_0" + std::to_string(i)).c_str(), -0.2 * i));
      inputs.push_back(0.1 * i);
    }
    m.Call<KZProc_PGIBBS_MOL_IDLGAS>(
        2, "KZ_Eqn4", 4, 0, 0,
        [&, z, g, n](KZProc_PGIBBS_MOL_IDLGAS& c) {
          c.Argument(teq);
          c.Argument();
          c.SetDimensionSize(n);
          for (KZ_VarParam* zi : z) c.Element(*zi);
          c.Argument();
          c.SetDimensionSize(n);
          for (KZ_VarParam* gi : g) c.Element(*gi);
        },
        &m.List());
    ASSERT_TRUE(m.SetUp());
    EXPECT_EQ(m.equationCount, n);
    // Each of the n equations has its own output, TEQ and all n mole fractions: 15 entries for
    // three components and 3 for one.
    EXPECT_EQ(m.m_nonZeroCount, n * (1 + 1 + n));
    std::vector<std::string> names, expected;
    for (const auto& e : m.Equations()) names.push_back(e.name);
    for (int k = 1; k <= n; ++k) expected.push_back("KZ_Eqn4[1_" + std::to_string(k) + "]");
    EXPECT_EQ(names, expected);

    std::vector<double> r(n);
    int index = 0;
    ASSERT_EQ(m.ProcedureCalls().Residuals(r.data(), index), 0);
    EXPECT_EQ(index, n);
    // Output element k is matched with value k of the same routine call, so a shifted or repeated
    // output element would show here.
    for (int k = 0; k < n; ++k) EXPECT_NEAR(r[k], -0.2 * (k + 1) - Generic(k, inputs), 1e-12) << "component " << k;
    const StandInCall& call = qtr.Last();
    EXPECT_EQ(call.outputElements, n);
    EXPECT_EQ(call.inputDimCount, 1);
    // Two sizes are recorded although one belongs to an input: the second is that of the output
    // array.
    EXPECT_EQ(std::vector<int>(call.dims, call.dims + call.dimCount), (std::vector<int>{n, n}));
  }
}

}  // namespace
