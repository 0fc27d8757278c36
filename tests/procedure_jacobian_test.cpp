// Jacobians of procedure calls: derivatives from the routine, and bounded
// one-sided finite differences with their step table and clamp.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "support/procedure_calls.h"

namespace {

// The clamp: the double nearest 1.79769313486231e308, just below the largest.
constexpr double K = std::bit_cast<double>(std::uint64_t{0x7FEFFFFFFFFFFFE2});

using Jacobian = ProcedureTest;

// PMANW with six solver inputs among its nine reals, the three others parameters.
struct ManwModel {
  ProcCallModel m;
  std::vector<KZ_VarParam*> reals;
  std::vector<KZ_REALVARIABLE*> out;
  ManwModel() {
    for (int i = 0; i < 9; ++i) {
      std::string name = "R" + std::to_string(i);
      reals.push_back(i % 3 == 2 ? static_cast<KZ_VarParam*>(&m.RealParameter(name.c_str(), 0.3 * i))
                                 : &m.Variable(name.c_str(), 0.3 * i - 0.5));
    }
    for (const char* o : {"O1", "O2", "O3"}) out.push_back(&m.Variable(o, 1.0));
    m.Call<KZProc_PMANW>(1, "Manw", 9, 0, 0, [this](KZProc_PMANW& c) {
      c.Argument("a");
      c.Argument("b");
      for (auto* r : reals) c.Argument(*r);
      c.Argument("c");
      for (auto* o : out) c.Argument(*o);
    });
    EXPECT_TRUE(m.SetUp());
  }
  KZProc_PMANW& Held() { return m.Held<KZProc_PMANW>(); }
  std::vector<double> X() const {
    std::vector<double> x = {0, 0};
    for (auto* r : reals) x.push_back(r->Real());
    x.push_back(0);
    return x;
  }
};

TEST_F(Jacobian, FiniteDifferencesFollowTheRoutine) {
  ManwModel manw;
  auto& call = manw.Held();
  std::vector<double> r(3), j(3 * 7 + 1, -5.0);
  int index = 0;
  ASSERT_EQ(call.Residuals(r.data(), index), 0);
  ASSERT_EQ(tavrelo.Calls(), 1);
  index = 0;
  ASSERT_EQ(call.Jacobian(j.data(), index), 0);
  EXPECT_EQ(index, 21);
  EXPECT_EQ(j[21], -5.0) << "nothing past the call's rows";
  EXPECT_EQ(tavrelo.Calls(), 1 + 6) << "one evaluation per solver input";

  const std::vector<double> x = manw.X();
  std::vector<int> solverColumns;  // input elements that are solver variables
  for (int i = 0; i < 9; ++i)
    if (i % 3 != 2) solverColumns.push_back(2 + i);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(j[k * 7], 1.0);
    for (int c = 0; c < 6; ++c) {
      int col = solverColumns[c];
      EXPECT_NEAR(j[k * 7 + 1 + c], -GenericDifference(k, x, col), DifferenceTolerance(k, x, col))
          << "row " << k << " column " << c;
    }
  }

  // The buffer is back at the point: neither a residual request nor a
  // second Jacobian calls the routine, and they agree with the first.
  std::vector<double> again(21);
  index = 0;
  ASSERT_EQ(call.Residuals(r.data(), index), 0);
  index = 0;
  ASSERT_EQ(call.Jacobian(again.data(), index), 0);
  EXPECT_EQ(tavrelo.Calls(), 7);
  EXPECT_EQ(std::vector<double>(j.begin(), j.begin() + 21), again);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(r[k], manw.out[k]->v() - Generic(k, x), 1e-12);
}

TEST_F(Jacobian, RoutineDerivativesAreNegatedForSolverInputsOnly) {
  ProcCallModel m;
  auto& p = m.RealParameter("P", 0.7);
  auto& a = m.Variable("A", 2.0);
  auto& b = m.Variable("B", -1.5);
  auto& y1 = m.Variable("Y1", 0.0);
  auto& y2 = m.Variable("Y2", 0.0);
  CallDerivatives(m, p, a, b, y1, y2);
  ASSERT_TRUE(m.SetUp());
  std::vector<double> j(6);
  int index = 0;
  ASSERT_EQ(m.ProcedureCalls().Jacobian(j.data(), index), 0);
  EXPECT_EQ(index, 6);
  EXPECT_EQ(tavrelo.Calls(), 1);
  EXPECT_EQ(tavrelo.Last().callType, KZ_ProcedureType::CallDerivatives);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(j[k * 3], 1.0);
    EXPECT_DOUBLE_EQ(j[k * 3 + 1], -GenericDerivative(k, 1, 2.0));
    EXPECT_DOUBLE_EQ(j[k * 3 + 2], -GenericDerivative(k, 2, -1.5));
  }
}

// A copy from X to Y; its routine is the identity, so each perturbed call
// shows the point the step chose.
struct StepModel {
  ProcCallModel m;
  KZ_REALVARIABLE& x = m.Variable("X", 0.0);
  KZ_REALVARIABLE& y = m.Variable("Y", 0.0);
  StepModel(double value, double lower, double upper) {
    x.SetCurrentValue(value);
    x.LOWER().SetDefault(YWValue(lower));
    x.UPPER().SetDefault(YWValue(upper));
    m.Call<KZProc_PCOPY1>(1, "Copy", 1, 0, 0, [this](KZProc_PCOPY1& c) {
      c.Argument(x);
      c.Argument(y);
    });
    EXPECT_TRUE(m.SetUp());
  }
  // The Jacobian row [1, entry] after a residual request at the point.
  std::vector<double> Row() {
    std::vector<double> r(1), j(2);
    int index = 0;
    m.ProcedureCalls().Residuals(r.data(), index);
    index = 0;
    m.ProcedureCalls().Jacobian(j.data(), index);
    return j;
  }
};

TEST_F(Jacobian, StepIsScaledAndKeptWithinTheBounds) {
  struct Case {
    double x, lower, upper, point;
  };
  const Case cases[] = {
      {0.5, -1e9, 1e9, 0.5 + 1e-6},       // base step
      {1.0, -1e9, 1e9, 1.0 + 1e-6},       // scaled only above 1
      {-3.0e6, -1e9, 1e9, -3.0e6 + 3.0},  // scaled by |x|
      {0.0, -1.0, 5e-7, -1e-6},           // forward leaves the bounds: backward
      {0.0, -5e-7, 5e-7, 5e-7},           // both leave: a tie goes to the upper bound
      {0.0, -4e-7, 1e-7, -4e-7},          // both leave: the farther bound
      {0.0, -1.0, 1e-6, 1e-6},            // the bound itself is inside
  };
  for (const Case& c : cases) {
    tavrelo.Reset();
    StepModel step(c.x, c.lower, c.upper);
    std::vector<double> row = step.Row();
    ASSERT_EQ(tavrelo.Calls(), 2) << c.x;
    EXPECT_EQ(tavrelo.Last().inputs[0], c.point) << "x " << c.x << " in [" << c.lower << ", " << c.upper << "]";
    EXPECT_DOUBLE_EQ(row[1], -1.0) << "identity: -(p - x) / (p - x)";
    EXPECT_EQ(step.x.v(), c.x) << "the input gets its value back";
  }
}

TEST_F(Jacobian, ZeroStepWritesZero) {
  StepModel step(2.0, 2.0, 2.0);
  std::vector<double> row = step.Row();
  EXPECT_EQ(row[0], 1.0);
  EXPECT_EQ(row[1], 0.0);
  EXPECT_FALSE(std::isnan(row[1]));
}

// Where the quotient would pass K, the entry is K with the sign of -d/h.
TEST_F(Jacobian, LargeDifferencesAreClamped) {
  struct Case {
    double lower, shift, entry;
  };
  const Case cases[] = {
      {-1e9, 1e303, -K},             // h > 0, d > 0
      {-1e9, -1e303, K},             // h > 0, d < 0
      {-1.0, 1e303, K},              // backward step (upper bound 5e-7): h < 0, d > 0
      {-1e9, 1e300, -1e300 / 1e-6},  // within K: the plain quotient
  };
  for (const Case& c : cases) {
    tavrelo.Reset();
    StepModel step(0.0, c.lower, c.lower == -1.0 ? 5e-7 : 1e9);
    std::vector<double> r(1), j(2);
    int index = 0;
    step.m.ProcedureCalls().Residuals(r.data(), index);
    tavrelo.ShiftOutputs(c.shift);
    index = 0;
    step.m.ProcedureCalls().Jacobian(j.data(), index);
    EXPECT_EQ(j[1], c.entry) << "shift " << c.shift;
  }
}

struct Controller : KZ_IncrementalUpdate {
  KZ_VarParam* declined = nullptr;
  bool IsVariableInUpdate(KZ_VarParam* v) override { return v != declined; }
  void VariableChanged(KZ_VarParam*, bool) override {}
};

TEST_F(Jacobian, DeclinedInputsAndDefaultAssignmentsInThePass) {
  ManwModel manw;
  Controller controller;
  controller.declined = manw.reals[1];
  KZ_ProcedureType::SetUpdateController(&controller);
  // R0 takes its value from an assignment: it is perturbed through one.
  auto* r0 = static_cast<KZ_REALVARIABLE*>(manw.reals[0]);
  KZ_Value assigned(-0.5, 1, 0, 2);
  r0->Assign(&assigned);
  std::vector<double> r(3), j(21);
  int index = 0;
  manw.Held().Residuals(r.data(), index);
  Journal::Clear();
  index = 0;
  ASSERT_EQ(manw.Held().Jacobian(j.data(), index), 0);
  EXPECT_EQ(tavrelo.Calls(), 1 + 5) << "no evaluation for the declined input";
  for (int k = 0; k < 3; ++k) EXPECT_EQ(j[k * 7 + 2], 0.0) << "row " << k;

  auto assigns = Journal::Of(JournalEntry::kAssign);
  ASSERT_EQ(assigns.size(), 1u);
  EXPECT_EQ(assigns[0].object, r0);
  EXPECT_DOUBLE_EQ(assigns[0].value.Real(), -0.5 + 1e-6);
  EXPECT_EQ(r0->v(), -0.5);
  EXPECT_TRUE(r0->IsDefaultAssignment());
}

TEST_F(Jacobian, FailedEvaluationsLeaveNoDerivativeBehind) {
  // The first request fails: rows from the (empty) store, the failure returned.
  {
    ManwModel manw;
    tavrelo.FailCalls(1, 1);
    std::vector<double> j(21, -5.0);
    int index = 0;
    EXPECT_EQ(manw.Held().Jacobian(j.data(), index), KZ_ProcedureType::kRoutineFailed);
    EXPECT_EQ(index, 21);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(j[k * 7], 1.0);
      for (int c = 1; c < 7; ++c) EXPECT_EQ(j[k * 7 + c], 0.0) << "row " << k << " entry " << c;
    }
  }
  // A perturbed evaluation fails: its column reads 0, the others stand, and
  // the next request computes the differences again.
  tavrelo.Reset();
  ManwModel manw;
  std::vector<double> r(3), j(21, -5.0), again(21);
  int index = 0;
  manw.Held().Residuals(r.data(), index);
  tavrelo.FailCalls(1, 1);
  index = 0;
  EXPECT_EQ(manw.Held().Jacobian(j.data(), index), KZ_ProcedureType::kRoutineFailed);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(j[k * 7 + 1], 0.0) << "row " << k;
  EXPECT_NE(j[2], 0.0);
  EXPECT_TRUE(manw.Held().JacobianStale());
  int before = tavrelo.Calls();
  index = 0;
  EXPECT_EQ(manw.Held().Jacobian(again.data(), index), 0);
  EXPECT_EQ(tavrelo.Calls(), before + 6);
  EXPECT_NE(again[1], 0.0);
}

// Each allocation of a first Jacobian request fails in turn: the derivative
// matrix, the saved outputs of the differences, the routine's derivative
// array (made at its first call) and the index arrays of a version 4
// routine. The request reports the failure, or gives the rows it gives
// without one; it never reports success over storage it lacks, and the next
// request gives the rows in full.
TEST_F(Jacobian, StorageThatCannotBeObtainedIsReported) {
  struct Case {
    const char* what;
    std::function<void(ProcCallModel&)> build;
    int reported;      // allocations whose failure the request reports
    bool indexArrays;  // every routine call receives the index arrays
  };
  const Case cases[] = {
      {"finite differences: the saved outputs",
       [](ProcCallModel& m) {
         auto& in = m.Variable("IN", 2.0);
         auto& out = m.Variable("OUT", 0.0);
         m.Call<KZProc_PCOPY1>(1, "Copy", 1, 0, 0, [&](KZProc_PCOPY1& c) {
           c.Argument(in);
           c.Argument(out);
         });
       },
       1, false},
      {"routine derivatives: the derivative array, the row and the column indices",
       [](ProcCallModel& m) {
         auto& base = m.Variable("X1", 2.0);
         auto& power = m.Variable("X2", 3.0);
         auto& floor = m.Variable("EPS", 1e-10);
         auto& out = m.Variable("OUT", 0.0);
         m.Call<KZProc_PPOW>(1, "Pow", 1, 0, 0, [&](KZProc_PPOW& c) {
           c.Argument(base);
           c.Argument(power);
           c.Argument(floor);
           c.Argument(out);
         });
       },
       3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto jacobian = [](ProcCallModel& m, std::vector<double>& rows) {
      int index = 0;
      return m.ProcedureCalls().Jacobian(rows.data(), index);
    };
    std::vector<double> expected;
    long allocations = 0;
    {
      ProcCallModel m;
      c.build(m);
      ASSERT_TRUE(m.SetUp());
      expected.assign(m.ProcedureCalls().JacobianCount(), -5.0);
      const long before = host_test::AllocationCalls();
      ASSERT_EQ(jacobian(m, expected), 0);
      allocations = host_test::AllocationCalls() - before;
    }
    int reported = 0;
    for (long k = 0; k < allocations; ++k) {
      tavrelo.Reset();
      ProcCallModel m;
      c.build(m);
      ASSERT_TRUE(m.SetUp());
      std::vector<double> rows(expected.size(), -5.0), again(expected.size(), -5.0);
      host_test::FailAllocationAfter(k);
      const int result = jacobian(m, rows);
      host_test::FailAllocationAfter(-1);
      if (result == 0) {
        EXPECT_EQ(rows, expected) << "allocation " << k;
      } else {
        EXPECT_EQ(result, KZ_ProcedureType::kOutOfMemory) << "allocation " << k;
        ++reported;
      }
      EXPECT_EQ(jacobian(m, again), 0) << "allocation " << k;
      EXPECT_EQ(again, expected) << "allocation " << k;
      for (int i = 0; i < tavrelo.Calls(); ++i)
        EXPECT_EQ(tavrelo.Call(i).indexGiven, c.indexArrays) << "allocation " << k << ", call " << i;
    }
    EXPECT_EQ(reported, c.reported);
  }
}

TEST_F(Jacobian, CallsWithoutSolverInputsHaveOneEntryPerRow) {
  ProcCallModel m;
  auto& in = m.RealParameter("IN", 1.0);
  auto& out = m.Variable("OUT", 0.0);
  m.Call<KZProc_PCOPY1>(1, "Copy", 1, 0, 0, [&](KZProc_PCOPY1& c) {
    c.Argument(in);
    c.Argument(out);
  });
  auto& mode = m.Variable("MODE", 0.0);
  m.Call<KZProc_PSOLMODE>(2, "Mode", 2, 0, 0, [&](KZProc_PSOLMODE& c) { c.Argument(mode); });
  ASSERT_TRUE(m.SetUp());
  EXPECT_EQ(m.ProcedureCalls().JacobianCount(), 2);
  std::vector<double> j(3, -5.0);
  int index = 0;
  ASSERT_EQ(m.ProcedureCalls().Jacobian(j.data(), index), 0);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(j, (std::vector<double>{1.0, 1.0, -5.0}));
  EXPECT_EQ(tavrelo.Calls(), 2) << "one call each to reach the point, none for differences";
}

// A variable whose solver status the test switches after registration.
class SwitchedVariable : public KZ_REALVARIABLE {
 public:
  SwitchedVariable() : KZ_REALVARIABLE(true) {}
  bool IsSolverVariable() const override { return solver; }
  bool solver = true;
};

// Rows keep the length that the pattern was given, whatever the variable
// answers later.
TEST_F(Jacobian, SolverStatusIsTheOneAtRegistration) {
  ProcCallModel m;
  SwitchedVariable x;
  x.SetCurrentValue(1.0);
  auto& y = m.Variable("Y", 0.0);
  m.Call<KZProc_PCOPY1>(1, "Copy", 1, 0, 0, [&](KZProc_PCOPY1& c) {
    c.Argument(x);
    c.Argument(y);
  });
  ASSERT_TRUE(m.SetUp());
  EXPECT_EQ(m.m_nonZeroCount, 2);
  x.solver = false;
  std::vector<double> j(3, -5.0);
  int index = 0;
  ASSERT_EQ(m.ProcedureCalls().Jacobian(j.data(), index), 0);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(j[0], 1.0);
  EXPECT_DOUBLE_EQ(j[1], -1.0);
  EXPECT_EQ(j[2], -5.0);
}

// The quotient the pass gives output k for moving the call's inputs from x
// to xp by the step h: 0 for a step of 0 at which nothing moved.
double Quotient(int k, const std::vector<double>& x, const std::vector<double>& xp, double h) {
  return h == 0.0 ? 0.0 : -(Generic(k, xp) - Generic(k, x)) / h;
}

// Every perturbed evaluation sees each input as its variable holds it, with
// the perturbed variable moved wherever it stands: what the routine left in
// its input words is packed over, an input given twice moves in both places,
// and an input pinned by its bounds is evaluated at the point itself.
TEST_F(Jacobian, EachPerturbedEvaluationSeesTheVariablesWithOneMoved) {
  struct Case {
    const char* what;
    bool writes;  // the routine writes into its inputs
    int twice;    // a real that is R0 again, or -1
    int pinned;   // a real whose bounds hold it at its value, or -1
  };
  const Case cases[] = {
      {"the routine leaves its inputs alone", false, -1, -1},
      {"the routine writes into its inputs", true, -1, -1},
      {"an input given twice", false, 4, -1},
      {"an input pinned after one that moved", false, -1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tavrelo.Reset();
    ProcCallModel m;
    std::vector<KZ_VarParam*> reals;
    for (int i = 0; i < 9; ++i) {
      std::string name = "R" + std::to_string(i);
      if (i == c.twice)
        reals.push_back(reals[0]);
      else if (i % 3 == 2)
        reals.push_back(&m.RealParameter(name.c_str(), 0.3 * i));
      else
        reals.push_back(&m.Variable(name.c_str(), 0.6 * i - 1.5));
    }
    if (c.pinned >= 0) {
      auto* pinned = static_cast<KZ_REALVARIABLE*>(reals[c.pinned]);
      pinned->LOWER().SetDefault(pinned->Value());
      pinned->UPPER().SetDefault(pinned->Value());
    }
    std::vector<KZ_REALVARIABLE*> out;
    for (const char* o : {"O1", "O2", "O3"}) out.push_back(&m.Variable(o, 1.0));
    m.Call<KZProc_PMANW>(1, "Manw", 9, 0, 0, [&](KZProc_PMANW& call) {
      call.Argument("a");
      call.Argument("b");
      for (auto* r : reals) call.Argument(*r);
      call.Argument("c");
      for (auto* o : out) call.Argument(*o);
    });
    ASSERT_TRUE(m.SetUp());
    const int solverInputs = m.Held<KZProc_PMANW>().m_solverInputCount;
    ASSERT_EQ(solverInputs, 6);
    std::vector<double> r(3), j(3 * (1 + solverInputs));
    int index = 0;
    ASSERT_EQ(m.ProcedureCalls().Residuals(r.data(), index), 0);
    tavrelo.WriteInputs(c.writes);
    index = 0;
    ASSERT_EQ(m.ProcedureCalls().Jacobian(j.data(), index), 0);

    std::vector<double> x = {0, 0};
    for (auto* v : reals) x.push_back(v->Real());
    x.push_back(0);
    int call = tavrelo.Calls() - solverInputs;
    int column = 0;
    for (int i = 0; i < 9; ++i) {
      if (i % 3 == 2) continue;
      std::vector<double> xp = x;
      const double point = i == c.pinned ? x[2 + i] : x[2 + i] + DifferenceStep(x[2 + i]);
      for (int k = 0; k < 9; ++k)
        if (reals[k] == reals[i]) xp[2 + k] = point;
      const StandInCall& seen = tavrelo.Call(call++);
      EXPECT_EQ(std::vector<double>(seen.inputs, seen.inputs + 12), xp) << "input R" << i;
      for (int k = 0; k < 3; ++k) {
        const double h = point - x[2 + i];
        const double tolerance =
            h == 0.0 ? 0.0 : 8 * std::numeric_limits<double>::epsilon() * std::max(1.0, std::fabs(Generic(k, x))) / h;
        EXPECT_NEAR(j[k * (1 + solverInputs) + 1 + column], Quotient(k, x, xp, h), tolerance)
            << "row " << k << ", input R" << i;
      }
      ++column;
    }
    for (int i = 0; i < 9; ++i) EXPECT_EQ(reals[i]->Real(), x[2 + i]) << "R" << i << " is back at the point";
  }
}

// With PostsetInputs each perturbed evaluation writes the marked inputs back
// as any other does; the pass restores only the perturbed one, so the next
// evaluation sees what was written.
TEST_F(Jacobian, WriteBackFollowsEveryPerturbedEvaluation) {
  ProcCallModel m;
  auto& a = m.Variable("A", 1.0);
  auto& b = m.Variable("B", 2.0);
  auto& d = m.Variable("D", 3.0);
  auto& out = m.Variable("OUT", 0.0);
  m.Call<KZProc_TSTPOSTSET>(1, "Postset", 1, 0, 0, [&](KZProc_TSTPOSTSET& call) {
    call.Argument(a);
    call.Argument(5);
    call.Argument("t");
    call.Argument();
    call.SetDimensionSize(1);
    call.Element(b);
    call.Argument(d);  // in a position not marked variable: never written back
    call.Argument(out);
  });
  ASSERT_TRUE(m.SetUp());
  tavrelo.WriteInputs(true);
  std::vector<double> r(1), j(4);
  int index = 0;
  ASSERT_EQ(m.ProcedureCalls().Residuals(r.data(), index), 0);
  index = 0;
  ASSERT_EQ(m.ProcedureCalls().Jacobian(j.data(), index), 0);

  // The residual request writes A = 2, B = 3 back; the Jacobian request finds
  // the constants and D overwritten and calls at (2, 3, 3), leaving the point
  // A = 3, B = 4, D = 3; each perturbed evaluation adds 1 to A and B again.
  const double pa = 3.0 + DifferenceStep(3.0), pb = 5.0 + DifferenceStep(5.0), pd = 3.0 + DifferenceStep(3.0);
  const std::vector<std::vector<double>> seen = {
      {1, 5, 0, 2, 3}, {2, 5, 0, 3, 3}, {pa, 5, 0, 4, 3}, {3, 5, 0, pb, 3}, {4, 5, 0, 5, pd}};
  ASSERT_EQ(tavrelo.Calls(), 5);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(std::vector<double>(tavrelo.Call(i).inputs, tavrelo.Call(i).inputs + 5), seen[i]) << "call " << i;
  EXPECT_EQ(a.Real(), 5.0);
  EXPECT_EQ(b.Real(), 6.0);
  EXPECT_EQ(d.Real(), 3.0);
  const double h[] = {pa - 3.0, pb - 5.0, pd - 3.0};
  for (int column = 0; column < 3; ++column) {
    const double tolerance = 8 * std::numeric_limits<double>::epsilon() * Generic(0, seen[1]) / h[column];
    EXPECT_NEAR(j[1 + column], Quotient(0, seen[1], seen[2 + column], h[column]), tolerance) << "column " << column;
  }
}

// PresetOutputs gives every perturbed evaluation the outputs' current
// values, not what the evaluation before it returned there.
TEST_F(Jacobian, EveryPerturbedEvaluationIsGivenTheOutputs) {
  ProcCallModel m;
  std::vector<KZ_REALVARIABLE*> inputs;
  for (int i = 0; i < 5; ++i) inputs.push_back(&m.Variable(("X" + std::to_string(i)).c_str(), 0.5 + i));
  auto& y = m.Variable("Y", 42.0);
  m.Call<KZProc_PPRBS>(1, "Prbs", 1, 0, 0, [&](KZProc_PPRBS& c) {
    c.Argument("signal");
    for (auto* x : inputs) c.Argument(*x);
    c.Argument(y);
  });
  ASSERT_TRUE(m.SetUp());
  std::vector<double> r(1), j(6);
  int index = 0;
  ASSERT_EQ(m.ProcedureCalls().Residuals(r.data(), index), 0);
  index = 0;
  ASSERT_EQ(m.ProcedureCalls().Jacobian(j.data(), index), 0);
  ASSERT_EQ(tavrelo.Calls(), 1 + 5);
  for (int i = 0; i < tavrelo.Calls(); ++i) EXPECT_EQ(tavrelo.Call(i).buffer[10], 42.0) << "call " << i;
}

}  // namespace
