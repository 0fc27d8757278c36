// How many instances of each wrapper the library builds, counted from the
// rows of its tables and compared, while the library compiles, with the
// totals it is built to (library/totals.h).
#pragma once
#include <iterator>
#include <string_view>

#include "library/arrays_of_types.h"
#include "library/referenced_kinds.h"
#include "library/totals.h"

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

// The arrays of one shape ("IS" for KZ_ARRAY_IS): over the catalogue, host
// and sibling classes, and those the type tables' array columns name.
constexpr int ArraysOfShape(std::string_view shape) {
  int count = 0;
#define ARRAY(SHAPE, ELEMENT) count += shape == #SHAPE;
#include "library/arrays.def"
#define KZ_COUNT_SHAPE(NAME, SHAPE) count += shape == #SHAPE;
#define LIBRARY_TYPE(NAME, KIND, SHAPES) KZ_EACH_ARRAY(KZ_COUNT_SHAPE, NAME, SHAPES)
#include "library/library_types.def"
#define PORT_TYPE(NAME, SHAPES) KZ_EACH_ARRAY(KZ_COUNT_SHAPE, NAME, SHAPES)
#include "library/port_types.def"
#undef KZ_COUNT_SHAPE
  return count;
}

// External and virtual-slot wrappers are built over the same types.
inline constexpr int kReferencedTypes = static_cast<int>(std::size(kReferencedKinds));
inline constexpr int kGlobals = 0
#define GLOBAL(NAME) +1
#include "library/global.def"
    ;

static_assert(Count(ReferencedKind::Model) == totals::kModels);
static_assert(Count(ReferencedKind::Stream) == totals::kStreams);
static_assert(Count(ReferencedKind::Structure) == totals::kStructures);
static_assert(Count(ReferencedKind::Port) == totals::kPorts);
static_assert(Count(ReferencedKind::Companion) == totals::kCompanions);
static_assert(Count(ReferencedKind::Variable) == totals::kVariableTypes);
static_assert(Count(ReferencedKind::Parameter) == totals::kParameterTypes);
static_assert(ArraysOfShape("I") == totals::kArraysI && ArraysOfShape("S") == totals::kArraysS &&
              ArraysOfShape("II") == totals::kArraysII && ArraysOfShape("IS") == totals::kArraysIS &&
              ArraysOfShape("SI") == totals::kArraysSI && ArraysOfShape("SS") == totals::kArraysSS &&
              ArraysOfShape("ISS") == totals::kArraysISS && ArraysOfShape("SIS") == totals::kArraysSIS);
static_assert(Count(ReferencedKind::Array) == totals::kArrays);
static_assert(kReferencedTypes == totals::kReferencedTypes);
static_assert(kGlobals == totals::kGlobals);

}  // namespace reference_counts
