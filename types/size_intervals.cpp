#include "types/size_intervals.h"

#include "frame/host_services.h"

int SizeIntervals(long long count, const char* portType, const char* setting) {
  if (count < 0) return 0;
  if (count > kMaxSizeIntervals) {
    TellHost(HostMessage::kNote, nullptr,
             "%s: %lld size intervals from %s are more than the %d that can be built; none are built", portType, count,
             setting, kMaxSizeIntervals);
    return 0;
  }
  return static_cast<int>(count);
}

int SwitchedSizeIntervals(long long on, long long count, const char* portType, const char* setting) {
  if (on < 0 || count < 0) {
    TellHost(HostMessage::kNote, nullptr, "%s: %s is %lld x %lld; a negative switch or count gives no size intervals",
             portType, setting, on, count);
    return 0;
  }
  return SizeIntervals(on * count, portType, setting);
}
