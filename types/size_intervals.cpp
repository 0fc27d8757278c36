/*
 * Forms the switch-times-count product in 64 bits, so the range test sees no overflow.
 */
#include "types/size_intervals.h"

int SwitchedSizeIntervals(Assigner& a, KZ_INTEGERPARAMETER& on, KZ_INTEGERPARAMETER& count) {
  const long long intervals = static_cast<long long>(a.Val(on)) * a.Val(count);
  return intervals >= 0 && intervals <= kMaxSizeIntervals ? static_cast<int>(intervals) : 0;
}
