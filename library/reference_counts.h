// How many instances of each wrapper the library builds, counted from the
// rows of its tables.
#pragma once
#include <iterator>

#include "library/referenced_kinds.h"

namespace reference_counts {

inline constexpr ReferencedKind kReferencedKinds[] = {
#define REFERENCED_TYPE(KIND, ...) ReferencedKind::KIND,
#include "library/referenced_types.def"
};

constexpr int Count(ReferencedKind kind) {
  int count = 0;
  for (ReferencedKind k : kReferencedKinds) count += k == kind;
  return count;
}

// External and virtual-slot wrappers are built over the same types.
inline constexpr int kReferencedTypes = static_cast<int>(std::size(kReferencedKinds));
inline constexpr int kGlobals = 0
#define GLOBAL(NAME) +1
#include "library/global.def"
    ;

static_assert(Count(ReferencedKind::Variable) == 188);
static_assert(Count(ReferencedKind::Parameter) == 89);
static_assert(Count(ReferencedKind::Port) == 15 && Count(ReferencedKind::Model) == 55 &&
              Count(ReferencedKind::Stream) == 4 && Count(ReferencedKind::Structure) == 15);
static_assert(Count(ReferencedKind::Array) == 147);
static_assert(Count(ReferencedKind::Companion) == 45);
static_assert(kReferencedTypes == 558);
static_assert(kGlobals == 14);

}  // namespace reference_counts
