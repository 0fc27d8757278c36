/*
 * Turns one switch combination into settings, a readable label and an expected equation count.
 */
#include "support/flash_switches.h"

// The prefix is not put before `efficiencyPath`, so a caller passes that path whole.
PropertySettings FlashSwitches::Under(const char* basis, const std::string& prefix, const char* efficiencyPath) const {
  return {{prefix + "FLASHBASIS", basis},
          {prefix + "PROPMODE", mode},
          {prefix + "POLYMERPROP", polymer},
          {efficiencyPath, efficiency},
          {prefix + "PROPDAMPING", damping}};
}

std::string FlashSwitches::Describe(size_t components) const {
  return std::to_string(components) + " components, " + mode + ", polymer " + polymer + ", " + efficiency +
         ", damping " + damping;
}

// The polymer switch matters only under "Rigorous". A count of {4, 2} gives 10 for three
// components.
int BasisCounts::Of(const FlashSwitches& s, size_t n) const {
  if (std::string(s.mode) != "Rigorous") return local.With(n);
  return (std::string(s.polymer) == "No" ? rigorous : rigorousPolymer).With(n);
}

void PrintTo(const BasisCounts& counts, std::ostream* out) { *out << counts.basis; }
