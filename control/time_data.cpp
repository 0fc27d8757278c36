#include "control/time_data.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "frame/host_services.h"
#include "types/data_access.h"
#include "types/skipped_data.h"

using expr::Abs, expr::Idx, expr::Sum, expr::Time, expr::Trunc;

namespace {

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

// The rows keep both within their bounds once the assignments have run; a
// union function called before them still builds no point time that
// overflows.
template <class Reader>
KZ_TIMEDATA::Grid KZ_TIMEDATA::PointGrid(Reader& r) {
  auto bounded = [](int value) { return std::clamp(value, kTimeDataBounds.lower, kTimeDataBounds.upper); };
  return {bounded(r.Val(NPTS)), bounded(r.Val(SAMPLE_TIME))};
}

KZ_SetValue& KZ_TIMEDATA::UnionFn82220264() {
  static KZ_SetValue times(YWValue::kSet);
  ReadsCurrent current;
  const Grid grid = PointGrid(current);
  return PointTimes(times, grid.points - 1, grid.sampleTime);
}

KZ_SetValue& KZ_TIMEDATA::UnionFn82220936() {
  static KZ_SetValue times(YWValue::kSet);
  ReadsCurrent current;
  const Grid grid = PointGrid(current);
  return PointTimes(times, grid.points - 2, grid.sampleTime);
}

void KZ_TIMEDATA::GlobalDefaults(Assigner& a) { a.Set(1, *GLOBALTIMESCALER, 3600.0); }

// The point sets are rebuilt on every run; X follows TIMESET at once.
void KZ_TIMEDATA::Statements(Assigner& a) {
  a.Set(2, SAMPLE_TIME, 36);
  a.SetOwn(3, SAMPLE_TIME.LOWER(), kTimeDataBounds.lower);
  a.SetOwn(4, SAMPLE_TIME.UPPER(), kTimeDataBounds.upper);
  a.Set(5, NPTS, 1);
  a.SetOwn(6, NPTS.LOWER(), kTimeDataBounds.lower);
  a.SetOwn(7, NPTS.UPPER(), kTimeDataBounds.upper);
  a.ValidList(8, MODE, KZ_StrSetValue("Ramp\"Step\""));
  a.Set(9, MODE, "Ramp");
  a.Derive(10, TIMESET, UnionFn82220264(), "NPTS and SAMPLE_TIME");
  a.Derive(11, TIMESET2, UnionFn82220936(), "NPTS and SAMPLE_TIME");
  a.Set(12, ACTIVE, "On");
  a.Set(13, CYCLE, "No");
  a.Set(14, TIMESCALER, a.Val(*GLOBALTIMESCALER));
  if (KZ_REALPARAMETER* first = Element(X, 0)) a.Set(15, OUTPUT_, a.Val(*first));
  if (!TextIs(a.Val(CYCLE), "No")) {
    const Grid grid = PointGrid(a);
    a.Set(16, ENDTIME, grid.points * grid.sampleTime);
  }
}

template <class Reader>
bool KZ_TIMEDATA::MissingPoint(Reader& r, const Grid& grid, bool active, bool step, long long& missing) {
  auto lacks = [&](long long time) {
    missing = time;
    return time > INT_MAX || !Element(X, static_cast<int>(time));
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
  const Grid grid = PointGrid(w);
  const bool active = TextIs(w.Val(ACTIVE), "On");
  const bool step = TextIs(w.Val(MODE), "Step");
  if (long long missing = 0; MissingPoint(w, grid, active, step, missing)) {
    char reason[96];
    std::snprintf(reason, sizeof reason, "X has no data point at %lld seconds, which the output reads", missing);
    return w.RefuseInput(X, reason);
  }

  auto seconds = Time() * TIMESCALER;
  if (TextIs(w.Val(CYCLE), "No")) {
    w.Eq(1, 1, TIMESEC, seconds);
  } else {
    auto cycles = seconds / ENDTIME;
    w.Eq(1, 2, FRACTIME + (Trunc(cycles) - cycles));
    w.Eq(1, 3, TIMESEC, FRACTIME * ENDTIME);
  }
  w.Eq(2, 4, TIME1, SAMPLE_TIME * Trunc(TIMESEC / SAMPLE_TIME));
  w.Eq(3, 5, TIME2 + (TIME1 - TIMESEC));

  if (!active) {
    w.Eq(4, 8, OUTPUT_, X(0));
    return;
  }
  // The sample whose time TIME1 is, and past the last point the last value.
  auto atTime1 = [&](KZ_IntegerSetIter& i) { return Abs(Idx(i) - TIME1) < 0.1_r * expr::Term(SAMPLE_TIME); };
  auto afterLast = (TIMESEC >= (-1_i + NPTS) * SAMPLE_TIME) * X((grid.points - 1) * grid.sampleTime);
  if (step) {
    w.Eq(4, 6, OUTPUT_,
         Sum(w.Val(TIMESET2), [&](KZ_IntegerSetIter& i) { return atTime1(i) * X(w.Val(i)); }) + afterLast);
  } else {
    auto fraction = TIME2 / SAMPLE_TIME;
    w.Eq(4, 7, OUTPUT_, Sum(w.Val(TIMESET2), [&](KZ_IntegerSetIter& i) {
                          const int time = w.Val(i);
                          return atTime1(i) * ((1_i - fraction) * X(time) + fraction * X(time + grid.sampleTime));
                        }) + afterLast);
  }
}

KZ_DEFINE_PROTOCOL(KZ_TIMEDATA, KZ_GENERICMODEL)
