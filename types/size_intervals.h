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
// count came from.
int SizeIntervals(Assigner& a, long long count, const char* setting);

// The intervals of a substream's size distribution: its switch `on` times
// the flowsheet-wide interval count, formed without overflow and checked as
// above. A negative switch or count gives none, refused, also when both are
// negative.
int SwitchedSizeIntervals(Assigner& a, long long on, long long count, const char* setting);
