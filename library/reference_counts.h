// How many instances of each wrapper the library builds now, from the types
// entered in the tables, and how many once every type has entered.
#pragma once
#include <iterator>

#include "library/arrays_of_types.h"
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

// Now. External and virtual-slot wrappers are built over the same types.
inline constexpr int kReferencedTypes = static_cast<int>(std::size(kReferencedKinds));
inline constexpr int kArrays = Count(ReferencedKind::Array);
inline constexpr int kCompanions = Count(ReferencedKind::Companion);
inline constexpr int kGlobalStructureReferences = Count(ReferencedKind::Structure);
inline constexpr int kGlobals = 0
#define GLOBAL(NAME) +1
#include "library/global.def"
    ;

// Once every type has entered its table.
#define KZ_COUNT_ONE(...) +1
#define KZ_COUNT_ARRAYS(NAME) KZ_ARRAYS_OF_##NAME(KZ_COUNT_ONE)
inline constexpr int kPortTypeTarget = 0 KZ_EVERY_PORT_TYPE(KZ_COUNT_ONE);
inline constexpr int kModelTypeTarget = 0 KZ_EVERY_MODEL_TYPE(KZ_COUNT_ONE);
inline constexpr int kStreamTypeTarget = 0 KZ_EVERY_STREAM_TYPE(KZ_COUNT_ONE);
inline constexpr int kStructureTypeTarget = 0 KZ_EVERY_STRUCTURE_TYPE(KZ_COUNT_ONE);
inline constexpr int kArrayTarget = 0
#define ARRAY KZ_COUNT_ONE
#include "library/arrays.def"
    KZ_EVERY_PORT_TYPE(KZ_COUNT_ARRAYS) KZ_EVERY_MODEL_TYPE(KZ_COUNT_ARRAYS) KZ_EVERY_STREAM_TYPE(KZ_COUNT_ARRAYS)
        KZ_EVERY_STRUCTURE_TYPE(KZ_COUNT_ARRAYS);
#undef KZ_COUNT_ONE
#undef KZ_COUNT_ARRAYS
inline constexpr int kCompanionTarget = 3 * kPortTypeTarget;
inline constexpr int kGlobalStructureReferenceTarget = kStructureTypeTarget;
inline constexpr int kReferencedTypeTarget = Count(ReferencedKind::Variable) + Count(ReferencedKind::Parameter) +
                                             kArrayTarget + kPortTypeTarget + kCompanionTarget + kModelTypeTarget +
                                             kStreamTypeTarget + kStructureTypeTarget;

static_assert(Count(ReferencedKind::Variable) == 188);
static_assert(Count(ReferencedKind::Parameter) == 89);
static_assert(kPortTypeTarget == 15 && kModelTypeTarget == 55 && kStreamTypeTarget == 4 && kStructureTypeTarget == 15);
static_assert(kArrayTarget == 147);
static_assert(kCompanionTarget == 45);
static_assert(kReferencedTypeTarget == 558);
static_assert(kGlobals == 14);

}  // namespace reference_counts
