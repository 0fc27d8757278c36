#include "control/time_data.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "kz_diagnostic.h"
#include "types/data_access.h"
#include "types/skipped_data.h"

namespace {
constexpr int kLeastCount = 1, kMostCount = 32767;

// `times` made the set of k * sampleTime for k from 0 to `last` (none when
// `last` is below 0), one point after another.
KZ_SetValue& PointTimes(KZ_SetValue& times, int last, int sampleTime) {
  times.Clear(0);
  for (long long k = 0; k <= last; ++k) {
    const int time = static_cast<int>(k * sampleTime);
    times += KZ_IntSetValue(time, time);
  }
  return times;
}
}  // namespace

const char* KZ_TIMEDATA::KZ_ContainerId() { return "Model TIMEDATA\tV7.2"; }

template <class Reader>
KZ_TIMEDATA::Grid KZ_TIMEDATA::PointGrid(Reader& r, bool report) {
  auto bounded = [&](int value, const char* member) {
    const int within = std::clamp(value, kLeastCount, kMostCount);
    if (report && within != value)
      host::Diagnose("%s: %s is %d, outside %d..%d; %d is used", InstanceName(*this).text, member, value,
                     kLeastCount, kMostCount, within);
    return within;
  };
  return {bounded(r.Val(NPTS), "NPTS"), bounded(r.Val(SAMPLE_TIME), "SAMPLE_TIME")};
}

KZ_SetValue& KZ_TIMEDATA::UnionFn82220264() {
  static KZ_SetValue times(YWValue::kSet);
  ReadsCurrent current;
  const Grid grid = PointGrid(current, true);
  return PointTimes(times, grid.points - 1, grid.sampleTime);
}

KZ_SetValue& KZ_TIMEDATA::UnionFn82220936() {
  static KZ_SetValue times(YWValue::kSet);
  ReadsCurrent current;
  const Grid grid = PointGrid(current, false);
  return PointTimes(times, grid.points - 2, grid.sampleTime);
}

void KZ_TIMEDATA::SetDims() {
  X.SetDim(TIMESET);
  KZ_GENERICMODEL::SetDims();
}

void KZ_TIMEDATA::GlobalDefaults(Assigner& a) { a.Set(1, *GLOBALTIMESCALER, 3600.0); }

// The point sets are rebuilt on every run; X follows TIMESET at once.
void KZ_TIMEDATA::Statements(Assigner& a) {
  a.Set(2, SAMPLE_TIME, 36);
  a.Set(3, SAMPLE_TIME.LOWER(), kLeastCount);
  a.Set(4, SAMPLE_TIME.UPPER(), kMostCount);
  a.Set(5, NPTS, 1);
  a.Set(6, NPTS.LOWER(), kLeastCount);
  a.Set(7, NPTS.UPPER(), kMostCount);
  a.Set(8, MODE.VALID(), KZ_StrSetValue("Ramp\"Step\""));
  a.Set(9, MODE, "Ramp");
  a.Set(10, TIMESET, UnionFn82220264());
  a.Set(11, TIMESET2, UnionFn82220936());
  a.Set(12, ACTIVE, "On");
  a.Set(13, CYCLE, "No");
  a.Set(14, TIMESCALER, a.Val(*GLOBALTIMESCALER));
  if (KZ_REALPARAMETER* first = FindElement(X, 0)) a.Set(15, OUTPUT_, a.Val(*first));
  if (!TextIs(a.Val(CYCLE), "No")) {
    const Grid grid = PointGrid(a, false);
    a.Set(16, ENDTIME, grid.points * grid.sampleTime);
  }
}

template <class Reader>
bool KZ_TIMEDATA::MissingPoint(Reader& r, const Grid& grid, bool active, bool step, long long& missing) {
  auto lacks = [&](long long time) {
    missing = time;
    return time > INT_MAX || !FindElement(X, static_cast<int>(time));
  };
  if (!active) return lacks(0);
  if (lacks(static_cast<long long>(grid.points - 1) * grid.sampleTime)) return true;
  KZ_IntegerSetIter i(r.Val(TIMESET2));
  while (i.Next())
    if (lacks(r.Val(i)) || (!step && lacks(static_cast<long long>(r.Val(i)) + grid.sampleTime))) return true;
  return false;
}

// TIMESEC is the seconds into the table, TIME1 the time of the current
// point and TIME2 the seconds since. Only the point of TIMESET2 within
// 0.1 * SAMPLE_TIME of TIME1 counts in the sums; from the last point's time
// on none does and the last term alone gives the last point.
template <class Walk>
void KZ_TIMEDATA::EquationSection(Walk& w) {
  const Grid grid = PointGrid(w, false);
  const bool active = TextIs(w.Val(ACTIVE), "On");
  const bool step = TextIs(w.Val(MODE), "Step");
  if (long long missing = 0; MissingPoint(w, grid, active, step, missing)) {
    char reason[96];
    std::snprintf(reason, sizeof reason, "X has no data point at %lld seconds, which the output reads", missing);
    return w.Refuse(reason);
  }

  auto seconds = [&] { w.Op(opTimes); w.Op(opTime); w.Var(TIMESCALER); };
  if (TextIs(w.Val(CYCLE), "No")) {
    w.Eq(1, 1, [&] { w.Op(opMinus); w.Var(TIMESEC); seconds(); });
  } else {
    auto cycles = [&] { w.Op(opDivide); seconds(); w.Var(ENDTIME); };
    w.Eq(1, 2, [&] { w.Op(opPlus); w.Var(FRACTIME); w.Op(opMinus); w.Op(opTruncate); cycles(); cycles(); });
    w.Eq(1, 3, [&] { w.Op(opMinus); w.Var(TIMESEC); w.Op(opTimes); w.Var(FRACTIME); w.Var(ENDTIME); });
  }
  w.Eq(2, 4, [&] {
    w.Op(opMinus); w.Var(TIME1);
    w.Op(opTimes); w.Var(SAMPLE_TIME); w.Op(opTruncate); w.Op(opDivide); w.Var(TIMESEC); w.Var(SAMPLE_TIME);
  });
  w.Eq(3, 5, [&] { w.Op(opPlus); w.Var(TIME2); w.Op(opMinus); w.Var(TIME1); w.Var(TIMESEC); });

  if (!active) {
    w.Eq(4, 8, [&] { w.Op(opMinus); w.Var(OUTPUT_); w.Var(X(0)); });
    return;
  }
  auto fraction = [&] { w.Op(opDivide); w.Var(TIME2); w.Var(SAMPLE_TIME); };
  w.Eq(4, step ? 6 : 7, [&] {
    w.Op(opMinus); w.Var(OUTPUT_); w.Op(opPlus);
    w.AggI(opSigma, w.Val(TIMESET2), [&](KZ_IntegerSetIter& i) {
      const int time = w.Val(i);
      w.Op(opTimes);
      w.Op(opLess); w.Op(opAbs); w.Op(opMinus); w.Idx(i); w.Var(TIME1); w.Op(opTimes); w.Real(0.1); w.Var(SAMPLE_TIME);
      if (step) {
        w.Var(X(time));
        return;
      }
      w.Op(opPlus);
      w.Op(opTimes); w.Op(opMinus); w.Int(1); fraction(); w.Var(X(time));
      w.Op(opTimes); fraction(); w.Var(X(time + grid.sampleTime));
    });
    w.Op(opTimes);
    w.Op(opGreaterEqual); w.Var(TIMESEC); w.Op(opTimes); w.Op(opPlus); w.Int(-1); w.Var(NPTS); w.Var(SAMPLE_TIME);
    w.Var(X((grid.points - 1) * grid.sampleTime));
  });
}

KZ_DEFINE_PROTOCOL(KZ_TIMEDATA, KZ_GENERICMODEL)
