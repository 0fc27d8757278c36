// Assignments written as lines "ordinal target kind value", as the flash
// sessions give them and as the driver's Assignments section gives them once
// its columns are joined by single blanks.
#pragma once
#include <string>
#include <vector>

#include "kz_flowsheet.h"

struct Assigned {
  int ordinal;
  std::string target, kind, value;
};

// Expects the lines to be the expected ones in order; reals compare as
// numbers, everything else as text.
void ExpectAssignments(const std::vector<std::string>& actual, const std::vector<Assigned>& expected);

// The lines whose ordinal lies in [first, last], in order.
std::vector<std::string> Ordinals(const std::vector<std::string>& lines, int first, int last);

// The driver's lines ("  1  T.LOWER  real  -214") as "1 T.LOWER real -214";
// the value keeps its own blanks (an overruled one ends "  (overruled)").
std::vector<std::string> AssignmentLines(const std::vector<std::string>& section);

// The same lines for an instance set up in-process by `sheet`: the statements
// of the set-up's last round that the instance made itself (level 0, its own
// context), to its members and to the flowsheet's globals, as the driver
// writes them (texts quoted, index sets and overruled values marked).
std::vector<std::string> OwnAssignmentLines(const Flowsheet& sheet, const KZ_ModelType* instance);
