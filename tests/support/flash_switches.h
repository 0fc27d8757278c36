// The switch matrix of the two-phase flash sub-models, for tests that walk
// every combination: the property mode, polymer switch, efficiency type and
// damping switch under one flash basis, over lists of 0, 1 and 3 components,
// and the equation counts that the counting table gives per branch.
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "support/property_session.h"

struct FlashSwitches {
  const char* mode;
  const char* polymer;
  const char* efficiency;
  const char* damping;

  // The user's settings under `basis`, each switch's path after `prefix`
  // (the holder's member name and a dot) but the efficiency type's, which
  // `efficiencyPath` names.
  PropertySettings Under(const char* basis, const std::string& prefix = "",
                         const char* efficiencyPath = "EFFTYPE") const;
  std::string Describe(size_t components) const;
};

// `body(components, switches)` for every list and every combination.
template <class Body>
void ForEverySwitch(Body body) {
  for (const std::vector<std::string>& components :
       {std::vector<std::string>{}, std::vector<std::string>{"A"}, std::vector<std::string>{"A", "B", "C"}})
    for (const char* mode : {"Rigorous", "Local"})
      for (const char* polymer : {"No", "Yes"})
        for (const char* efficiency : {"Vaporization", "Murphree"})
          for (const char* damping : {"Off", "On"}) body(components, FlashSwitches{mode, polymer, efficiency, damping});
}

// An equation count c + k * n for n components.
struct Count {
  int c, k;
  int With(size_t n) const { return c + k * static_cast<int>(n); }
};

// The counts of one flash basis: rigorous without and with the polymer
// forms, and local.
struct BasisCounts {
  const char* basis;
  Count rigorous, rigorousPolymer, local;
  int Of(const FlashSwitches& s, size_t n) const;
};
void PrintTo(const BasisCounts& counts, std::ostream* out);
