// Activity and fugacity coefficient, log-ratio, surface-tension,
// vapour-pressure, property-parameter, viscosity, thermal-conductivity and
// diffusion-coefficient declarations: every row as the host sees it, and calls
// through the stand-in routines of "qtr".
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "support/declaration_facts.h"
#include "support/procedure_calls.h"
#include "support/test_helpers.h"

namespace {

constexpr unsigned kNone = 0;

// Every declaration of the group takes the component list and is built with
// mode 0.
DeclarationDescriptors Qtr(unsigned options, std::vector<int> isVar, std::vector<int> nDims, std::vector<int> types) {
  return {true, options, std::move(isVar), std::move(nDims), std::move(types), 0};
}

#define ROW(NAME, ...) \
  { #NAME, DescribeDeclaration < KZProc_##NAME>, Qtr(__VA_ARGS__) }

// TransportRows are built with the model's component list.
const std::vector<DeclarationRow>& TransportRows() {
  static const std::vector<DeclarationRow> rows = {
      // Liquid activity coefficients.
      ROW(PACT_COEFF_LIQ, kNone, Repeat(1, 3), {0, 0, 1, 1}, Repeat(4, 4)),
      ROW(PACT_COEFF_LIQ_INIT, kPostsetInputs, Repeat(1, 5), {1, 0, 0, 1, 1, 0}, {4, 4, 4, 4, 5, 4}),
      ROW(PACT_COEFF_LIQ_UNSYMMETRIC, kNone, Repeat(1, 4), {0, 0, 1, 1, 1}, {4, 4, 4, 5, 4}),
      // Fugacity coefficients.
      ROW(PFUGA_LIQ, kReturnsDerivatives, Repeat(1, 3), {0, 0, 1, 1}, Repeat(4, 4)),
      ROW(PFUGA_VAP, kReturnsDerivatives, Repeat(1, 3), {0, 0, 1, 1}, Repeat(4, 4)),
      ROW(PFUGA_SOL, kNone, Repeat(1, 3), {0, 0, 1, 1}, Repeat(4, 4)),
      ROW(PFUGA_MOL_LIQP, kNone, Repeat(1, 6), {0, 0, 1, 0, 1, 0, 1}, Repeat(4, 7)),
      ROW(PFUGA_MOL_VAPP, kNone, Repeat(1, 6), {0, 0, 1, 0, 1, 0, 1}, Repeat(4, 7)),
      // Log ratios: two scalar outputs.
      ROW(PLOG_RATIO_LIQ, kNone, Repeat(1, 6), {0, 0, 1, 0, 1, 0, 0, 0}, Repeat(4, 8)),
      ROW(PLOG_RATIO_VAP, kNone, Repeat(1, 6), {0, 0, 1, 0, 1, 0, 0, 0}, Repeat(4, 8)),
      // Surface tension.
      ROW(PSURF_TENS, kReturnsDerivatives, Repeat(1, 3), {0, 0, 1, 0}, Repeat(4, 4)),
      ROW(PSURF_TENSY, kNone, Repeat(1, 4), {0, 0, 1, 1, 0}, Repeat(4, 5)),
      // Vapour pressures.
      ROW(PVAP_PRESSURE, kNone, Repeat(1, 2), {0, 1, 0}, Repeat(4, 3)),
      ROW(PVAP_PRESSURE3, kNone, Repeat(1, 2), {0, 1, 0}, Repeat(4, 3)),
      ROW(PVAP_PRESSURES, kNone, Repeat(1, 1), {0, 1}, Repeat(4, 2)),
      ROW(PVAP_PRESSUREW, kNone, Repeat(1, 2), {0, 1, 0}, Repeat(4, 3)),
      // Property parameters: a fixed text and a fixed integer.
      ROW(PPARAM, kNone, {0, 0}, {0, 0, 1}, {5, 2, 4}),
      ROW(PPARAMT, kNone, {0, 0}, {0, 0, 2}, {5, 2, 4}),
      ROW(PPARAMBIN, kNone, {0, 0}, {0, 0, 2}, {5, 2, 4}),
      ROW(PPARAMBINT, kNone, {0, 0}, {0, 0, 3}, {5, 2, 4}),
      // Viscosities.
      ROW(PVISC_LIQ, kReturnsDerivatives, Repeat(1, 3), {0, 0, 1, 0}, Repeat(4, 4)),
      ROW(PVISC_VAP, kReturnsDerivatives, Repeat(1, 3), {0, 0, 1, 0}, Repeat(4, 4)),
      ROW(PVISC_MOL_LIQP, kNone, Repeat(1, 6), {0, 0, 1, 0, 1, 0, 0}, Repeat(4, 7)),
      // Thermal conductivities.
      ROW(PCOND_LIQ, kReturnsDerivatives, Repeat(1, 3), {0, 0, 1, 0}, Repeat(4, 4)),
      ROW(PCOND_VAP, kReturnsDerivatives, Repeat(1, 3), {0, 0, 1, 0}, Repeat(4, 4)),
      ROW(PCOND_LIQP, kNone, Repeat(1, 6), {0, 0, 1, 0, 1, 0, 0}, Repeat(4, 7)),
      // Diffusion coefficients: vectors with derivatives, and two-index arrays.
      ROW(PDIFFUS_LIQ, kReturnsDerivatives, Repeat(1, 3), {0, 0, 1, 1}, Repeat(4, 4)),
      ROW(PDIFFUS_VAP, kReturnsDerivatives, Repeat(1, 3), {0, 0, 1, 1}, Repeat(4, 4)),
      ROW(PDIFFUS_BIN_LIQ, kNone, Repeat(1, 3), {0, 0, 1, 2}, Repeat(4, 4)),
      ROW(PDIFFUS_BIN_VAP, kNone, Repeat(1, 3), {0, 0, 1, 2}, Repeat(4, 4)),
  };
  return rows;
}
#undef ROW

class Transport : public ProcedureTest {};

TEST_F(Transport, EveryRowAsDeclared) {
  ASSERT_EQ(TransportRows().size(), 30u);
  ProcCallModel m;
  ExpectRows(TransportRows(), &m.List());
}

std::vector<double> Inputs(const StandInCall& call) { return {call.inputs, call.inputs + call.inputCount}; }
std::vector<int> Dims(const StandInCall& call) { return {call.dims, call.dims + call.dimCount}; }
std::vector<int> Offsets(const StandInCall& call) { return {call.offsets, call.offsets + call.offsetCount}; }
// A log-ratio call: four scalars and two vectors in, two scalars out, each
// output its own equation over every solver input, differentiated numerically.
template <class D>
void ExpectLogRatioCall(const RoutineLibrary& qtr, const char* symbol) {
  SCOPED_TRACE(symbol);
  qtr.Reset();
  ProcCallModel m;
  auto& t = m.Variable("T", 35.0);
  auto& p = m.Variable("P", 2.0);
  std::vector<KZ_VarParam*> x = {&m.Variable("X1", 0.3), &m.RealParameter("X2", 0.7), &m.Variable("X3", 0.1)};
  auto& zmom = m.Variable("ZMOMC", 0.05);
  std::vector<KZ_VarParam*> flows = {&m.Variable("SF1", 0.4), &m.Variable("SF2", 0.6)};
  auto& smom = m.RealParameter("SMOMC", 1.5);
  auto& liquid = m.Variable("LRL", 0.2);
  auto& vapour = m.Variable("LRV", -0.3);
  m.Call<D>(
      1, "LogRatio", 1, 0, 0,
      [&, x, flows](D& c) {
        c.Argument(t);
        c.Argument(p);
        c.Argument();
        c.SetDimensionSize(3);
        for (KZ_VarParam* xi : x) c.Element(*xi);
        c.Argument(zmom);
        c.Argument();
        c.SetDimensionSize(2);
        for (KZ_VarParam* f : flows) c.Element(*f);
        c.Argument(smom);
        c.Argument(liquid);
        c.Argument(vapour);
      },
      &m.List());
  ASSERT_TRUE(m.SetUp());
  const std::vector<double> inputs = {35.0, 2.0, 0.3, 0.7, 0.1, 0.05, 0.4, 0.6, 1.5};
  const std::vector<bool> solver = {true, true, true, false, true, true, true, true, false};
  const int s = static_cast<int>(std::count(solver.begin(), solver.end(), true));
  EXPECT_EQ(m.equationCount, 2);
  EXPECT_EQ(m.m_nonZeroCount, 2 * (1 + s));
  EXPECT_EQ(EquationNames(m), (std::vector<std::string>{"LogRatio[1]", "LogRatio[2]"}));

  std::vector<double> r(2);
  int index = 0;
  ASSERT_EQ(m.ProcedureCalls().Residuals(r.data(), index), 0);
  EXPECT_EQ(index, 2);
  EXPECT_NEAR(r[0], 0.2 - Generic(0, inputs), 1e-12);
  EXPECT_NEAR(r[1], -0.3 - Generic(1, inputs), 1e-12);
  ASSERT_EQ(qtr.Calls(), 1);
  const StandInCall& call = qtr.Last();
  EXPECT_STREQ(call.symbol, symbol);
  EXPECT_EQ(call.callType, KZ_ProcedureType::CallResiduals);
  EXPECT_EQ(Inputs(call), inputs);
  EXPECT_EQ(call.outputElements, 2);
  EXPECT_EQ(Dims(call), (std::vector<int>{3, 2})) << "no sizes for the scalar outputs";
  // One word per real from word 1; the two outputs in consecutive words.
  EXPECT_EQ(Offsets(call), (std::vector<int>{1, 2, 3, 6, 7, 9, 10, 11}));

  std::vector<double> j(2 * (1 + s), -99.0);
  index = 0;
  ASSERT_EQ(m.Held<D>().Jacobian(j.data(), index), 0);
  EXPECT_EQ(index, 2 * (1 + s));
  EXPECT_EQ(qtr.Calls(), 1 + s) << "one perturbed call per solver input";
  for (int k = 0; k < 2; ++k) {
    const double* row = j.data() + k * (1 + s);
    EXPECT_DOUBLE_EQ(row[0], 1.0);
    int at = 1;
    for (size_t e = 0; e < inputs.size(); ++e) {
      if (!solver[e]) continue;
      const int column = static_cast<int>(e);
      EXPECT_NEAR(row[at++], -GenericDifference(k, inputs, column), DifferenceTolerance(k, inputs, column))
          << "output " << k + 1 << ", element " << e;
    }
  }
}

TEST_F(Transport, LogRatioGivesTwoEquationsFromOneCall) {
  ExpectLogRatioCall<KZProc_PLOG_RATIO_LIQ>(qtr, "YW55IF_gpiplrl");
  ExpectLogRatioCall<KZProc_PLOG_RATIO_VAP>(qtr, "YW55IF_gpiplrv");
}

// A property-parameter call with output sizes `sizes`: the inputs are the
// two fixed values that `fixedValues` registers; output element (i, j, k),
// registered first index fastest, holds 100 i + 10 j + k (k = 1 for fewer
// indices).
template <class D, class Fixed>
void ExpectParameterCall(const RoutineLibrary& qtr, std::vector<int> sizes, Fixed fixedValues, const char* text,
                         int integer, std::vector<double>& r) {
  SCOPED_TRACE(::testing::PrintToString(sizes));
  r.clear();
  qtr.Reset();
  ProcCallModel m;
  std::vector<KZ_VarParam*> outputs;
  std::vector<double> values;
  const int p = sizes[0], q = sizes.size() > 1 ? sizes[1] : 1, s = sizes.size() > 2 ? sizes[2] : 1;
  for (int k = 1; k <= s; ++k)
    for (int j = 1; j <= q; ++j)
      for (int i = 1; i <= p; ++i) {
        values.push_back(100 * i + 10 * j + k);
        const std::string name = "PAR_" + std::to_string(i) + "_" + std::to_string(j) + "_" + std::to_string(k);
        outputs.push_back(&m.Variable(name.c_str(), values.back()));
      }
  const int n = static_cast<int>(outputs.size());
  m.Call<D>(
      1, "Param", 1, 0, 0,
      [&, outputs, sizes](D& c) {
        fixedValues(c);
        c.Argument();
        for (int size : sizes) c.SetDimensionSize(size);
        for (KZ_VarParam* o : outputs) c.Element(*o);
      },
      &m.List());
  ASSERT_TRUE(m.SetUp());
  EXPECT_EQ(m.equationCount, n);
  EXPECT_EQ(m.m_nonZeroCount, n) << "each equation holds its own output alone";
  std::vector<std::string> expected;
  for (int e = 1; e <= n; ++e) expected.push_back("Param[1_" + std::to_string(e) + "]");
  EXPECT_EQ(EquationNames(m), expected);
  ASSERT_EQ(m.ProcedureCalls().Calls().size(), 1u);
  if (n == 0) {
    EXPECT_EQ(m.ProcedureCalls().Calls()[0].procedure, nullptr) << "no call registered without outputs";
    return;
  }

  r.assign(n, 0.0);
  int index = 0;
  ASSERT_EQ(m.ProcedureCalls().Residuals(r.data(), index), 0);
  EXPECT_EQ(index, n);
  const std::vector<double> inputs = {0.0, double(integer)};  // a text counts as 0
  for (int e = 0; e < n; ++e) EXPECT_NEAR(r[e], values[e] - Generic(e, inputs), 1e-12) << "element " << e + 1;
  ASSERT_EQ(qtr.Calls(), 1);
  const StandInCall& call = qtr.Last();
  EXPECT_EQ(call.callType, KZ_ProcedureType::CallResiduals);
  EXPECT_EQ(call.inputElements, 2);
  EXPECT_EQ(call.outputElements, n);
  EXPECT_EQ(call.inputDimCount, 0);
  EXPECT_EQ(Dims(call), sizes) << "the output's sizes alone, first index first";
  ASSERT_EQ(call.textCount, 1);
  EXPECT_STREQ(call.texts[0], text);
  EXPECT_EQ(Inputs(call), inputs);
  // A 40-character field, then the integer in the first four bytes of its word.
  EXPECT_EQ(Offsets(call), (std::vector<int>{1, 6, 7}));
  int32_t held = 0;
  std::memcpy(&held, &call.buffer[5], sizeof held);
  EXPECT_EQ(held, integer);

  // Nothing to perturb: one entry per equation, and no further routine call.
  std::vector<double> jacobian(n, -99.0);
  index = 0;
  ASSERT_EQ(m.ProcedureCalls().Jacobian(jacobian.data(), index), 0);
  EXPECT_EQ(index, n);
  EXPECT_EQ(jacobian, std::vector<double>(n, 1.0));
  // Unchanged fixed values: the last call's results stand.
  std::vector<double> again(n);
  index = 0;
  ASSERT_EQ(m.ProcedureCalls().Residuals(again.data(), index), 0);
  EXPECT_EQ(again, r);
  EXPECT_EQ(qtr.Calls(), 1);
}

TEST_F(Transport, PropertyParameterOutputsNumberTheirElementsFirstIndexFastest) {
  std::vector<double> r;
  ExpectParameterCall<KZProc_PPARAMBINT>(
      qtr, {2, 3, 4},
      [](KZProc_PPARAMBINT& c) {
        c.Argument("TC");
        c.Argument(3);
      },
      "TC", 3, r);
  ASSERT_EQ(r.size(), 24u);
  EXPECT_NEAR(r[14], 123.0 - Generic(14, {0.0, 3.0}), 1e-12) << "element (1, 2, 3) is the 15th";

  // The values of string-set and integer-set loops, as their current elements.
  KZ_StringSetIter names(KZ_StrSetValue("PLXANT\""));
  KZ_IntegerSetIter elements(KZ_IntSetValue(2, 4));
  ASSERT_TRUE(names.Next() && elements.Next());
  ExpectParameterCall<KZProc_PPARAMBIN>(
      qtr, {3, 3},
      [&](KZProc_PPARAMBIN& c) {
        c.Argument(names);
        c.Argument(elements);
      },
      "PLXANT", 2, r);
  ASSERT_EQ(r.size(), 9u);
  EXPECT_NEAR(r[7], 231.0 - Generic(7, {0.0, 2.0}), 1e-12) << "element (2, 3) is the 8th";

  // An empty index: no equation, no non-zero.
  ExpectParameterCall<KZProc_PPARAMT>(
      qtr, {2, 0},
      [](KZProc_PPARAMT& c) {
        c.Argument("MW");
        c.Argument(1);
      },
      "MW", 1, r);
}

// The initialising activity call writes what its routine changed back into
// its solver inputs, after residual calls and after every perturbed call.
TEST_F(Transport, ActivityInitWritesBackItsChangedSolverInputs) {
  ProcCallModel m;
  std::vector<KZ_VarParam*> a = {&m.Variable("A1", 1.0), &m.RealParameter("A2", 2.0)};
  auto& t = m.Variable("T", 300.0);
  auto& p = m.Variable("P", 2.0);
  std::vector<KZ_VarParam*> y = {&m.Variable("Y1", 0.5)};
  std::vector<KZ_VarParam*> names = {&m.StringParameter("S1", "WATER"), &m.StringParameter("S2", "ETHANOL")};
  auto& g = m.Variable("G", 0.25);
  m.Call<KZProc_PACT_COEFF_LIQ_INIT>(
      1, "ActInit", 1, 0, 0,
      [&](KZProc_PACT_COEFF_LIQ_INIT& c) {
        GiveArrayArgument(c, a);
        c.Argument(t);
        c.Argument(p);
        GiveArrayArgument(c, y);
        GiveArrayArgument(c, names);
        c.Argument(g);
      },
      &m.List());
  ASSERT_TRUE(m.SetUp());
  EXPECT_EQ(m.m_nonZeroCount, 1 + 4);
  KZ_ProcedureCalls& calls = m.ProcedureCalls();
  double r = 0;
  int index = 0;
  ASSERT_EQ(calls.Residuals(&r, index), 0);
  EXPECT_NEAR(r, 0.25 - Generic(0, {1.0, 2.0, 300.0, 2.0, 0.5, 0.0, 0.0}), 1e-12);
  ASSERT_EQ(qtr.Last().textCount, 2);
  EXPECT_STREQ(qtr.Last().texts[0], "WATER");
  EXPECT_STREQ(qtr.Last().texts[1], "ETHANOL");

  // The routine adds 1 to every number it reads and overwrites every text:
  // each solver variable takes its own slot's value, parameters keep theirs.
  const std::vector<KZ_VarParam*> solver = {a[0], &t, &p, y[0]};
  r = ExpectWriteBack(m, qtr, t, 310.0,
                      {{a[0], YWValue(1.0 + 1)},
                       {a[1], YWValue(2.0)},
                       {&t, YWValue(310.0 + 1)},
                       {&p, YWValue(2.0 + 1)},
                       {y[0], YWValue(0.5 + 1)},
                       {names[0], YWValue("WATER")},
                       {names[1], YWValue("ETHANOL")}},
                      solver)
          .at(0);
  EXPECT_NEAR(r, 0.25 - Generic(0, {1.0, 2.0, 310.0, 2.0, 0.5, 0.0, 0.0}), 1e-12) << "from the inputs on entry";

  // A finite-difference pass: the parameter's and texts' slots differ from
  // their values, so the Jacobian calls the routine first, then once per
  // solver input. Every call writes back; the perturbed element alone is set
  // back to its own value afterwards.
  std::vector<double> expected;
  for (KZ_VarParam* v : solver) expected.push_back(v->Real() + 1.0);
  for (size_t perturbed = 0; perturbed < solver.size(); ++perturbed) {
    const double own = expected[perturbed];
    for (double& v : expected) v += 1.0;
    expected[perturbed] = own;
  }
  const int before = qtr.Calls();
  std::vector<double> j(5, -99.0);
  index = 0;
  ASSERT_EQ(calls.Jacobian(j.data(), index), 0);
  EXPECT_EQ(index, 5);
  EXPECT_EQ(qtr.Calls(), before + 1 + 4);
  for (size_t k = 0; k < solver.size(); ++k) EXPECT_DOUBLE_EQ(solver[k]->Real(), expected[k]) << "solver input " << k;
  EXPECT_DOUBLE_EQ(a[1]->Real(), 2.0);
  EXPECT_STREQ(names[0]->String(), "WATER");

  // A copy brackets its calls with the same list.
  KZProc_PACT_COEFF_LIQ_INIT copy(m.Held<KZProc_PACT_COEFF_LIQ_INIT>());
  EXPECT_EQ(copy.ComponentListName(), &m.List());
}

}  // namespace
