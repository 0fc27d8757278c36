#include "types/size_intervals.h"

int SizeIntervals(Assigner& a, long long count, const char* setting) {
  if (count < 0) {
    a.RefuseInput("%s is %lld: a count cannot be negative; no size intervals are built", setting, count);
    return 0;
  }
  if (count > kMaxSizeIntervals) {
    a.RefuseInput("%lld size intervals from %s are more than the %d that can be built; none are built", count, setting,
                  kMaxSizeIntervals);
    return 0;
  }
  return static_cast<int>(count);
}

int SwitchedSizeIntervals(Assigner& a, long long on, long long count, const char* setting) {
  if (on < 0 || count < 0) {
    a.RefuseInput("%s is %lld x %lld; a negative switch or count gives no size intervals", setting, on, count);
    return 0;
  }
  return SizeIntervals(a, on * count, setting);
}
