// What a model library may tell its host of the component-list options its
// types read, beyond the platform's interface: a function exported with C
// linkage under kComponentListOptionsExport that returns the options' names,
// ended by a null. A part in angle brackets is one the input gives: at the
// start of a name, a name ("<PSD>_INTERVALS" is "PSD1_INTERVALS" for the
// distribution PSD1); <n> at its end, a whole number. A host may refuse an
// option that no type reads; a library that exports no such function leaves
// its options unchecked.
#pragma once

using ComponentListOptionsExport = const char* const*();
inline constexpr char kComponentListOptionsExport[] = "TavreloComponentListOptions";
