// The two-phase flash, bubble and dew point, local-parameter and
// equilibrium-ratio declarations: their rows, and calls through the stand-in
// routines of "qtr" and "Quillset".
#include <cmath>
#include <cstring>
#include <string>

#include "support/declaration_facts.h"
#include "support/procedure_calls.h"
#include "support/test_helpers.h"

namespace {

// ---- the rows

using Flash2Rows = ProcedureTest;

TEST_F(Flash2Rows, EveryDeclarationAnswersItsRow) {
  // Single-phase and entropy sets.
  const unsigned kLocal = kPresetOutputs | kAlwaysCall | kPrecall | kPostcall;
  // Adds kPostsetInputs to the flags of kLocal, so that what the routine writes into its inputs is
  // carried back to the variables. The PFLASH2_PAR tests below show both this and the repeated
  // calls that kAlwaysCall brings.
  const unsigned kLocalWriteBack = kPresetOutputs | kPostsetInputs | kAlwaysCall | kPrecall | kPostcall;
  // Every row is built with the model's component list.
  const std::vector<DeclarationRow> rows = {
      {"PBUBT", DescribeDeclaration<KZProc_PBUBT>, {true, 0, {1, 1}, {0, 1, 0}, {4, 4, 4}, 0}},
      {"PDEWT", DescribeDeclaration<KZProc_PDEWT>, {true, 0, {1, 1}, {0, 1, 0}, {4, 4, 4}, 0}},
      {"PFLASH",
       DescribeDeclaration<KZProc_PFLASH>,
       {true, kPresetOutputs, {1, 1, 1}, {0, 0, 1, 1, 1, 0, 0, 0}, Repeat(4, 8), 100}},
      {"PFLASH2W_PAR",
       DescribeDeclaration<KZProc_PFLASH2W_PAR>,
       {true,
        kPostsetInputs | kPrecall | kPostcall,
        Repeat(1, 18),
        {0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        Repeat(4, 19),
        10}},
      {"PFLASH2_PAR",
       DescribeDeclaration<KZProc_PFLASH2_PAR>,
       {true,
        kLocalWriteBack,
        Join({Repeat(1, 12), {0}}),
        {0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},
        Join({Repeat(4, 12), {2, 4}}),
        10}},
      {"PFLASHPH",
       DescribeDeclaration<KZProc_PFLASHPH>,
       {true, kPresetOutputs, {1, 1, 1}, {0, 0, 1, 0, 0, 1, 1, 0, 0}, Repeat(4, 9), 100}},
      {"PFLASHPHP",
       DescribeDeclaration<KZProc_PFLASHPHP>,
       {true, kPresetOutputs, Repeat(1, 6), {0, 0, 1, 0, 1, 0, 0, 0, 1, 1, 0, 0}, Repeat(4, 12), 100}},
      {"PFLASHPV",
       DescribeDeclaration<KZProc_PFLASHPV>,
       {true, kPresetOutputs, {1, 1, 1}, {0, 0, 1, 0, 1, 1, 0, 0}, Repeat(4, 8), 100}},
      {"PFLASHPVP",
       DescribeDeclaration<KZProc_PFLASHPVP>,
       {true, kPresetOutputs, Repeat(1, 6), {0, 0, 1, 0, 1, 0, 0, 1, 1, 0, 0}, Repeat(4, 11), 100}},
      {"PFLASHP_MOL",
       DescribeDeclaration<KZProc_PFLASHP_MOL>,
       {true, kPresetOutputs, Repeat(1, 6), {0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 0}, Repeat(4, 11), 100}},
      {"PFLASHTH",
       DescribeDeclaration<KZProc_PFLASHTH>,
       {true, kPresetOutputs, {1, 1, 1}, {0, 0, 1, 0, 0, 1, 1, 0, 0}, Repeat(4, 9), 0}},
      {"PFLASHTV",
       DescribeDeclaration<KZProc_PFLASHTV>,
       {true, kPresetOutputs, {1, 1, 1}, {0, 0, 1, 0, 1, 1, 0, 0}, Repeat(4, 8), 100}},
      {"PFLASHTVP",
       DescribeDeclaration<KZProc_PFLASHTVP>,
       {true, kPresetOutputs, Repeat(1, 6), {0, 0, 1, 0, 1, 0, 0, 1, 1, 0, 0}, Repeat(4, 11), 100}},
      {"PLIQUID_PAR",
       DescribeDeclaration<KZProc_PLIQUID_PAR>,
       {true, kLocal, {1, 1, 1}, {0, 0, 1, 0}, Repeat(4, 4), 5}},
      {"PLIQ_ENTR_PAR",
       DescribeDeclaration<KZProc_PLIQ_ENTR_PAR>,
       {true, kLocal, {1, 1, 1}, {0, 0, 1, 0}, Repeat(4, 4), 5}},
      {"PLLEKC_PAR",
       DescribeDeclaration<KZProc_PLLEKC_PAR>,
       {true,
        kLocalWriteBack,
        Join({Repeat(1, 15), {0, 1}}),
        {0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0},
        Join({Repeat(4, 15), {5, 5, 4, 4, 4}}),
        20}},
      {"PLLE_PAR",
       DescribeDeclaration<KZProc_PLLE_PAR>,
       {true,
        kLocalWriteBack,
        Repeat(1, 15),
        {0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        Repeat(4, 18),
        0}},
      {"PLWE_PAR",
       DescribeDeclaration<KZProc_PLWE_PAR>,
       {true,
        kPostsetInputs | kPrecall | kPostcall,
        Repeat(1, 13),
        {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        Repeat(4, 14),
        10}},
      {"PVAPOR_PAR", DescribeDeclaration<KZProc_PVAPOR_PAR>, {true, kLocal, {1, 1, 1}, {0, 0, 1, 0}, Repeat(4, 4), 5}},
      {"PVAP_ENTR_PAR",
       DescribeDeclaration<KZProc_PVAP_ENTR_PAR>,
       {true, kLocal, {1, 1, 1}, {0, 0, 1, 0}, Repeat(4, 4), 5}},
      {"PWAT_ENTR_PAR", DescribeDeclaration<KZProc_PWAT_ENTR_PAR>, {true, kLocal, {1, 1}, {0, 0, 0}, {4, 4, 4}, 5}},
      {"PWAT_PAR", DescribeDeclaration<KZProc_PWAT_PAR>, {true, kLocal, {1, 1}, {0, 0, 0}, {4, 4, 4}, 0}},
      {"PYKX",
       DescribeDeclaration<KZProc_PYKX>,
       {true, kReturnsDerivatives, {1, 1, 1, 0, 1, 1, 0}, {1, 1, 1, 0, 0, 0, 0, 1}, {4, 4, 4, 4, 4, 4, 5, 4}, 0}},
      {"PYKXL",
       DescribeDeclaration<KZProc_PYKXL>,
       {true,
        kReturnsDerivatives | kAlwaysCall,
        {1, 1, 1, 0, 1, 1, 0, 0, 0},
        Repeat(0, 10),
        {4, 4, 4, 4, 4, 4, 5, 4, 2, 4},
        0}},
      {"PYKXP",
       DescribeDeclaration<KZProc_PYKXP>,
       {true, 0, {1, 1, 1, 0, 1, 1, 1, 1, 1, 0}, {1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 1}, Join({Repeat(4, 9), {5, 4}}), 0}},
      {"PYKX_MURPHREE",
       DescribeDeclaration<KZProc_PYKX_MURPHREE>,
       {true,
        kReturnsDerivatives,
        {1, 1, 1, 0, 1, 1, 1, 0},
        {1, 1, 1, 0, 1, 0, 0, 0, 1},
        Join({Repeat(4, 7), {5, 4}}),
        0}},
      {"PYKX_MURPHREEL",
       DescribeDeclaration<KZProc_PYKX_MURPHREEL>,
       {true,
        kReturnsDerivatives | kAlwaysCall,
        {1, 1, 1, 0, 1, 1, 1, 0, 0, 0},
        Repeat(0, 11),
        {4, 4, 4, 4, 4, 4, 4, 5, 4, 2, 4},
        0}},
      {"PYKX_MURPHREE_WAT",
       DescribeDeclaration<KZProc_PYKX_MURPHREE_WAT>,
       {true, 0, Repeat(1, 6), {1, 1, 1, 1, 0, 0, 1}, Repeat(4, 7), 0}},
      {"PYKX_WAT", DescribeDeclaration<KZProc_PYKX_WAT>, {true, 0, Repeat(1, 5), {1, 1, 1, 0, 0, 1}, Repeat(4, 6), 0}},
  };
  // The count guards against a row lost from the table. The last field of a row is the mode its
  // held object reports: 100 for PFLASH and 10 for PFLASH2_PAR are checked again on live calls
  // below.
  ASSERT_EQ(rows.size(), 29u);
  ProcCallModel m;
  ExpectRows(rows, &m.List());
  // The comparison is made while the model is still alive, so it does not depend on the model's
  // destructor to bring the count back.
  EXPECT_EQ(host_test::LiveBlocks(), liveBefore) << "counting objects leave nothing behind";
}

// ---- calls through the stand-in routines

class Flash2Calls : public ProcedureTest {
 protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    // Starts the second library with no recorded calls, since several tests compare exact totals
    // and one expects that quillset was not called at all.
    quillset.Reset();
  }
  RoutineLibrary quillset{"Quillset"};
};

using Vars = std::vector<KZ_VarParam*>;

// Makes one variable per value, numbered from 1: stem "Z" with three values gives Z1, Z2 and Z3.
// The result points at variables obtained from the model, so it must not be used after the model
// is gone.
Vars FlashVariables(ProcCallModel& m, const std::string& stem, const std::vector<double>& values) {
  Vars vars;
  for (size_t i = 0; i < values.size(); ++i)
    vars.push_back(&m.Variable((stem + std::to_string(i + 1)).c_str(), values[i]));
  return vars;
}

// The output words of a call as the routine found them on entry.
std::vector<double> OutputsOnEntry(const StandInCall& call, int inputs, int elements) {
  // Offsets count words from 1, and the entry after the last input belongs to the first output;
  // hence the index inputs and the minus one. For the flash with two components, T, P and Z fill
  // words 1 to 4, so the outputs start at word 5, buffer index 4. The caller passes the number of
  // input arguments, not elements, and the outputs must lie one after another.
  const int first = call.offsets[inputs] - 1;
  return std::vector<double>(call.buffer + first, call.buffer + first + elements);
}

// A flash at given temperature and pressure with n components.
struct FlashModel {
  // Declared first because members are initialised in declaration order and the variables below
  // are created from it.
  ProcCallModel m;
  KZ_REALVARIABLE& t = m.Variable("T", 80.0);
  KZ_REALVARIABLE& p = m.Variable("P", 1.5);
  Vars z, y, x, scalars;
  explicit FlashModel(int n) {
    std::vector<double> zv, yv, xv;
    // The values differ from component to component in Y and X, so outputs in the wrong order give
    // wrong residuals. For three components Y is 0.1, 0.3, 0.5 and X is 0.3, 0.2, 0.1.
    for (int i = 0; i < n; ++i) {
      zv.push_back(1.0 / n);
      yv.push_back(0.1 + 0.2 * i);
      xv.push_back(0.3 - 0.1 * i);
    }
    z = FlashVariables(m, "Z", zv);
    y = FlashVariables(m, "Y", yv);
    x = FlashVariables(m, "X", xv);
    scalars = {&m.Variable("VF", 0.4), &m.Variable("HV", -0.2), &m.Variable("HL", -0.3)};
    // The callback captures this and reads the members, so the variables are created before it is
    // handed over, and the object must stay where it is for as long as the callback may run. The
    // tests call SetUp on the model themselves.
    m.Call<KZProc_PFLASH>(
        3, "Proc_flash", 3100, 0, CallerMode<KZProc_PFLASH>::value,
        [this](KZProc_PFLASH& c) {
          c.Argument(t);
          c.Argument(p);
          GiveArrayArgument(c, z);
          GiveArrayArgument(c, y);
          GiveArrayArgument(c, x);
          for (KZ_VarParam* s : scalars) c.Argument(*s);
        },
        &m.List());
  }
  // The outputs in argument order: Y, X, VF, HV, HL.
  Vars Outputs() const {
    // This order has to match the order in which the callback gives the outputs, because the tests
    // use the position in this list both as the residual's index and as the number of the
    // routine's output.
    Vars out = y;
    out.insert(out.end(), x.begin(), x.end());
    out.insert(out.end(), scalars.begin(), scalars.end());
    return out;
  }
};

TEST_F(Flash2Calls, FlashGivesFiveOutputsAsEquationsForOneComponentAndForSeveral) {
  struct Case {
    int components;
    std::vector<std::string> names;
  };
  // An array output keeps its element suffix even with one component, as in [1_1], while the three
  // scalars carry just their output number.
  const std::vector<Case> cases = {
      {1, {"Proc_flash[1_1]", "Proc_flash[2_1]", "Proc_flash[3]", "Proc_flash[4]", "Proc_flash[5]"}},
      {3,
       {"Proc_flash[1_1]", "Proc_flash[1_2]", "Proc_flash[1_3]", "Proc_flash[2_1]", "Proc_flash[2_2]",
        "Proc_flash[2_3]", "Proc_flash[3]", "Proc_flash[4]", "Proc_flash[5]"}},
  };
  for (const Case& c : cases) {
    // The library outlives the model of each round, so its record is cleared before the next one.
    qtr.Reset();
    const int n = c.components;
    FlashModel f(n);
    ASSERT_TRUE(f.m.SetUp()) << n;
    EXPECT_EQ(f.m.equationCount, 2 * n + 3) << n;
    // Each equation has its own output, T, P and the n feed fractions, which is n + 3 entries: 5
    // times 4 for one component, 9 times 6 for three.
    EXPECT_EQ(f.m.m_nonZeroCount, (2 * n + 3) * (n + 3)) << n;
    EXPECT_EQ(EquationNames(f.m), c.names);
    for (const auto& e : f.m.Equations()) EXPECT_EQ(e.block, f.m.m_firstBlock + 3) << e.name;
    EXPECT_EQ(f.m.Held<KZProc_PFLASH>().Mode(), 100);

    const Vars outputs = f.Outputs();
    std::vector<double> r(outputs.size());
    int index = 0;
    ASSERT_EQ(f.m.ProcedureCalls().Residuals(r.data(), index), 0) << n;
    EXPECT_EQ(index, 2 * n + 3);
    const StandInCall& call = qtr.Last();
    EXPECT_STREQ(call.symbol, "YW55IF_gpi2fe");
    EXPECT_EQ(call.callType, KZ_ProcedureType::CallResiduals);
    EXPECT_EQ(call.inputElements, n + 2);
    EXPECT_EQ(call.outputElements, 2 * n + 3);
    std::vector<double> in = {80.0, 1.5};
    for (KZ_VarParam* v : f.z) in.push_back(v->Real());
    for (size_t k = 0; k < outputs.size(); ++k)
      EXPECT_NEAR(r[k], outputs[k]->Real() - Generic(static_cast<int>(k), in), 1e-12) << n << " output " << k;
  }
}

// PresetOutputs: every call finds the outputs' current values in its output words.
TEST_F(Flash2Calls, FlashRoutineFindsTheCurrentOutputs) {
  FlashModel f(2);
  ASSERT_TRUE(f.m.SetUp());
  const Vars outputs = f.Outputs();
  std::vector<double> r(outputs.size());
  int index = 0;
  ASSERT_EQ(f.m.ProcedureCalls().Residuals(r.data(), index), 0);
  // Three input arguments come before the outputs, and the seven output words are two for Y, two
  // for X and three scalars.
  EXPECT_EQ(OutputsOnEntry(qtr.Last(), 3, 7), Values(outputs));

  // New output values and a new state: the next call receives both.
  f.scalars[0]->SetCurrentValue(0.55);
  f.y[1]->SetCurrentValue(0.9);
  f.t.SetCurrentValue(90.0);
  index = 0;
  ASSERT_EQ(f.m.ProcedureCalls().Residuals(r.data(), index), 0);
  ASSERT_EQ(qtr.Calls(), 2);
  // The list points at the variables, so Values reads the new numbers here, and the routine must
  // have found 0.55 and 0.9 in its output words.
  EXPECT_EQ(OutputsOnEntry(qtr.Last(), 3, 7), Values(outputs));
}

// The vapour-liquid local parameter set: twelve variables, the integer
// damping flag and the handle.
struct Flash2ParModel {
  // The default initialisers below create their variables from this member, so it has to stay the
  // first one.
  ProcCallModel m;
  KZ_REALVARIABLE& t = m.Variable("T", 70.0);
  KZ_REALVARIABLE& p = m.Variable("P", 2.0);
  Vars x = FlashVariables(m, "X", {0.6, 0.4});
  Vars y = FlashVariables(m, "Y", {0.2, 0.8});
  KZ_REALVARIABLE& lf = m.Variable("LF", 0.3);
  Vars k = FlashVariables(m, "K", {0.5, 1.5});
  Vars properties = {&m.Variable("HL", -1.0),   &m.Variable("HV", -0.5),  &m.Variable("RHOML", 800.0),
                     &m.Variable("RHOV", 0.04), &m.Variable("MWL", 40.0), &m.Variable("MWV", 30.0)};
  KZ_REALVARIABLE& dsid = m.Variable("DSID", 17.0);
  // Kept as an int so that it is handed over as an integer argument and not as a real one.
  int damping;

  explicit Flash2ParModel(int flag) : damping(flag) {
    // The fourth argument is 1 here and 0 for the rigorous flash; the test reads it back from the
    // equation entry as the flag of a local-parameter call.
    m.Call<KZProc_PFLASH2_PAR>(
        3, "Loc_flash2_par", 3200, 1, CallerMode<KZProc_PFLASH2_PAR>::value,
        [this](KZProc_PFLASH2_PAR& c) {
          c.Argument(t);
          c.Argument(p);
          GiveArrayArgument(c, x);
          GiveArrayArgument(c, y);
          c.Argument(lf);
          GiveArrayArgument(c, k);
          for (KZ_VarParam* v : properties) c.Argument(*v);
          c.Argument(damping);
          c.Argument(dsid);
        },
        &m.List());
  }
  // The variable inputs' values, in argument order.
  std::vector<double> VariableInputs() const {
    // Collects 15 values: T, P, two X, two Y, LF, two K and the six properties. The order must be
    // that of the callback, since the tests compare by position.
    std::vector<double> in = {t.v(), p.v()};
    for (const Vars* v : {&x, &y})
      for (KZ_VarParam* e : *v) in.push_back(e->Real());
    in.push_back(lf.v());
    for (const Vars* v : {&k, &properties})
      for (KZ_VarParam* e : *v) in.push_back(e->Real());
    return in;
  }
  // The input elements as the routine reads them.
  std::vector<double> Inputs() const {
    std::vector<double> in = VariableInputs();
    in.push_back(damping);
    return in;
  }
  int Residual(double& r) {
    // Each request starts at index 0. One double is enough because this declaration has a single
    // output.
    int index = 0;
    return m.ProcedureCalls().Residuals(&r, index);
  }
};

TEST_F(Flash2Calls, Flash2ParHandsTheIntegerDampingFlagAndCallsAtEveryRequest) {
  for (int damping : {0, 1}) {
    quillset.Reset();
    Flash2ParModel f(damping);
    ASSERT_TRUE(f.m.SetUp());
    EXPECT_EQ(EquationNames(f.m), (std::vector<std::string>{"Loc_flash2_par[1]"}));
    EXPECT_EQ(ProcedureEntries("Equation").back().c, 1) << "the flag of a local-parameter call";
    EXPECT_EQ(f.m.Held<KZProc_PFLASH2_PAR>().Mode(), 10);
    // One output by 1 + 15 solver inputs: the flag is a constant.
    EXPECT_EQ(f.m.m_nonZeroCount, 16);

    double r = 0;
    ASSERT_EQ(f.Residual(r), 0);
    ASSERT_EQ(f.Residual(r), 0);
    // The two requests see identical inputs, so the second call can come only from the call-always
    // behaviour.
    ASSERT_EQ(quillset.Calls(), 2) << "called again with nothing changed";
    for (int i = 0; i < 2; ++i) {
      const StandInCall& call = quillset.Call(i);
      EXPECT_STREQ(call.symbol, "YW55IF_gpl2pf");
      EXPECT_EQ(call.callType, KZ_ProcedureType::CallResiduals);
      int32_t flag;
      // offsets[12] belongs to the thirteenth input, the flag. The 15 real values fill words 1 to
      // 15, so the flag is in word 16, 120 bytes into the buffer. It is copied out as four bytes
      // because the slot holds an integer, and reading it as a double would give a different
      // number.
      std::memcpy(&flag, reinterpret_cast<const char*>(call.buffer) + 8 * (call.offsets[12] - 1), sizeof flag);
      EXPECT_EQ(flag, damping) << "an integer in its slot";
      // DSID is the output, and its current value 17.0 stands in its word before the routine runs.
      EXPECT_EQ(OutputsOnEntry(call, 13, 1), std::vector<double>{17.0}) << "the handle the variable holds";
    }
    EXPECT_NEAR(r, 17.0 - Generic(0, f.Inputs()), 1e-12);
  }
}

// What the routine writes into its inputs reaches the solver variables; the
// damping flag, a constant, is handed over unchanged at the next call.
TEST_F(Flash2Calls, Flash2ParWritesBackVariablesButNotTheFlag) {
  Flash2ParModel f(1);
  ASSERT_TRUE(f.m.SetUp());
  const std::vector<double> before = f.VariableInputs();
  quillset.WriteInputs(true);
  double r = 0;
  ASSERT_EQ(f.Residual(r), 0);
  const std::vector<double> after = f.VariableInputs();
  for (size_t j = 0; j < before.size(); ++j) EXPECT_DOUBLE_EQ(after[j], before[j] + 1.0) << "input " << j;

  // Writing is switched off so that the variables stay put during the next call and its residual
  // can be checked against their current values.
  quillset.WriteInputs(false);
  ASSERT_EQ(f.Residual(r), 0);
  const StandInCall& call = quillset.Last();
  // The variables went up by one, but the flag is a constant and comes from the declaration again
  // as 1.
  EXPECT_EQ(call.inputs[call.inputCount - 1], 1.0) << "the flag again, though the routine wrote 2 into its slot";
  EXPECT_NEAR(r, 17.0 - Generic(0, f.Inputs()), 1e-12);

  // Pre- and post-calls reach the routine and write nothing back.
  quillset.WriteInputs(true);
  EXPECT_EQ(f.m.ProcedureCalls().Precall(true), 0);
  EXPECT_EQ(f.m.ProcedureCalls().Postcall(true), 0);
  ASSERT_EQ(quillset.Calls(), 4);
  // The two residual requests made calls 0 and 1, so the pre-call is number 2 and the post-call
  // number 3.
  EXPECT_EQ(quillset.Call(2).callType, KZ_ProcedureType::CallPre);
  EXPECT_EQ(quillset.Call(3).callType, KZ_ProcedureType::CallPost);
  // The routine was writing into its inputs during both calls, so equal values show that the
  // write-back belongs to the residual call.
  EXPECT_EQ(f.VariableInputs(), after);
}

// The equilibrium residuals over n components: Y, X, EFF, the lock value 0,
// T, P and VALIDPHASES; then, for the polymer form, ZMOMC, SFLOWC and SMOMC
// before VALIDPHASES.
struct EquilibriumModel {
  ProcCallModel m;
  Vars y = FlashVariables(m, "Y", {0.3, 0.7});
  Vars x = FlashVariables(m, "X", {0.6, 0.4});
  Vars eff = FlashVariables(m, "EFF", {1.0, 0.9});
  KZ_REALVARIABLE& t = m.Variable("T", 60.0);
  KZ_REALVARIABLE& p = m.Variable("P", 1.2);
  // The polymer variables are created for both forms; Build passes them as arguments for the
  // polymer one alone, so they add no entries to the plain form.
  KZ_REALVARIABLE& zmom = m.Variable("ZMOMC", 0.05);
  Vars sflow = FlashVariables(m, "SFLOWC", {0.2, 0.1});
  KZ_REALVARIABLE& smom = m.Variable("SMOMC", 3.0);
  KZ_STRINGPARAMETER& phases = m.StringParameter("VALIDPHASES", "Vapor-Liquid");
  // With the residual variables at zero, each equation's residual is simply minus the routine's
  // value.
  Vars resid = FlashVariables(m, "RESID", {0.0, 0.0});

  template <class D>
  void Build(bool polymer) {
    // The polymer flag has to agree with D, because it decides whether the four extra elements are
    // given: true for PYKXP, false for PYKX.
    m.Call<D>(
        3, "Rig_Equilibrium1a", 3300, 0, CallerMode<D>::value,
        [this, polymer](D& c) {
          GiveArrayArgument(c, y);
          GiveArrayArgument(c, x);
          GiveArrayArgument(c, eff);
          // A literal, so it is a constant input: it takes an element in the routine's list but
          // gets no Jacobian entry.
          c.Argument(0.0);
          c.Argument(t);
          c.Argument(p);
          if (polymer) {
            c.Argument(zmom);
            GiveArrayArgument(c, sflow);
            c.Argument(smom);
          }
          c.Argument(phases);
          GiveArrayArgument(c, resid);
        },
        &m.List());
  }
  // Input elements as the routine reads them, and which of them are solver variables.
  std::vector<double> Inputs(bool polymer) const {
    std::vector<double> in;
    for (const Vars* v : {&y, &x, &eff})
      for (KZ_VarParam* e : *v) in.push_back(e->Real());
    in.insert(in.end(), {0.0, t.v(), p.v()});
    if (polymer) {
      in.push_back(zmom.v());
      for (KZ_VarParam* e : sflow) in.push_back(e->Real());
      in.push_back(smom.v());
    }
    // The text takes an input element as well, read as 0.0. That makes ten elements for the plain
    // form and fourteen for the polymer form.
    in.push_back(0.0);  // the text
    return in;
  }
  static std::vector<bool> Solver(bool polymer) {
    // One flag per element of Inputs, in the same order. The zeros are the lock value at position
    // 6 and, at the end, the text.
    std::vector<bool> s = {1, 1, 1, 1, 1, 1, 0, 1, 1};
    if (polymer) s.insert(s.end(), {1, 1, 1, 1});
    s.push_back(0);
    return s;
  }
};

// PYKX: values and derivatives from one routine call per point.
TEST_F(Flash2Calls, EquilibriumResidualsTakeTheirDerivativesFromTheRoutine) {
  EquilibriumModel e;
  e.Build<KZProc_PYKX>(false);
  ASSERT_TRUE(e.m.SetUp());
  EXPECT_EQ(EquationNames(e.m), (std::vector<std::string>{"Rig_Equilibrium1a[1_1]", "Rig_Equilibrium1a[1_2]"}));
  // Two equations, each with its own residual variable, six array elements, T and P: nine entries
  // per row.
  EXPECT_EQ(e.m.m_nonZeroCount, 2 * (3 * 2 + 3));

  std::vector<double> r(2), j(2 * 9, -9.0);
  int index = 0;
  ASSERT_EQ(e.m.ProcedureCalls().Residuals(r.data(), index), 0);
  index = 0;
  ASSERT_EQ(e.m.ProcedureCalls().Jacobian(j.data(), index), 0);
  EXPECT_EQ(index, 18);
  ASSERT_EQ(quillset.Calls(), 1) << "the Jacobian at the residuals' point makes no call";
  const StandInCall& call = quillset.Last();
  EXPECT_STREQ(call.symbol, "YW55IF_spykxD");
  EXPECT_EQ(call.callType, KZ_ProcedureType::CallDerivatives);
  EXPECT_EQ(call.inputElements, 10);
  ASSERT_TRUE(call.derivativesGiven);

  const std::vector<double> in = e.Inputs(false);
  const std::vector<bool> solver = EquilibriumModel::Solver(false);
  for (int k = 0; k < 2; ++k) {
    EXPECT_NEAR(r[k], 0.0 - Generic(k, in), 1e-12) << k;
    // Rows follow one another without gaps, nine entries each, so the second equation starts at
    // j[9].
    const double* row = &j[9 * k];
    EXPECT_EQ(row[0], 1.0);
    int c = 1;
    for (size_t col = 0; col < in.size(); ++col) {
      if (!solver[col]) continue;
      EXPECT_NEAR(row[c++], -GenericDerivative(k, static_cast<int>(col), in[col]), 1e-12)
          << "row " << k << " input " << col;
    }
  }

  // A new point: one call again, for values and derivatives together.
  e.t.SetCurrentValue(65.0);
  // The Jacobian is requested at the new point without a residual before it, so it has to make the
  // call itself.
  index = 0;
  ASSERT_EQ(e.m.ProcedureCalls().Jacobian(j.data(), index), 0);
  EXPECT_EQ(quillset.Calls(), 2);
  EXPECT_EQ(quillset.Last().callType, KZ_ProcedureType::CallDerivatives);
  // Entry and element are both 7, but by different counts: the entry counts the output's 1.0 and
  // leaves out the lock value, while the element counts the lock value and not the output.
  EXPECT_NEAR(j[7], -GenericDerivative(0, 7, 65.0), 1e-12) << "T's column of the first row";
}

// PYKXP: residuals only; the Jacobian by differences, one call per solver input.
TEST_F(Flash2Calls, PolymerEquilibriumResidualsTakeFiniteDifferences) {
  EquilibriumModel e;
  e.Build<KZProc_PYKXP>(true);
  ASSERT_TRUE(e.m.SetUp());
  // The polymer form adds ZMOMC, two flows and SMOMC to the nine entries of the plain form, which
  // makes 13 per row.
  EXPECT_EQ(e.m.m_nonZeroCount, 2 * (3 * 2 + 2 + 5));

  std::vector<double> r(2), j(2 * 13, -9.0);
  int index = 0;
  ASSERT_EQ(e.m.ProcedureCalls().Residuals(r.data(), index), 0);
  // The inputs are copied before the Jacobian shifts them, so the last check can tell whether each
  // one was put back.
  const std::vector<double> in = e.Inputs(true);
  for (int k = 0; k < 2; ++k) EXPECT_NEAR(r[k], 0.0 - Generic(k, in), 1e-12) << k;

  index = 0;
  ASSERT_EQ(e.m.ProcedureCalls().Jacobian(j.data(), index), 0);
  EXPECT_EQ(index, 26);
  EXPECT_EQ(quillset.Calls(), 0);
  // One shifted call gives a difference for both equations, so the total follows the 12 solver
  // inputs and does not double with the rows.
  ASSERT_EQ(qtr.Calls(), 1 + 12) << "one evaluation per solver input";
  for (int i = 0; i < qtr.Calls(); ++i) {
    EXPECT_STREQ(qtr.Call(i).symbol, "YW55IF_spykxp");
    EXPECT_EQ(qtr.Call(i).callType, KZ_ProcedureType::CallResiduals) << i;
  }
  const std::vector<bool> solver = EquilibriumModel::Solver(true);
  for (int k = 0; k < 2; ++k) {
    const double* row = &j[13 * k];
    EXPECT_EQ(row[0], 1.0);
    int c = 1;
    for (size_t col = 0; col < in.size(); ++col) {
      if (!solver[col]) continue;
      const int column = static_cast<int>(col);
      EXPECT_NEAR(row[c++], -GenericDifference(k, in, column), DifferenceTolerance(k, in, column))
          << "row " << k << " input " << col;
    }
  }
  EXPECT_EQ(e.Inputs(true), in) << "every input is set back";
}

// The key components reach the routine over "0" joined with KEYCOMPS: the
// literal is a set of its own element, so an empty KEYCOMPS still gives one field.
TEST_F(Flash2Calls, LiquidLiquidParHandsOneFieldPerKeyComponentSetElement) {
  struct Case {
    const char* keycomps;
    std::vector<std::string> fields;
  };
  // A null KEYCOMPS yields an empty set, leaving "0" alone. In the other case the quote ends an
  // element, so the string splits into WATER and BENZENE and three fields are expected.
  const std::vector<Case> cases = {{nullptr, {"0"}}, {"WATER\"BENZENE\"", {"0", "WATER", "BENZENE"}}};
  for (const Case& c : cases) {
    quillset.Reset();
    ProcCallModel m;
    YWValue keys = KZ_StrSetValue("0");
    keys += KZ_StrSetValue(c.keycomps);
    Vars reals;
    for (int i = 0; i < 15; ++i) {
      // Arguments 2, 3 and 6 are arrays of two, matching the ones in the row's dimension list. The
      // 15 arguments therefore need 18 variables.
      const int n = (i == 2 || i == 3 || i == 6) ? 2 : 1;
      for (int e = 0; e < n; ++e)
        reals.push_back(&m.Variable(("R" + std::to_string(i) + "_" + std::to_string(e)).c_str(), 0.1 * (i + e)));
    }
    auto& method = m.StringParameter("LIQIDMETHOD", "Key components");
    std::vector<KZ_VarParam*> keycompsa;
    for (int e = 0; e < keys.SetSize(); ++e)
      keycompsa.push_back(&m.StringParameter(("KEYCOMPSA" + std::to_string(e)).c_str(), keys.String(e)));
    Vars out = FlashVariables(m, "OUT", {1.0, 2.0, 3.0});
    m.Call<KZProc_PLLEKC_PAR>(
        7, "Loc_lle_par", 3400, 1, CallerMode<KZProc_PLLEKC_PAR>::value,
        [&](KZProc_PLLEKC_PAR& call) {
          // r walks the flat list of 18 variables while i counts arguments; an array argument
          // moves it on by two.
          size_t r = 0;
          for (int i = 0; i < 15; ++i) {
            if (i == 2 || i == 3 || i == 6) {
              GiveArrayArgument(call, Vars{reals[r], reals[r + 1]});
              r += 2;
            } else {
              call.Argument(*reals[r++]);
            }
          }
          call.Argument(method);
          GiveArrayArgument(call, keycompsa);
          for (KZ_VarParam* o : out) call.Argument(*o);
        },
        &m.List());
    ASSERT_TRUE(m.SetUp());
    EXPECT_EQ(EquationNames(m), (std::vector<std::string>{"Loc_lle_par[1]", "Loc_lle_par[2]", "Loc_lle_par[3]"}));
    std::vector<double> res(3);
    int index = 0;
    ASSERT_EQ(m.ProcedureCalls().Residuals(res.data(), index), 0);
    const StandInCall& call = quillset.Last();
    EXPECT_STREQ(call.symbol, "YW55IF_gplllekc");
    // The three real arrays give sizes 0 to 2, so the size of KEYCOMPSA is the one at index 3.
    ASSERT_EQ(call.inputDimCount, 4);
    EXPECT_EQ(call.dims[3], static_cast<int>(c.fields.size())) << "KEYCOMPSA's size";
    // The method text comes first and takes one field, so the key components start at texts[1].
    ASSERT_EQ(call.textCount, static_cast<int>(c.fields.size()) + 1);
    EXPECT_STREQ(call.texts[0], "Key components");
    for (size_t f = 0; f < c.fields.size(); ++f) EXPECT_EQ(call.texts[f + 1], c.fields[f]);
    // Fifteen reals, the method and KEYCOMPSA make 17 input arguments before the three outputs. A
    // text array of another length moves the outputs in the buffer, and the offset has to follow.
    EXPECT_EQ(OutputsOnEntry(call, 17, 3), (std::vector<double>{1.0, 2.0, 3.0}));
  }
}

}  // namespace
