// Interval counts of particle size distributions come from user input (a
// component-list option, or a switch times a flowsheet-wide count), and every
// interval becomes array elements. A count is therefore checked before a range
// is built over it: a negative count, and a count above kMaxSizeIntervals,
// are refused as input and give no intervals.
#pragma once
#include "types/assigner.h"
#include "types/member_list.h"

constexpr int kMaxSizeIntervals = 10000;

// The bounds of an interval count, and of a substream's switch that has its
// size distribution (1) or not (0).
inline constexpr Bounds kIntervalCount{0, kMaxSizeIntervals};
inline constexpr Bounds kDistributionSwitch{0, 1};

// `count` when it lies in 0..kMaxSizeIntervals, otherwise 0, refused as
// input, naming the instance the assignments run for and the setting the
// count came from, `subject` (its member or option) by its name `setting`.
int SizeIntervals(Assigner& a, long long count, const KZ_Containable& subject, const char* setting);

// The intervals of a substream's size distribution: its switch `on` times
// the flowsheet-wide interval count, formed without overflow and checked as
// above. A negative switch or count gives none, refused, also when both are
// negative; the message is about the switch, where it is negative, and
// otherwise the count.
int SwitchedSizeIntervals(Assigner& a, KZ_INTEGERPARAMETER& on, KZ_INTEGERPARAMETER& count, const char* setting);
