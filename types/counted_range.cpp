#include "types/counted_range.h"

#include "kz_diagnostic.h"
#include "types/data_access.h"

KZ_IntSetValue CountedRange(int count, const KZ_Type& owner, const char* member, bool report) {
  if (count <= kMaxCountedElements) return KZ_IntSetValue(1, count);
  if (report)
    host::Diagnose("%s: %s is %d, more than the %d elements that can be built; none are built",
                   InstanceName(owner).text, member, count, kMaxCountedElements);
  return KZ_IntSetValue(1, 0);
}
