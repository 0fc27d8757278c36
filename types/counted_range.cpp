#include "types/counted_range.h"

#include "types/report.h"

KZ_IntSetValue CountedRange(int count, const KZ_Type& owner, const char* member, bool report,
                            NegativeCount negative) {
  if (count < 0 && report && negative == NegativeCount::kEmpty)
    ReportFormatted(owner, "%s is %d: the range 1 to %d is empty; none are built", member, count, count);
  else if (count < 0 && report)
    RefuseFormatted(owner, "%s is %d: a count cannot be negative; none are built", member, count);
  if (count <= kMaxCountedElements) return KZ_IntSetValue(1, count);
  if (report)
    RefuseFormatted(owner, "%s is %d, more than the %d elements that can be built; none are built", member, count,
                    kMaxCountedElements);
  return KZ_IntSetValue(1, 0);
}
