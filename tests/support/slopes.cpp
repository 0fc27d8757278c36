/*
 * Checks an equation numerically: its terms are matched with the listed ones, set to the point,
 * and moved one at a time to take forward differences of the residual.
 */
#include "support/slopes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "kz_evaluator.h"

void ExpectSlopes(KZ_ModelType& model, const std::string& equation, const std::vector<TermAt>& point, double d) {
  SCOPED_TRACE(equation);
  const RecordedEquation* found = nullptr;
  for (const RecordedEquation& e : model.Equations())
    if (e.name == equation) {
      found = &e;
      break;
    }
  ASSERT_NE(found, nullptr) << "no equation of that name";

  // Keyed by path, so a term that occurs several times in the equation is listed once.
  std::map<std::string, KZ_VarParam*> terms;
  for (const ExprToken& token : found->tokens)
    if (token.kind == ExprToken::kTerm && token.term) terms[token.term->PathFrom(&model)] = token.term;
  std::string listed, held;
  for (const TermAt& t : point) listed += t.path + " ";
  for (const auto& [path, term] : terms) held += path + " ";
  ASSERT_EQ(terms.size(), point.size()) << "listed: " << listed << "; the equation's: " << held;

  std::map<KZ_VarParam*, double> saved;
  for (const TermAt& t : point) {
    auto at = terms.find(t.path);
    ASSERT_NE(at, terms.end()) << t.path << " is no term of the equation's: " << held;
    saved[at->second] = at->second->Real();
    at->second->SetReal(t.value);
  }
  const host::Evaluator evaluator;
  const host::EvalResult base = evaluator.Residual(*found);
  ASSERT_TRUE(base.Ok()) << base.error;
  // The largest product of slope and value estimates the rounding error: a derivative of -1 at 300
  // gives scale 300 and a tolerance of 3e-10.
  double scale = 0.0;
  for (const TermAt& t : point) scale = std::max(scale, std::abs(t.derivative * t.value));
  EXPECT_NEAR(base.value, 0.0, 1e-12 * std::max(scale, 1.0)) << "the point is not consistent";

  for (const TermAt& t : point) {
    KZ_VarParam* term = terms[t.path];
    // The step grows with the value so that rounding does not swallow it: with d = 1e-7, a value
    // of 300 moves by 3e-5 and 0.5 by 1e-7.
    const double h = d * std::max(1.0, std::abs(t.value));
    term->SetReal(t.value + h);
    const host::EvalResult moved = evaluator.Residual(*found);
    // Put back at once, so that only one term is ever off the point.
    term->SetReal(t.value);
    ASSERT_TRUE(moved.Ok()) << moved.error;
    const double slope = (moved.value - base.value) / h;
    EXPECT_NEAR(slope, t.derivative, 1e-5 * std::abs(t.derivative) + 1e-12 * std::max(scale, 1.0) / h)
        << "the residual's derivative in " << t.path;
  }
  for (const auto& [term, value] : saved) term->SetReal(value);
}
