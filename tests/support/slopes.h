// The meaning of an equation, not only its tokens: at a consistent point the
// residual vanishes, and moving one term by d moves the residual by the
// equation's derivative in that term times d. A formula written with a wrong
// sign, a swapped pair of operands or a lost factor passes a test of a zero
// residual whenever both sides vanish, but not this one.
#pragma once
#include <string>
#include <vector>

#include "kz_model.h"

// One term of an equation at the point: its path from the model, as the
// written form names it ("PVSF", "$PVSF", "INPUT_(1)"), its value, and the
// derivative of the residual in it.
struct TermAt {
  std::string path;
  double value;
  double derivative;
};

// Gives the terms of the model's first equation named `equation` their
// values, then expects the residual to vanish and to move by derivative * h
// as each term moves by h = d * max(1, |value|): within a relative 1e-5 of
// the derivative, widened by what rounding the residual's terms may cost.
// Every term of the equation must be listed; a term listed that the
// equation lacks fails too. The terms get their values back after.
void ExpectSlopes(KZ_ModelType& model, const std::string& equation, const std::vector<TermAt>& point, double d = 1e-7);
