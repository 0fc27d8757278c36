// The routine call: when a routine is called, what it receives in both call
// forms, the component-list bracket, residuals, write-back and failures.
#include <cmath>
#include <deque>
#include <string>

#include "support/procedure_calls.h"

namespace {

using Calls = ProcedureTest;

// A model with one PCOPY1 statement from IN to OUT.
struct CopyModel {
  ProcCallModel m;
  KZ_REALVARIABLE& in = m.Variable("IN", 2.0);
  KZ_REALVARIABLE& out = m.Variable("OUT", 5.0);
  CopyModel() {
    m.Call<KZProc_PCOPY1>(1, "KZ_Eqn160", 1600, 1, 0, [this](KZProc_PCOPY1& c) {
      c.Argument(in);
      c.Argument(out);
    });
    EXPECT_TRUE(m.SetUp());
  }
  KZ_ProcedureType& Held() { return *m.ProcedureCalls().Calls().at(0).procedure; }
  int Residual(double* value) {
    int index = 0;
    return Held().Residuals(value, index);
  }
};

// Two scalar inputs and one output on a routine of the given declaration.
template <class D>
struct TwoInputModel {
  ProcCallModel m;
  KZ_REALVARIABLE& x1 = m.Variable("X1", 2.0);
  KZ_REALVARIABLE& x2 = m.Variable("X2", 3.0);
  KZ_REALVARIABLE& eps = m.Variable("EPS", 1e-10);
  KZ_REALVARIABLE& out = m.Variable("OUT", 0.0);
  explicit TwoInputModel(bool third) {
    m.Call<D>(1, "Call", 1, 0, 0, [this, third](D& c) {
      c.Argument(x1);
      c.Argument(x2);
      if (third) c.Argument(eps);
      c.Argument(out);
    });
    EXPECT_TRUE(m.SetUp());
  }
  D& Held() { return m.Held<D>(); }
};

TEST_F(Calls, UnchangedInputsReuseTheLastCall) {
  CopyModel c;
  double r = 0;
  EXPECT_EQ(c.Residual(&r), 0);
  EXPECT_DOUBLE_EQ(r, 5.0 - 2.0);
  EXPECT_EQ(c.Residual(&r), 0);
  EXPECT_EQ(tavrelo.Calls(), 1);
  c.in.SetCurrentValue(4.0);
  EXPECT_EQ(c.Residual(&r), 0);
  EXPECT_DOUBLE_EQ(r, 5.0 - 4.0);
  EXPECT_EQ(tavrelo.Calls(), 2);
  EXPECT_EQ(tavrelo.Last().callType, KZ_ProcedureType::CallResiduals);
  EXPECT_EQ(tavrelo.Last().form, 14);
}

TEST_F(Calls, AlwaysCallAndNoInputsCallEveryTime) {
  TwoInputModel<KZProc_TSTALWAYS> always(false);
  std::vector<double> r(1);
  int index = 0;
  always.Held().Residuals(r.data(), index);
  index = 0;
  always.Held().Residuals(r.data(), index);
  EXPECT_EQ(tavrelo.Calls(), 2) << "the declaration's own AlwaysCall";
  // Version 4 without derivatives: no index arrays.
  EXPECT_EQ(tavrelo.Last().form, 16);
  EXPECT_EQ(tavrelo.Last().derivativeCount, 0);
  EXPECT_FALSE(tavrelo.Last().indexGiven);
  EXPECT_EQ(always.Held().RowIndex(), nullptr);

  tavrelo.Reset();
  ProcCallModel m;
  auto& mode = m.Variable("SOLMODE", 0.0);
  m.Call<KZProc_PSOLMODE>(1, "KZ_Eqn1", 1, 0, 0, [&](KZProc_PSOLMODE& c) { c.Argument(mode); });
  ASSERT_TRUE(m.SetUp());
  tavrelo.SetSolutionMode(1.0);
  index = 0;
  m.ProcedureCalls().Residuals(r.data(), index);
  EXPECT_DOUBLE_EQ(r[0], 0.0 - 1.0);
  tavrelo.SetSolutionMode(3.0);
  index = 0;
  m.ProcedureCalls().Residuals(r.data(), index);
  EXPECT_DOUBLE_EQ(r[0], 0.0 - 3.0) << "a declaration without inputs calls every time";
  EXPECT_EQ(tavrelo.Calls(), 2);
}

TEST_F(Calls, PowerReturnsDerivativesInTheSixteenArgumentForm) {
  TwoInputModel<KZProc_PPOW> pow(true);
  std::vector<double> r(1), j(4);
  int index = 0;
  ASSERT_EQ(pow.Held().Residuals(r.data(), index), 0);
  EXPECT_DOUBLE_EQ(r[0], 0.0 - 8.0) << "2 to the power 3";
  index = 0;
  ASSERT_EQ(pow.Held().Jacobian(j.data(), index), 0);
  EXPECT_EQ(index, 4);
  ASSERT_EQ(tavrelo.Calls(), 1) << "the Jacobian at the same point makes no call";
  const StandInCall& call = tavrelo.Last();
  EXPECT_EQ(call.form, 16);
  EXPECT_EQ(call.callType, KZ_ProcedureType::CallDerivatives);
  EXPECT_EQ(call.derivativeCount, 3);
  ASSERT_TRUE(call.indexGiven);
  EXPECT_EQ(std::vector<int>(call.rows, call.rows + 3), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(std::vector<int>(call.cols, call.cols + 3), (std::vector<int>{1, 2, 3}));
  // Residual derivatives: the negated routine derivatives.
  EXPECT_DOUBLE_EQ(j[0], 1.0);
  EXPECT_DOUBLE_EQ(j[1], -12.0);
  EXPECT_DOUBLE_EQ(j[2], -8.0 * std::log(2.0));
  EXPECT_DOUBLE_EQ(j[3], 0.0);
  // Inputs of a declaration that marks none are never written back.
  EXPECT_DOUBLE_EQ(pow.x1.v(), 2.0);
}

TEST_F(Calls, PreAndPostCallsAreMadeOnceUntilAnotherCall) {
  ProcCallModel m;
  auto& p = m.RealParameter("P", 1.0);
  auto& a = m.Variable("A", 2.0);
  auto& b = m.Variable("B", 3.0);
  auto& y1 = m.Variable("Y1", 0.0);
  auto& y2 = m.Variable("Y2", 0.0);
  CallDerivatives(m, p, a, b, y1, y2);
  ASSERT_TRUE(m.SetUp());
  KZ_ProcedureCalls& calls = m.ProcedureCalls();
  EXPECT_EQ(calls.Postcall(true), 0);
  EXPECT_EQ(tavrelo.Calls(), 0) << "no post-call before any call";

  std::vector<double> r(2);
  int index = 0;
  ASSERT_EQ(calls.Residuals(r.data(), index), 0);
  ASSERT_EQ(tavrelo.Calls(), 1);
  EXPECT_EQ(tavrelo.Last().callType, KZ_ProcedureType::CallDerivatives);

  EXPECT_EQ(calls.Precall(true), 0);
  ASSERT_EQ(tavrelo.Calls(), 2);
  const StandInCall& pre = tavrelo.Last();
  EXPECT_EQ(pre.callType, KZ_ProcedureType::CallPre);
  ASSERT_TRUE(pre.derivativesGiven);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(pre.derivativesOnEntry[k], 0.0) << "entry " << k;
  calls.Precall(true);
  EXPECT_EQ(tavrelo.Calls(), 2) << "a second pre-call in a row";

  calls.Postcall(true);
  calls.Postcall(true);
  EXPECT_EQ(tavrelo.Calls(), 3);
  EXPECT_EQ(tavrelo.Last().callType, KZ_ProcedureType::CallPost);
  calls.Precall(true);
  EXPECT_EQ(tavrelo.Calls(), 4) << "a post-call lets the next pre-call through";
}

TEST_F(Calls, RoutineReceivesTheLayoutAndTheGenericFunctionGivesTheResiduals) {
  ProcCallModel m;
  auto& name = m.StringParameter("NAME", "pump");
  std::vector<KZ_VarParam*> reals;
  for (int i = 0; i < 9; ++i) reals.push_back(&m.Variable(("R" + std::to_string(i)).c_str(), 0.5 * i - 1.0));
  std::vector<KZ_REALVARIABLE*> out = {&m.Variable("O1", 1.0), &m.Variable("O2", 2.0), &m.Variable("O3", 3.0)};
  m.Call<KZProc_PMANW>(1, "Manw", 9, 0, 7, [&](KZProc_PMANW& c) {
    // A loop index's current text: the declaration keeps its own copy.
    KZ_StringSetIter index(KZ_StrSetValue("mode\"other\""));
    index.Next();
    c.Argument(index);
    c.Argument(name);
    for (auto* r : reals) c.Argument(*r);
    c.Argument("units");
    for (auto* o : out) c.Argument(*o);
  });
  ASSERT_TRUE(m.SetUp());
  std::vector<double> r(3);
  int index = 0;
  ASSERT_EQ(m.ProcedureCalls().Residuals(r.data(), index), 0);
  EXPECT_EQ(index, 3);

  const StandInCall& call = tavrelo.Last();
  EXPECT_EQ(std::vector<int>(call.offsets, call.offsets + call.offsetCount),
            (std::vector<int>{1, 6, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 25, 26, 27}));
  EXPECT_EQ(call.inputElements, 12);
  EXPECT_EQ(call.outputElements, 3);
  EXPECT_EQ(call.hostIntValue, 7);
  ASSERT_EQ(call.textCount, 3);
  EXPECT_STREQ(call.texts[0], "mode");
  EXPECT_STREQ(call.texts[1], "pump");
  EXPECT_STREQ(call.texts[2], "units");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(call.buffer), 40), "mode" + std::string(36, ' '));

  std::vector<double> x = {0, 0};
  for (int i = 0; i < 9; ++i) x.push_back(0.5 * i - 1.0);
  x.push_back(0);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(r[k], out[k]->v() - Generic(k, x), 1e-12) << "output " << k;
}

// PresetOutputs hands the outputs' current values to the routine.
TEST_F(Calls, PresetOutputsPacksTheOutputs) {
  ProcCallModel m;
  auto& y = m.Variable("Y", 42.0);
  m.Call<KZProc_PPRBS>(1, "Prbs", 1, 0, 0, [&](KZProc_PPRBS& c) {
    c.Argument("signal");
    for (int i = 0; i < 5; ++i) c.Argument(1.0 + i);
    c.Argument(y);
  });
  ASSERT_TRUE(m.SetUp());
  EXPECT_EQ(m.ProcedureCalls().Precall(true), 0);
  EXPECT_EQ(tavrelo.Last().callType, KZ_ProcedureType::CallPre);
  EXPECT_EQ(tavrelo.Last().buffer[10], 42.0);
}

TEST_F(Calls, ComponentListBracketsEveryCallOfItsDeclaration) {
  ProcCallModel m;
  auto& t = m.Variable("T", 25.0);
  auto& p = m.Variable("P", 1.0);
  auto& z = m.Variable("Z", 1.0);
  auto& ph = m.Variable("PH", 7.0);
  m.Call<KZProc_PPH>(
      90, "KZ_Eqn118", 1180, 0, 0,
      [&](KZProc_PPH& c) {
        c.Argument(t);
        c.Argument(p);
        c.Argument();
        c.SetDimensionSize(1);
        c.Element(z);
        c.Argument(ph);
      },
      &m.List());
  auto& in = m.Variable("IN", 1.0);
  auto& out = m.Variable("OUT", 1.0);
  m.Call<KZProc_PCOPY1>(91, "KZ_Eqn160", 1600, 1, 0, [&](KZProc_PCOPY1& c) {
    c.Argument(in);
    c.Argument(out);
  });
  ASSERT_TRUE(m.SetUp());
  Journal::Clear();
  std::vector<double> r(2);
  int index = 0;
  ASSERT_EQ(m.ProcedureCalls().Residuals(r.data(), index), 0);
  EXPECT_EQ(qtr.Calls(), 1);
  EXPECT_EQ(tavrelo.Calls(), 1);
  auto begins = ProcedureEntries("BeginPropertiesCall"), ends = ProcedureEntries("EndPropertiesCall");
  ASSERT_EQ(begins.size(), 1u) << "the copy call is not bracketed";
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(begins[0].object, &m.List());
}

TEST_F(Calls, LibrariesAreOneWhateverTheCaseOfTheirName) {
  EXPECT_NE(KZ_RoutineLibraries::Handle("Tavrelo"), nullptr);
  EXPECT_EQ(KZ_RoutineLibraries::Handle("Tavrelo"), KZ_RoutineLibraries::Handle("tavrelo"));
  EXPECT_EQ(KZ_RoutineLibraries::Handle("TAVRELO"), KZ_RoutineLibraries::Handle("tavrelo"));
  EXPECT_EQ(KZ_RoutineLibraries::Handle("nosuchlibrary"), nullptr);
}

// Every failure comes back as a negative result; residuals are not written
// but the index still passes over them.
TEST_F(Calls, FailuresAreReportedAndNothingIsWritten) {
  struct Case {
    const char* what;
    std::function<void(RoutineLibrary&)> arrange;
    int expected;
  };
  std::vector<Case> cases = {
      {"failure flag left set", [](RoutineLibrary& l) { l.FailCalls(1, 1); }, KZ_ProcedureType::kRoutineFailed},
      {"output not a number", [](RoutineLibrary& l) { l.FailCalls(1, 2); }, KZ_ProcedureType::kOutputsNotFinite},
      {"version not served", [](RoutineLibrary& l) { l.ServeVersions(1 << 2); }, KZ_ProcedureType::kVersionRefused},
  };
  for (const Case& c : cases) {
    tavrelo.Reset();
    CopyModel copy;
    c.arrange(tavrelo);
    std::vector<double> r = {-9.0, -9.0};
    int index = 0;
    EXPECT_EQ(copy.Held().Residuals(r.data(), index), c.expected) << c.what;
    EXPECT_EQ(index, 1) << c.what;
    EXPECT_EQ(r[0], -9.0) << c.what;
    // The failed call is not taken for a result: the next request calls again.
    tavrelo.Reset();
    EXPECT_EQ(copy.Held().Residuals(r.data(), index), 0) << c.what;
    EXPECT_EQ(tavrelo.Calls(), 1) << c.what;
    EXPECT_DOUBLE_EQ(r[1], 5.0 - 2.0) << c.what;
  }

  ProcCallModel m;
  auto& in = m.Variable("IN", 1.0);
  auto& out1 = m.Variable("OUT1", 1.0);
  auto& out2 = m.Variable("OUT2", 1.0);
  m.Call<KZProc_TSTNOLIBRARY>(1, "A", 1, 0, 0, [&](KZProc_TSTNOLIBRARY& c) {
    c.Argument(in);
    c.Argument(out1);
  });
  m.Call<KZProc_TSTNOROUTINE>(2, "B", 2, 0, 0, [&](KZProc_TSTNOROUTINE& c) {
    c.Argument(in);
    c.Argument(out2);
  });
  ASSERT_TRUE(m.SetUp());
  std::vector<double> r(2);
  int index = 0;
  EXPECT_EQ(m.Held<KZProc_TSTNOLIBRARY>(0).Residuals(r.data(), index), KZ_ProcedureType::kLibraryNotFound);
  EXPECT_EQ(m.Held<KZProc_TSTNOROUTINE>(1).Residuals(r.data(), index), KZ_ProcedureType::kRoutineNotFound);
  EXPECT_EQ(index, 2);
  index = 0;
  EXPECT_EQ(m.ProcedureCalls().Residuals(r.data(), index), KZ_ProcedureType::kLibraryNotFound)
      << "the host reports the first failure";
  EXPECT_EQ(index, 2);

  // A counting-mode object has no buffer to call with.
  tavrelo.Reset();
  KZProc_PCOPY1 counting(true, 0);
  counting.Argument(in);
  counting.Argument(out1);
  index = 0;
  EXPECT_EQ(counting.Residuals(r.data(), index), KZ_ProcedureType::kNotReady);
  EXPECT_EQ(tavrelo.Calls(), 0);
}

TEST_F(Calls, WriteBackReachesOnlyMarkedSolverInputsThatChanged) {
  ProcCallModel m;
  auto& a = m.Variable("A", 1.0);
  auto& text = m.StringParameter("TEXT", "t");
  auto& b = m.Variable("B", 2.0);
  auto& c = m.Variable("C", 3.0);
  KZ_Value assigned(3.0, 1, 0, 4);
  c.Assign(&assigned);
  auto& fixed = m.RealParameter("F", 4.0);
  auto& d = m.Variable("D", 5.0);
  auto& out = m.Variable("OUT", 0.0);
  m.Call<KZProc_TSTPOSTSET>(1, "Postset", 1, 0, 0, [&](KZProc_TSTPOSTSET& call) {
    call.Argument(a);
    call.Argument(5);  // a constant between inputs given by reference
    call.Argument(text);
    call.Argument();
    call.SetDimensionSize(3);
    call.Element(b);
    call.Element(c);
    call.Element(fixed);
    call.Argument(d);  // a solver variable in a position not marked variable
    call.Argument(out);
  });
  ASSERT_TRUE(m.SetUp());
  // Parameters are never written.
  ExpectWriteBack(m, tavrelo, a, 1.5,
                  {{&a, YWValue(1.5 + 1)},
                   {&text, YWValue("t")},
                   {&b, YWValue(2.0 + 1)},
                   {&c, YWValue(3.0 + 1)},
                   {&fixed, YWValue(4.0)},
                   {&d, YWValue(5.0)}},
                  {&a, &b, &c});
  // A default-assigned variable takes the value through an assignment.
  auto assigns = Journal::Of(JournalEntry::kAssign);
  ASSERT_EQ(assigns.size(), 1u);
  EXPECT_EQ(assigns[0].object, &c);
  EXPECT_DOUBLE_EQ(assigns[0].value.Real(), 4.0);
  EXPECT_FALSE(a.IsDefaultAssignment());
}

// An integer or a text that the solver takes for a variable.
template <class Parameter>
struct SolverParameter : Parameter {
  explicit SolverParameter(const YWValue& value) : Parameter(true) { this->AssignUser(value); }
  bool IsSolverVariable() const override { return true; }
};

// Integer and text inputs marked variable are written back as reals are: the
// integer from its 4 bytes, the text from its field without trailing blanks.
TEST_F(Calls, IntegerAndTextInputsAreWrittenBackToo) {
  ProcCallModel m;
  auto& a = m.Variable("A", 1.0);
  SolverParameter<KZ_INTEGERPARAMETER> n(YWValue(5));
  SolverParameter<KZ_STRINGPARAMETER> text(YWValue("t"));
  auto& b = m.Variable("B", 2.0);
  auto& out = m.Variable("OUT", 0.0);
  m.Call<KZProc_TSTPOSTSET>(1, "Postset", 1, 0, 0, [&](KZProc_TSTPOSTSET& call) {
    call.Argument(a);
    call.Argument(n);
    call.Argument(text);
    call.Argument();
    call.SetDimensionSize(1);
    call.Element(b);
    call.Argument(0.5);
    call.Argument(out);
  });
  ASSERT_TRUE(m.SetUp());
  EXPECT_EQ(m.m_nonZeroCount, 1 + 4) << "the integer and the text are solver inputs";
  ExpectWriteBack(m, tavrelo, a, 1.5,
                  {{&a, YWValue(1.5 + 1)}, {&n, YWValue(5 + 1)}, {&text, YWValue("WRITTEN")}, {&b, YWValue(2.0 + 1)}},
                  {&a, &n, &text, &b});
  EXPECT_EQ(n.v(), 6);
  EXPECT_STREQ(text.v(), "WRITTEN");
}

// The write-back compares a variable with its word wherever the routine moved
// the word, and only there: one element moved among many is the one taken
// back, whether the array's words are reals, integers or texts. An input
// given twice is met twice, in order: the element the routine left as it was
// gives the variable its packed value back. A NaN is never equal to its word:
// a marked variable that holds one is written back although the routine left
// its word as packed, wherever it stands among the real words.
TEST_F(Calls, WriteBackTakesWhatTheRoutineMovedAndNothingElse) {
  // The input elements x_j: 0 A, 1 the integer constant 5, 2 the text
  // constant, 3 to 14 the array, 15 D (a real not marked variable).
  struct Case {
    const char* what;
    int written;  // the input element the routine writes into, or whose variable holds a NaN
    int twice;    // an array element that is the first array element's variable again, or -1
    int changed;  // the variable that takes a new value: -1 A, 0 to 11 the array's, -2 none
    int told;     // how often the controller is told of it
  };
  const Case cases[] = {
      {"a scalar", 0, -1, -1, 1},
      {"the first of many array elements", 3, -1, 0, 1},
      {"one in the middle", 9, -1, 6, 1},
      {"the last", 14, -1, 11, 1},
      {"a constant", 1, -1, -2, 0},
      {"an input not marked variable", 15, -1, -2, 0},
      {"an array variable given twice, its first element moved", 3, 5, 0, 2},
  };
  enum class Kind { kReal, kInteger, kText };
  for (const Kind kind : {Kind::kReal, Kind::kInteger, Kind::kText})
    for (const bool nan : {false, true})
      for (const Case& c : cases) {
        const bool realWord =
            c.written == 0 || c.written == 15 || (c.written >= 3 && c.written <= 14 && kind == Kind::kReal);
        if (nan && !realWord) continue;  // only a real word holds a NaN
        SCOPED_TRACE(std::string(c.what) +
                     (kind == Kind::kReal      ? ", reals"
                      : kind == Kind::kInteger ? ", integers"
                                               : ", texts") +
                     (nan ? ", a NaN left as packed" : ", moved by the routine"));
        tavrelo.Reset();
        const double kNaN = std::nan("");
        ProcCallModel m;
        auto& a = m.Variable("A", nan && c.written == 0 ? kNaN : 1.0);
        // Element i's value as packed, and as the routine leaves it moved.
        auto packed = [&](int i) {
          if (kind == Kind::kReal) return YWValue(10.0 + i);
          if (kind == Kind::kInteger) return YWValue(10 + i);
          return YWValue(("B" + std::to_string(i)).c_str());
        };
        auto moved = [&](int i) {
          if (kind == Kind::kReal) return YWValue(11.0 + i);
          if (kind == Kind::kInteger) return YWValue(11 + i);
          return YWValue("WRITTEN");
        };
        std::deque<SolverParameter<KZ_INTEGERPARAMETER>> integers;
        std::deque<SolverParameter<KZ_STRINGPARAMETER>> texts;
        std::vector<KZ_VarParam*> b;
        for (int i = 0; i < 12; ++i) {
          if (i == c.twice)
            b.push_back(b[0]);
          else if (kind == Kind::kInteger)
            b.push_back(&integers.emplace_back(packed(i)));
          else if (kind == Kind::kText)
            b.push_back(&texts.emplace_back(packed(i)));
          else
            b.push_back(&m.Variable(("B" + std::to_string(i)).c_str(), nan && i == c.changed ? kNaN : 10.0 + i));
        }
        auto& d = m.Variable("D", nan && c.written == 15 ? kNaN : 5.0);
        auto& out = m.Variable("OUT", 0.0);
        auto arguments = [&](auto& call) {
          call.Argument(a);
          call.Argument(5);
          call.Argument("t");
          call.Argument();
          call.SetDimensionSize(12);
          for (auto* v : b) call.Element(*v);
          call.Argument(d);
          call.Argument(out);
        };
        // Routines whose output ignores their inputs, so that a NaN among them
        // leaves the call a success.
        if (kind == Kind::kReal)
          m.Call<KZProc_TSTPOSTSETMODE>(1, "Postset", 1, 0, 0, arguments);
        else if (kind == Kind::kInteger)
          m.Call<KZProc_TSTPOSTSETINTEGERS>(1, "Postset", 1, 0, 0, arguments);
        else
          m.Call<KZProc_TSTPOSTSETTEXTS>(1, "Postset", 1, 0, 0, arguments);
        ASSERT_TRUE(m.SetUp());
        std::vector<double> r(1);
        int index = 0;
        ASSERT_EQ(m.ProcedureCalls().Residuals(r.data(), index), 0);

        ChangeRecorder controller;
        KZ_ProcedureType::SetUpdateController(&controller);
        if (!nan) tavrelo.WriteInput(c.written);
        if (!(nan && c.written == 0)) a.SetCurrentValue(1.5);  // a new point: the routine is called
        index = 0;
        ASSERT_EQ(m.ProcedureCalls().Residuals(r.data(), index), 0);
        KZ_ProcedureType::SetUpdateController(nullptr);
        ASSERT_EQ(tavrelo.Calls(), 2);

        KZ_VarParam* changed = c.changed == -1 ? &a : c.changed >= 0 ? b[c.changed] : nullptr;
        EXPECT_EQ(controller.changed, std::vector<KZ_VarParam*>(c.told, changed));
        // A NaN stays a NaN; every other variable holds its packed value or,
        // where the routine moved its word, the moved one.
        auto holds = [](KZ_VarParam& v, const YWValue& value, bool isNaN) {
          return isNaN ? std::isnan(v.Real()) : v.Value() == value;
        };
        EXPECT_TRUE(holds(a, YWValue(changed == &a ? 2.5 : 1.5), nan && changed == &a)) << a.Value().Text();
        for (int i = 0; i < 12; ++i)
          EXPECT_TRUE(holds(*b[i], i == c.changed && c.told == 1 ? moved(i) : packed(i == c.twice ? 0 : i),
                            nan && b[i] == changed))
              << "B" << i << " holds " << b[i]->Value().Text();
        EXPECT_TRUE(holds(d, YWValue(5.0), nan && c.written == 15)) << d.Value().Text();
      }
}

// Packing cannot hold every value whole: a NaN is never equal to its word,
// a text longer than its 40-character field loses its tail, and one ending
// in blanks loses them. Such a marked input is written back after every call,
// though the routine (here one whose output ignores its inputs) leaves its
// words alone.
TEST_F(Calls, WriteBackGivesBackWhatPackingCouldNotHoldWhole) {
  const std::string longText = std::string(40, 'x') + "tail";
  struct Case {
    const char* what;
    double a;
    std::string text;
    std::vector<int> toldFirst, toldThen;  // 0 A, 1 the text, after the first and the next request
    std::string textAfter;
  };
  const Case cases[] = {
      {"values packing holds whole", 1.5, "t", {}, {}, "t"},
      {"a NaN", std::nan(""), "t", {0}, {0}, "t"},
      {"a text longer than its field", 1.5, longText, {1}, {}, std::string(40, 'x')},
      {"a text ending in blanks", 1.5, "abc  ", {1}, {}, "abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProcCallModel m;
    auto& a = m.Variable("A", c.a);
    SolverParameter<KZ_STRINGPARAMETER> text(YWValue(c.text.c_str()));
    auto& b = m.Variable("B", 2.0);
    auto& out = m.Variable("OUT", 0.0);
    m.Call<KZProc_TSTPOSTSETMODE>(1, "Postset", 1, 0, 0, [&](KZProc_TSTPOSTSETMODE& call) {
      call.Argument(a);
      call.Argument(5);
      call.Argument(text);
      call.Argument();
      call.SetDimensionSize(1);
      call.Element(b);
      call.Argument(0.5);
      call.Argument(out);
    });
    ASSERT_TRUE(m.SetUp());
    const std::vector<KZ_VarParam*> inputs = {&a, &text};
    ChangeRecorder controller;
    KZ_ProcedureType::SetUpdateController(&controller);
    for (const std::vector<int>* told : {&c.toldFirst, &c.toldThen}) {
      controller.changed.clear();
      b.SetCurrentValue(b.Real() + 1.0);  // a new point: the routine is called
      std::vector<double> r(1);
      int index = 0;
      EXPECT_EQ(m.ProcedureCalls().Residuals(r.data(), index), 0);
      std::vector<KZ_VarParam*> expected;
      for (int i : *told) expected.push_back(inputs[i]);
      EXPECT_EQ(controller.changed, expected) << (told == &c.toldFirst ? "first request" : "next request");
    }
    KZ_ProcedureType::SetUpdateController(nullptr);
    EXPECT_EQ(tavrelo.Calls(), 2);
    EXPECT_EQ(text.v(), c.textAfter);
    EXPECT_EQ(std::isnan(a.Real()), std::isnan(c.a));
    EXPECT_EQ(b.Real(), 4.0);
    tavrelo.Reset();
  }
}

}  // namespace
