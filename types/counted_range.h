// Counts that a user gives and that size a range 1..n of index elements: the
// numbers of reactions, kinetic classes, subclasses, concentration types,
// adsorption terms, signals, inputs, points and sites. Every element of such
// a range becomes structures or array elements, so the count's row bounds it
// (types/member_list.h, checked values): a count of 0 gives the empty range,
// and one below 0 or above kMaxCountedElements is refused, but where the
// type defines a count's range as empty for any n below 1, where it is only
// noted.
#pragma once
#include "kz_set.h"
#include "types/assigner.h"
#include "types/member_list.h"

constexpr int kMaxCountedElements = 10000;

// The bounds of a number that picks one element of such a range (a
// configuration model, a class, a concentration type): 0 where none is
// picked yet, and no more than a range can hold.
inline constexpr Bounds kElementNumber{0, kMaxCountedElements};
// The bounds of a count of such a range, and of one whose range is empty
// below 1, as its type defines it.
inline constexpr Bounds kCount{0, kMaxCountedElements};
inline constexpr Bounds kCountEmptyBelowOne{0, kMaxCountedElements, true};

// The range 1..count, empty for a count below 1 or above the limit (which
// its row refuses before any statement reads it).
KZ_IntSetValue CountedRange(int count);

// A count of `what` (in the plural) that the component-list option `option`,
// named `setting`, gives, read as every value is read as a whole number
// (ValueToInteger: the number that leads its first element, 0 where none
// does), with a note where it reads as other than it shows or gives an empty
// range; above kMaxCountedElements, 0, the option refused as input.
int OptionCount(Assigner& a, const KZ_ComponentListOption& option, const char* setting, const char* what);
