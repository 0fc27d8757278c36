// Interval counts of particle size distributions come from user input (a
// component-list option, a count of a port's own, or a switch times a
// flowsheet-wide count), and every interval becomes array elements. The
// members' rows bound them (kIntervalCount, kDistributionSwitch); a count an
// option gives is read where it is read (OptionCount), and a solid port's,
// whose range it defines as empty below 1, is noted there.
#pragma once
#include "types/assigner.h"
#include "types/counted_range.h"

constexpr int kMaxSizeIntervals = kMaxCountedElements;

// The bounds of an interval count, and of a substream's switch that has its
// size distribution (1) or not (0).
inline constexpr Bounds kIntervalCount{0, kMaxSizeIntervals};
inline constexpr Bounds kDistributionSwitch{0, 1};

// The intervals of a substream's size distribution: its switch `on` times
// the flowsheet-wide interval count. Their rows keep both within their
// bounds; read before the rows of the port they belong to have checked them,
// a product outside 0..kMaxSizeIntervals gives none.
int SwitchedSizeIntervals(Assigner& a, KZ_INTEGERPARAMETER& on, KZ_INTEGERPARAMETER& count);
