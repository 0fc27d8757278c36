// The options of a component list that the library's types read, each once
// (the host compares option names ignoring case). A name that a type
// composes from its input is written with the parts the input gives in angle
// brackets: <n> a number, any other a name (a substream's, a distribution's).
// A type names an option only through ListOption or ComposedOption, which
// refuse to compile a name this table lacks; the library exports the table
// for a host that checks the options it is given (host/include/option_names.h).
#pragma once
#include <array>
#include <cstddef>

#include "types/component_attributes.h"

inline constexpr const char* kComponentListOptions[] = {
    // the material stream's electrolytes
    "CHEMISTRY", "TRUE-COMP",
    // the polymer stream's selections; the property sub-models' and ports'
    // segments and the four-phase flash's polymer
    "POLYMER", "CATALYST", "SEGMENTS", "SITES", "POLY-ATT", "CATA-ATT",
    // the solid port: its substreams, the components that carry each
    // attribute or analysis, and a substream's size distribution
#define KZ_OPTION_NAME(M, NAME) #NAME,
    "SUBSTREAM-NAMES", KZ_COMPONENT_ATTRIBUTES(KZ_OPTION_NAME, ) "CACLASS0", KZ_ANALYSES(KZ_OPTION_NAME, )
    "<substream>_PSDNAME", "<PSD>_INTERVALS", "<PSD>_SIZEOFINTERVAL_<n>"};
#undef KZ_OPTION_NAME

namespace component_list_options_detail {
constexpr char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Whether `text` begins with `part`, case ignored; `end` where it ends in `text`.
constexpr bool Begins(const char* text, const char* part, const char*& end) {
  for (; *part; ++text, ++part)
    if (Upper(*text) != Upper(*part)) return false;
  end = text;
  return true;
}

// The text after a leading part in angle brackets, or null.
constexpr const char* AfterGiven(const char* pattern) {
  if (*pattern != '<') return nullptr;
  while (*pattern && *pattern != '>') ++pattern;
  return *pattern ? pattern + 1 : nullptr;
}

// Whether `pattern` is `name` as it stands, or, for a composed one
// (`composed`), a given part, then `name`, then nothing or a given part.
constexpr bool Names(const char* pattern, const char* name, bool composed) {
  const char* end = nullptr;
  if (!composed) return Begins(pattern, name, end) && !*end;
  const char* fixed = AfterGiven(pattern);
  return fixed && Begins(fixed, name, end) && (!*end || *end == '<');
}

consteval const char* Listed(const char* name, bool composed) {
  for (const char* pattern : kComponentListOptions)
    if (Names(pattern, name, composed)) return name;
  throw "kComponentListOptions lists no such option (types/component_list_options.h)";
}
}  // namespace component_list_options_detail

// The name of an option read as it stands ("SEGMENTS").
consteval const char* ListOption(const char* name) { return component_list_options_detail::Listed(name, false); }
// The part of a composed option's name that follows the part the input
// gives: "_INTERVALS" of "<PSD>_INTERVALS", "_SIZEOFINTERVAL_" of
// "<PSD>_SIZEOFINTERVAL_<n>".
consteval const char* ComposedOption(const char* part) { return component_list_options_detail::Listed(part, true); }

// The table as the library exports it, ended by a null.
inline constexpr auto kComponentListOptionsExported = [] {
  std::array<const char*, std::size(kComponentListOptions) + 1> names{};
  for (std::size_t i = 0; i < std::size(kComponentListOptions); ++i) names[i] = kComponentListOptions[i];
  return names;
}();
