/*
 * Selects a model's equations by statement number and checks that the counting pass saw the terms
 * of the written form. WrittenStatements and CountedStatements filter the same equation list by
 * the same range, so their results line up by index, which ExpectCountedAsWritten relies on.
 */
#include "support/statement_lines.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "support/journal_views.h"

int StatementNumber(const std::string& equation) {
  const std::string prefix = "KZ_Eqn";
  // "KZ_Eqn12" gives 12; a name without the prefix, or without digits after it, gives 0 and falls
  // outside a range that starts at 1.
  if (equation.compare(0, prefix.size(), prefix) != 0) return 0;
  return std::atoi(equation.c_str() + prefix.size());
}

std::vector<std::string> WrittenStatements(const FactorySession& s, int first, int last) {
  const std::vector<std::string> written = s.Written();
  std::vector<std::string> lines;
  for (size_t e = 0; e < written.size(); ++e) {
    const int n = StatementNumber(s.model->Equations()[e].name);
    if (n >= first && n <= last) lines.push_back(written[e]);
  }
  return lines;
}

// The counting pass opens one entry per plain equation and one per call,
// whose equations follow one another with the call's token.
std::vector<CountedEquation> CountedStatements(const FactorySession& s, int first, int last) {
  const auto counted = CountedNonZeros(s.model);
  std::vector<CountedEquation> equations;
  size_t entry = 0;
  const KZ_ProcedureType* call = nullptr;
  for (const RecordedEquation& e : s.model->Equations()) {
    const bool procedure = !e.tokens.empty() && e.tokens[0].kind == ExprToken::kProc;
    const bool sameCall = procedure && e.tokens[0].procedure == call;
    call = procedure ? e.tokens[0].procedure : nullptr;
    // Advances before the range test, since skipped equations hold entries too. A plain equation,
    // two of one call and another plain one give 1, 2, 2, 3.
    if (!sameCall) ++entry;
    const int n = StatementNumber(e.name);
    if (n < first || n > last) continue;
    CountedEquation c{e.name, {}};
    // The index is entry - 1, as entry has already advanced. A call's equations keep an empty
    // list.
    if (!procedure && entry - 1 < counted.size()) c.nonZeros = counted[entry - 1];
    equations.push_back(c);
  }
  return equations;
}

std::vector<std::string> LeavesOf(const std::string& line) {
  std::vector<std::string> leaves;
  std::istringstream tokens(line.substr(line.find(": ") + 2));
  std::string token;
  while (tokens >> token) {
    // Numbers are told by their characters alone, so -1.5e-3 is dropped as a literal.
    const bool literal = token.find_first_not_of("-0123456789.e") == std::string::npos;
    if (token.compare(0, 2, "op") != 0 && token != "CALL" && !literal) leaves.push_back(token);
  }
  return leaves;
}

void ExpectCountedAsWritten(const FactorySession& s, int first, int last, const std::vector<std::string>& expected) {
  EXPECT_EQ(WrittenStatements(s, first, last), expected);
  const std::vector<CountedEquation> counted = CountedStatements(s, first, last);
  // Fatal, because the loop indexes both lists by one count.
  ASSERT_EQ(counted.size(), expected.size());
  for (size_t e = 0; e < counted.size(); ++e) EXPECT_EQ(counted[e].nonZeros, LeavesOf(expected[e])) << expected[e];
}

std::vector<int> StatementNumbers(const FactorySession& s, int first, int last) {
  std::vector<int> numbers;
  for (const std::string& name : s.Statements()) {
    const int k = StatementNumber(name);
    // Only neighbouring repeats collapse: 5, 5, 6, 5 gives 5, 6, 5, so a statement out of order
    // stays visible.
    if (k >= first && k <= last && (numbers.empty() || numbers.back() != k)) numbers.push_back(k);
  }
  return numbers;
}
