#include "types/size_intervals.h"

int SizeIntervals(Assigner& a, long long count, const KZ_Containable& subject, const char* setting) {
  if (count < 0) {
    a.RefuseInput(subject, "%s is %lld: a count cannot be negative; no size intervals are built", setting, count);
    return 0;
  }
  if (count > kMaxSizeIntervals) {
    a.RefuseInput(subject, "%lld size intervals from %s are more than the %d that can be built; none are built", count,
                  setting, kMaxSizeIntervals);
    return 0;
  }
  return static_cast<int>(count);
}

int SwitchedSizeIntervals(Assigner& a, KZ_INTEGERPARAMETER& on, KZ_INTEGERPARAMETER& count, const char* setting) {
  const long long switched = a.Val(on), intervals = a.Val(count);
  if (switched < 0 || intervals < 0) {
    a.RefuseInput(switched < 0 ? on : count, "%s is %lld x %lld; a negative switch or count gives no size intervals",
                  setting, switched, intervals);
    return 0;
  }
  return SizeIntervals(a, switched * intervals, count, setting);
}
