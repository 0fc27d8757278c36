// The time-data table: NPTS data points X, one every SAMPLE_TIME seconds
// from time zero, turned into an output signal over simulation time, stepped
// or ramped between points, held at the last point or cycled for ever.
#pragma once
#include "frame/arrays.h"
#include "frame/global.h"
#include "pellicon.h"
#include "types/parameter_types.h"
#include "types/protocol.h"
#include "types/variable_types.h"

// NPTS and SAMPLE_TIME lie within 1..32767, so that the point at 0 exists
// and no point time overflows; the statements give them these bounds.
inline constexpr Bounds kTimeDataBounds{1, 32767};

#define KZ_TIMEDATA_MEMBERS(M)                                                                     \
  M(GLOBALTIMESCALER, KZ_Global<KZ_TIMESCALERPARAMETER>, "Seconds per model time unit")            \
  M(SAMPLE_TIME, KZ_INTEGERPARAMETER, "Seconds between data points", kTimeDataBounds, OwnBounds()) \
  M(NPTS, KZ_INTEGERPARAMETER, "Number of data points", kTimeDataBounds, OwnBounds())              \
  M(MODE, KZ_COMPONENTS, "Step or ramp between points")                                            \
  M(TIMESET, KZ_INTEGERSET, kDerived)                                                              \
  M(TIMESET2, KZ_INTEGERSET, kDerived)                                                             \
  M(ACTIVE, KZ_ONOFF, "Output active")                                                             \
  M(CYCLE, KZ_YESNO, "Cycle over data")                                                            \
  M(TIMESCALER, KZ_TIMESCALERPARAMETER)                                                            \
  M(X, KZ_ARRAY_I<KZ_REALPARAMETER>, "Data point", KZ_DIM(TIMESET))                                \
  M(OUTPUT_, KZ_REALVARIABLE, "Output signal")                                                     \
  M(TIMESEC, KZ_TIMESEC)                                                                           \
  M(ENDTIME, KZ_REALPARAMETER)                                                                     \
  M(FRACTIME, KZ_FRACTION)                                                                         \
  M(TIME1, KZ_TIMESEC)                                                                             \
  M(TIME2, KZ_TIMESEC)

class TAVRELO_API KZ_TIMEDATA : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_TIMEDATA, KZ_GENERICMODEL)
  void GlobalDefaults(Assigner& a);
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);

  // The times in seconds of all points (…264) and of all but the last
  // (…936): k * SAMPLE_TIME from k = 0. Each keeps its result in one set
  // value for the life of the library, which the next call overwrites.
  KZ_SetValue& UnionFn82220264();
  KZ_SetValue& UnionFn82220936();

 private:
  struct Grid {
    int points, sampleTime;
  };
  template <class Reader>
  Grid PointGrid(Reader& r);
  // Whether the rows name a point that X lacks (a time set the user gave may
  // leave one out, or hold a negative time), and the time of the first.
  template <class Reader>
  bool MissingPoint(Reader& r, const Grid& grid, bool active, bool step, long long& missing);
};
