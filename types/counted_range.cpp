#include "types/counted_range.h"

#include "types/report.h"

KZ_IntSetValue CountedRange(int count) { return KZ_IntSetValue(1, count <= kMaxCountedElements ? count : 0); }

KZ_IntSetValue CountedRange(int count, const KZ_Type& owner, const KZ_Containable& member, bool report,
                            NegativeCount negative) {
  if (report && (count < 0 || count > kMaxCountedElements)) {
    const ShownText name = MemberPath(member);
    if (count > kMaxCountedElements)
      RefuseFormatted(owner, &member, "%s is %d, more than the %d elements that can be built; none are built",
                      name.text, count, kMaxCountedElements);
    else if (negative == NegativeCount::kEmpty)
      ReportFormatted(owner, &member, "%s is %d: the range 1 to %d is empty; none are built", name.text, count, count);
    else
      RefuseFormatted(owner, &member, "%s is %d: a count cannot be negative; none are built", name.text, count);
  }
  return CountedRange(count);
}
