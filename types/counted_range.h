// Counts that a user gives and that size a range 1..n of index elements: the
// numbers of reactions, kinetic classes, subclasses, concentration types and
// adsorption terms. Every element of such a range becomes structures or array
// elements, so the count is checked before the range is built: a count of 0
// gives the empty range; a negative count, and one above
// kMaxCountedElements, are refused as input and give the empty range too,
// but where the type defines a negative count's range as empty.
#pragma once
#include <climits>

#include "kz_set.h"
#include "types/member_list.h"

constexpr int kMaxCountedElements = 10000;

// The bounds of a number that picks one element of such a range (a
// configuration model, a class, a concentration type): 0 where none is
// picked yet, and no more than a range can hold.
inline constexpr Bounds kElementNumber{0, kMaxCountedElements};
// The bounds of a count of such a range: none below 0, and none above what
// can be built; for a count whose type says what one below 0 is (an empty
// range, the nearer of bounds of its own), only the upper one.
inline constexpr Bounds kCount{0, kMaxCountedElements};
inline constexpr Bounds kBuildableCount{INT_MIN, kMaxCountedElements};

// What a negative count means: input refused, or, for a count whose range
// the type defines as empty for any n below 1, that empty range, noted.
enum class NegativeCount { kRefused, kEmpty };

// The range 1..count, empty for a count below 1 or above the limit.
KZ_IntSetValue CountedRange(int count);
// The same for the count of `owner`'s member `member` (the object a bound
// member is linked to). A negative count, or one above the limit, is
// refused, naming the instance and the member, when `report` holds (a
// negative count is only noted where `negative` says it is empty): a type
// reports each count once per run, where it reads it first.
KZ_IntSetValue CountedRange(int count, const KZ_Type& owner, const KZ_Containable& member, bool report,
                            NegativeCount negative = NegativeCount::kRefused);
