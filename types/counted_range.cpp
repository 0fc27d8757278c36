#include "types/counted_range.h"

#include "frame/host_services.h"
#include "types/data_access.h"

KZ_IntSetValue CountedRange(int count, const KZ_Type& owner, const char* member, bool report) {
  if (count <= kMaxCountedElements) return KZ_IntSetValue(1, count);
  if (report)
    TellHost(HostMessage::kNote, &owner, "%s is %d, more than the %d elements that can be built; none are built",
             member, count, kMaxCountedElements);
  return KZ_IntSetValue(1, 0);
}
