// Procedure-call statements driven the way generated types make them, the
// stand-in routine libraries as a test sees them, and declarations that only
// the tests make.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "dynamic_library.h"
#include "frame/create.h"
#include "kz_journal.h"
#include "kz_memory.h"
#include "kz_procedure.h"
#include "pellicon.h"
#include "procedures/declarations.h"
#include "standin_routines.h"

// Test declarations on the stand-in routines of "tavrelo", in the row format of
// procedures/declarations.def; procedure_calls.cpp compiles their instances.
#define KZ_TEST_DECLARATIONS(X)                                                                                        \
  X(TSTARRAYS, 4, 2, 3, F, 2, "tavrelo", "TST_arrays", NOLIST, OPTIONS(), ISVAR(1, 1, 0, 0), DIMS(0, 2, 0, 0, 0, 1),   \
    TYPES(2, 4, 5, 4, 4, 4))                                                                                           \
  X(TSTDERIV, 2, 1, 2, F, 2, "tavrelo", "TST_deriv2", NOLIST, OPTIONS(ReturnsDerivatives, Precall, Postcall),          \
    ISVAR(1, 1), DIMS(0, 1, 1), TYPES(4, 4, 4))                                                                        \
  X(TSTALWAYS, 2, 1, 0, F, 4, "tavrelo", "TST_always4", NOLIST, OPTIONS(AlwaysCall), ISVAR(1, 1), DIMS(0, 0, 0),       \
    TYPES(4, 4, 4))                                                                                                    \
  X(TSTCTEXT, 3, 1, 1, C, 2, "tavrelo", "TST_ctext", NOLIST, OPTIONS(), ISVAR(1, 1, 1), DIMS(1, 0, 0, 0),              \
    TYPES(5, 4, 5, 4))                                                                                                 \
  X(TSTPOSTSET, 5, 1, 1, F, 2, "tavrelo", "TST_postset", NOLIST, OPTIONS(PostsetInputs), ISVAR(1, 1, 1, 1, 0),         \
    DIMS(0, 0, 0, 1, 0, 0), TYPES(4, 2, 5, 4, 4, 4))                                                                   \
  X(TSTPOSTSETMODE, 5, 1, 1, F, 2, "tavrelo", "TST_postsetmode", NOLIST, OPTIONS(PostsetInputs), ISVAR(1, 1, 1, 1, 0), \
    DIMS(0, 0, 0, 1, 0, 0), TYPES(4, 2, 5, 4, 4, 4))                                                                   \
  X(TSTPOSTSETINTEGERS, 5, 1, 1, F, 2, "tavrelo", "TST_postsetintegers", NOLIST, OPTIONS(PostsetInputs),               \
    ISVAR(1, 1, 1, 1, 0), DIMS(0, 0, 0, 1, 0, 0), TYPES(4, 2, 5, 2, 4, 4))                                             \
  X(TSTPOSTSETTEXTS, 5, 1, 1, F, 2, "tavrelo", "TST_postsettexts", NOLIST, OPTIONS(PostsetInputs),                     \
    ISVAR(1, 1, 1, 1, 0), DIMS(0, 0, 0, 1, 0, 0), TYPES(4, 2, 5, 5, 4, 4))                                             \
  X(TSTNOLIBRARY, 1, 1, 0, F, 2, "nosuchlibrary", "YW55IF_spcopy1", NOLIST, OPTIONS(), ISVAR(0), DIMS(0, 0),           \
    TYPES(4, 4))                                                                                                       \
  X(TSTNOROUTINE, 1, 1, 0, F, 2, "Tavrelo", "TST_absent", NOLIST, OPTIONS(), ISVAR(0), DIMS(0, 0), TYPES(4, 4))
KZ_TEST_DECLARATIONS(KZ_PROC_CLASS)

// A model whose equation section is a list of procedure-call statements. Its
// SetUpEquations and JacPattern make each statement as generated code does.
class ProcCallModel : public KZ_GENERICMODEL {
 public:
  ProcCallModel() : KZ_GENERICMODEL(true) {}

  // Members, registered with the model: variables are solver variables,
  // parameters are not.
  KZ_REALVARIABLE& Variable(const char* name, double value) { return Valued(Member<KZ_REALVARIABLE>(name), value); }
  KZ_REALPARAMETER& RealParameter(const char* name, double value) {
    return Valued(Member<KZ_REALPARAMETER>(name), value);
  }
  KZ_INTEGERPARAMETER& IntegerParameter(const char* name, int value) {
    auto& p = Member<KZ_INTEGERPARAMETER>(name);
    p.AssignUser(YWValue(value));
    return p;
  }
  KZ_STRINGPARAMETER& StringParameter(const char* name, const char* value) {
    auto& p = Member<KZ_STRINGPARAMETER>(name);
    p.AssignUser(YWValue(value));
    return p;
  }
  KZ_COMPONENTLISTNAME& List() { return COMPONENTLIST(); }

  // A statement with block offset k calling D; `args` registers the
  // arguments on a declaration object (called once per argument walk).
  template <class D>
  void Call(int k, const char* name, int callId, int flag, int mode, std::function<void(D&)> args,
            KZ_COMPONENTLISTNAME* list = nullptr) {
    statements_.push_back({k,
                           [=](ProcCallModel& m, int block, int& n) {
                             if constexpr (std::is_constructible_v<D, bool, int, KZ_COMPONENTLISTNAME*>) {
                               D call(true, mode, list);
                               Count(call, args, m, block, n);
                             } else {
                               D call(true, mode);
                               Count(call, args, m, block, n);
                             }
                           },
                           [=](ProcCallModel& m, int block, int*& rows, int*& cols, int& counter) {
                             D* call;
                             if constexpr (std::is_constructible_v<D, bool, int, KZ_COMPONENTLISTNAME*>)
                               call = CreateForHost<D>(false, mode, list);
                             else
                               call = CreateForHost<D>(false, mode);
                             if (!call) return;
                             args(*call);
                             call->LastArgument();
                             args(*call);
                             call->LastArgument();
                             call->CreateEquationsAndSetGroup(block, callId, rows, cols, counter, &m, name, flag);
                             call->Release();
                           }});
  }

  int SetUpEquations() override {
    int n = KZ_GENERICMODEL::SetUpEquations();
    if (n < 0) return n;
    m_firstBlock = KZ_ModelType::m_stLastGroup;
    for (auto& s : statements_) s.count(*this, m_firstBlock + s.block, n);
    return SetLocalEqnCount(n);
  }

  int JacPattern(int*& rows, int*& cols, KZ_EquationType** types) override {
    ResetExpressions();
    int counter = KZ_GENERICMODEL::JacPattern(rows, cols, types);
    for (auto& s : statements_) s.express(*this, m_firstBlock + s.block, rows, cols, counter);
    return counter;
  }

  // Both passes with pattern storage sized from the counting pass; true when
  // the expression pass wrote exactly what the counting pass declared.
  bool SetUp() {
    m_nonZeroCount = 0;
    equationCount = SetUpEquations();
    rows.assign(m_nonZeroCount + 4, -7);
    cols.assign(m_nonZeroCount + 4, -7);
    int* r = rows.data();
    int* c = cols.data();
    SetCursorLimits(r + m_nonZeroCount, c + m_nonZeroCount);
    equationsMade = JacPattern(r, c, nullptr);
    SetCursorLimits(nullptr, nullptr);
    termsWritten = static_cast<int>(r - rows.data());
    return !CursorOverrun() && termsWritten == m_nonZeroCount;
  }

  // The declaration of call `i` as the host holds it.
  template <class D>
  D& Held(int i = 0) {
    return *static_cast<D*>(ProcedureCalls().Calls().at(i).procedure);
  }

  int m_firstBlock = 0;
  int equationCount = 0, equationsMade = 0, termsWritten = 0;
  std::vector<int> rows, cols;

 private:
  struct Statement {
    int block;
    std::function<void(ProcCallModel&, int, int&)> count;
    std::function<void(ProcCallModel&, int, int*&, int*&, int&)> express;
  };
  template <class D>
  static void Count(D& call, const std::function<void(D&)>& args, ProcCallModel& m, int block, int& n) {
    args(call);
    m.m_nonZeroCount += call.NZAndEqnContribution(&m, block, n);
  }
  template <class T>
  T& Member(const char* name) {
    auto* member = new T(true);
    members_.emplace_back(member);
    member->AddProperty(this, name, nullptr, KZ_DirNone, false);
    return *member;
  }
  template <class T>
  static T& Valued(T& member, double value) {
    member.SetCurrentValue(value);
    return member;
  }
  std::vector<Statement> statements_;
  std::vector<std::unique_ptr<KZ_VarParam>> members_;
};

// The derivative test statement: a parameter, then the array (a, b) in,
// the array (y1, y2) out.
inline void CallDerivatives(ProcCallModel& m, KZ_VarParam& p, KZ_VarParam& a, KZ_VarParam& b, KZ_VarParam& y1,
                            KZ_VarParam& y2) {
  m.Call<KZProc_TSTDERIV>(1, "Call", 1, 0, 0, [&](KZProc_TSTDERIV& c) {
    c.Argument(p);
    c.Argument();
    c.SetDimensionSize(2);
    c.Element(a);
    c.Element(b);
    c.Argument();
    c.SetDimensionSize(2);
    c.Element(y1);
    c.Element(y2);
  });
}

// The word offset of each argument of the call `call`, in order.
template <class D>
std::vector<int> WordOffsets(const D& call) {
  std::vector<int> offsets;
  for (int a = 0; a < D::TotalArgs(); ++a) offsets.push_back(call.GetOffset(a));
  return offsets;
}

// A loaded stand-in routine library and its services.
class RoutineLibrary {
 public:
  explicit RoutineLibrary(const char* name) : handle_(KZ_RoutineLibraries::Handle(name)) {}
  bool Loaded() const { return handle_ != nullptr; }
  int Calls() const { return Service<int32_t()>("standin_CallCount")(); }
  const StandInCall& Call(int i) const {
    const StandInCall* call = Service<const StandInCall*(int32_t)>("standin_Call")(i);
    if (!call) throw std::out_of_range("no such routine call");
    return *call;
  }
  const StandInCall& Last() const { return Call(Calls() - 1); }
  // Back to a plain library: empty log, no triggers.
  void Reset() const {
    Service<void()>("standin_ClearLog")();
    Service<void(int32_t, int32_t)>("standin_FailCalls")(0, 0);
    Service<void(double)>("standin_SetSolutionMode")(1.0);
    Service<void(double)>("standin_ShiftOutputs")(0.0);
    Service<void(bool)>("standin_WriteInputs")(false);
    Service<void(int32_t)>("standin_WriteInput")(-1);
    Service<void(int32_t)>("standin_ServeVersions")((1 << 1) | (1 << 2) | (1 << 4));
  }
  void FailCalls(int count, int how) const { Service<void(int32_t, int32_t)>("standin_FailCalls")(count, how); }
  void SetSolutionMode(double value) const { Service<void(double)>("standin_SetSolutionMode")(value); }
  void ShiftOutputs(double shift) const { Service<void(double)>("standin_ShiftOutputs")(shift); }
  void WriteInputs(bool on) const { Service<void(bool)>("standin_WriteInputs")(on); }
  void WriteInput(int element) const { Service<void(int32_t)>("standin_WriteInput")(element); }
  void ServeVersions(int mask) const { Service<void(int32_t)>("standin_ServeVersions")(mask); }

 private:
  template <class F>
  F* Service(const char* symbol) const {
    auto* f = dynamic_library::Function<F>(handle_, symbol);
    if (!f) throw std::runtime_error(symbol);
    return f;
  }
  void* handle_;
};

// The generic function of the stand-in routines, from the input elements x.
inline double Generic(int k, const std::vector<double>& x) {
  double f = standin::A(k);
  for (size_t j = 0; j < x.size(); ++j) f += standin::W(k, j) * (x[j] + standin::kQ * x[j] * x[j]);
  return f;
}
inline double GenericDerivative(int k, int j, double xj) { return standin::W(k, j) * (1.0 + 2.0 * standin::kQ * xj); }

// The step of a one-sided difference over an input without bounds: 1e-6,
// scaled by |x| above 1.
inline double DifferenceStep(double x) { return std::fabs(x) > 1.0 ? 1e-6 * std::fabs(x) : 1e-6; }
// The quotient of that difference for output k of the generic function over
// input element j of x: the slope of a quadratic from x to x + h is its
// derivative at x + h / 2.
inline double GenericDifference(int k, const std::vector<double>& x, int j) {
  return GenericDerivative(k, j, x[j] + DifferenceStep(x[j]) / 2);
}
// The rounding of that quotient: a few units in the last place of the output,
// over the step. A step twice or half as large moves the quotient by w q h / 2,
// more than this for the first inputs and for those far from 0.
inline double DifferenceTolerance(int k, const std::vector<double>& x, int j) {
  const double output = std::max(1.0, std::fabs(Generic(k, x)));
  return 8 * std::numeric_limits<double>::epsilon() * output / DifferenceStep(x[j]);
}

// A controller told of every variable that a write-back changes; it declines none.
struct ChangeRecorder : KZ_IncrementalUpdate {
  std::vector<KZ_VarParam*> changed;
  bool IsVariableInUpdate(KZ_VarParam*) override { return true; }
  void VariableChanged(KZ_VarParam* v, bool flag) override {
    EXPECT_FALSE(flag);
    changed.push_back(v);
  }
};

// A variable and the value it holds.
using Holding = std::pair<KZ_VarParam*, YWValue>;

// The write-back of the calls on `m`, whose routines live in `library`, under
// a controller told of every change. While the routines leave their inputs
// alone, nothing is written back. Once they write into them (numbers + 1, texts
// "WRITTEN"), a residual request after `moved` took the value `to` leaves each
// variable of `after` holding its value there, and the controller is told of
// `changed` in that order. A failed call then writes nothing back. Returns the
// residuals of the writing request; the journal holds what the requests did
// from that one on.
inline std::vector<double> ExpectWriteBack(ProcCallModel& m, const RoutineLibrary& library, KZ_VarParam& moved,
                                           double to, const std::vector<Holding>& after,
                                           const std::vector<KZ_VarParam*>& changed) {
  ChangeRecorder controller;
  KZ_ProcedureType::SetUpdateController(&controller);
  KZ_ProcedureCalls& calls = m.ProcedureCalls();
  std::vector<double> residuals(calls.ResidualCount());
  int index = 0;
  EXPECT_EQ(calls.Residuals(residuals.data(), index), 0);
  EXPECT_TRUE(controller.changed.empty()) << "the routine left its inputs alone";

  library.WriteInputs(true);
  moved.SetCurrentValue(to);
  Journal::Clear();
  index = 0;
  EXPECT_EQ(calls.Residuals(residuals.data(), index), 0);
  for (const auto& [variable, value] : after)
    EXPECT_EQ(variable->Value(), value) << variable->Name() << " holds " << variable->Value().Text();
  EXPECT_EQ(controller.changed, changed);

  controller.changed.clear();
  library.FailCalls(1, 1);
  moved.SetCurrentValue(to + 10.0);
  std::vector<double> failed(residuals.size());
  index = 0;
  EXPECT_LT(calls.Residuals(failed.data(), index), 0);
  EXPECT_TRUE(controller.changed.empty()) << "no write-back after a failed call";
  EXPECT_EQ(moved.Value(), YWValue(to + 10.0));
  for (const auto& [variable, value] : after) {
    if (variable == &moved) continue;
    EXPECT_EQ(variable->Value(), value) << variable->Name() << " holds " << variable->Value().Text()
                                        << " after a failed call";
  }
  KZ_ProcedureType::SetUpdateController(nullptr);
  return residuals;
}

// Every test starts with the routine libraries found, their logs empty and
// nothing left in the journal.
class ProcedureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KZ_RoutineLibraries::SetSearchFolder(ROUTINE_LIBRARY_DIR);
    tavrelo.Reset();
    qtr.Reset();
    Journal::Clear();
    KZ_ModelType::m_stLastGroup = 0;
    KZ_ProcedureType::SetUpdateController(nullptr);
    liveBefore = host_test::LiveBlocks();
  }
  void TearDown() override { KZ_ProcedureType::SetUpdateController(nullptr); }

  // The journal's procedure entries of one kind.
  static std::vector<JournalEntry> ProcedureEntries(const char* what) {
    std::vector<JournalEntry> found;
    for (const auto& e : Journal::Of(JournalEntry::kProcedure))
      if (e.name == what) found.push_back(e);
    return found;
  }

  RoutineLibrary tavrelo{SearchedFirst("tavrelo")};
  RoutineLibrary qtr{"qtr"};
  long liveBefore = 0;

 private:
  static const char* SearchedFirst(const char* name) {
    KZ_RoutineLibraries::SetSearchFolder(ROUTINE_LIBRARY_DIR);
    return name;
  }
};
