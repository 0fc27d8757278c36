// The attribute families of solid substreams, written once for the ports that
// carry them. A family macro applies X(M, NAME) to each member of the family,
// in member order, handing M through.
#pragma once

// The component attributes, each with the elements kAttributeElements.
#define KZ_COMPONENT_ATTRIBUTES(X, M) \
  X(M, CAUSR1)                        \
  X(M, CAUSR2)                        \
  X(M, CAUSR3)                        \
  X(M, CAUSR4)                        \
  X(M, CAUSR5)                        \
  X(M, CAUSRA)                        \
  X(M, CAUSRB)                        \
  X(M, CAUSRC)                        \
  X(M, CAUSRD)                        \
  X(M, CAUSRE)

// The analyses, each with the fixed items analysis_items::NAME.
#define KZ_ANALYSES(X, M) \
  X(M, PROXANAL)          \
  X(M, ULTANAL)           \
  X(M, SULFANAL)          \
  X(M, GENANAL)

inline constexpr const char* kAttributeElements =
    "ELEM1\"ELEM10\"ELEM2\"ELEM3\"ELEM4\"ELEM5\"ELEM6\"ELEM7\"ELEM8\"ELEM9\"";

namespace analysis_items {
inline constexpr const char* PROXANAL = "ASH\"FC\"MOISTURE\"VM\"";
inline constexpr const char* ULTANAL = "ASH\"CARBON\"CHLORINE\"HYDROGEN\"NITROGEN\"OXYGEN\"SULFUR\"";
inline constexpr const char* SULFANAL = "ORGANIC\"PYRITIC\"SULFATE\"";
inline constexpr const char* GENANAL =
    "ELEM1\"ELEM10\"ELEM11\"ELEM12\"ELEM13\"ELEM14\"ELEM15\"ELEM16\"ELEM17\"ELEM18\"ELEM19\"ELEM2\""
    "ELEM20\"ELEM3\"ELEM4\"ELEM5\"ELEM6\"ELEM7\"ELEM8\"ELEM9\"";
}  // namespace analysis_items
