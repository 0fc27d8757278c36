// Interval counts of particle size distributions come from user input (a
// component-list option, or a switch times a flowsheet-wide count), and every
// interval becomes array elements. A count is therefore checked before a range
// is built over it: a negative count gives no intervals, and a count above
// kMaxSizeIntervals is refused with a message and gives none either.
#pragma once

constexpr int kMaxSizeIntervals = 10000;

// `count` when it lies in 0..kMaxSizeIntervals, otherwise 0; a count above the
// limit is reported, naming the port type and the setting it came from.
int SizeIntervals(long long count, const char* portType, const char* setting);

// The intervals of a substream's size distribution: its switch `on` times
// the flowsheet-wide interval count, formed without overflow and checked as
// above. A negative switch or count gives none, reported, also when both are
// negative.
int SwitchedSizeIntervals(long long on, long long count, const char* portType, const char* setting);
