// How many of each the library makes: the figures its tables are compiled
// against (library/reference_counts.h) and its tests count against. A type
// added to a table or taken from it changes its kind's figure here, and an
// array the type's row adds the figure of its shape.
#pragma once

namespace totals {

// The types the driver lists, by kind, and the port types.
inline constexpr int kModels = 55;
inline constexpr int kStreams = 4;
inline constexpr int kStructures = 15;
inline constexpr int kPorts = 15;
// The variable and parameter types of the catalogues.
inline constexpr int kVariableTypes = 188;
inline constexpr int kParameterTypes = 89;
// The set-indexed arrays by shape: over the variable, parameter, host and
// sibling classes (library/arrays.def) and over the library's own types (the
// ARRAYS column of their rows).
inline constexpr int kArraysI = 62;
inline constexpr int kArraysS = 61;
inline constexpr int kArraysII = 3;
inline constexpr int kArraysIS = 8;
inline constexpr int kArraysSI = 5;
inline constexpr int kArraysSS = 6;
inline constexpr int kArraysISS = 1;
inline constexpr int kArraysSIS = 1;
// The flowsheet-wide globals' types.
inline constexpr int kGlobals = 14;

// What follows from them: a port's three multiport companions (input, output,
// both), every array, the types listed, and the types the external and
// virtual-slot wrappers are built over.
inline constexpr int kCompanions = 3 * kPorts;
inline constexpr int kArrays = kArraysI + kArraysS + kArraysII + kArraysIS + kArraysSI + kArraysSS + kArraysISS + kArraysSIS;
inline constexpr int kListedTypes = kModels + kStreams + kStructures;
inline constexpr int kReferencedTypes =
    kListedTypes + kPorts + kCompanions + kVariableTypes + kParameterTypes + kArrays;

}  // namespace totals
