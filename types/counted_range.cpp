#include "types/counted_range.h"

KZ_IntSetValue CountedRange(int count) { return KZ_IntSetValue(1, count <= kMaxCountedElements ? count : 0); }

int OptionCount(Assigner& a, long long count, const KZ_Containable& option, const char* setting, const char* what) {
  if (count < 0) {
    a.RefuseInput(option, "%s is %lld: a count cannot be negative; no %s are built", setting, count, what);
    return 0;
  }
  if (count > kMaxCountedElements) {
    a.RefuseInput(option, "%s is %lld, more than the %d %s that can be built; none are built", setting, count,
                  kMaxCountedElements, what);
    return 0;
  }
  return static_cast<int>(count);
}
