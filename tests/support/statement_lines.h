// An instance's equations read by statement number: the written lines of a
// range of statements ("KZ_Eqn<N>", a call's equations "KZ_Eqn<N>[...]"
// with it) and the non-zeros the counting pass declared for each equation.
#pragma once
#include <string>
#include <vector>

#include "support/model_session.h"

// N of "KZ_Eqn<N>" or "KZ_Eqn<N>[...]"; 0 for a name of another form.
int StatementNumber(const std::string& equation);

// The written lines (FactorySession::Written) of statements first to last.
std::vector<std::string> WrittenStatements(const FactorySession& s, int first, int last);

// One equation of statements first to last with the non-zeros that the
// counting pass declared for it (none for a procedure equation).
struct CountedEquation {
  std::string name;
  std::vector<std::string> nonZeros;
};
std::vector<CountedEquation> CountedStatements(const FactorySession& s, int first, int last);

// The variables and parameters of a written line, in order: its tokens
// after ": " without operators, literals and CALL.
std::vector<std::string> LeavesOf(const std::string& line);

// Statements first to last were written as `expected`, and the counting
// pass declared for each plain equation exactly the leaves of its line.
void ExpectCountedAsWritten(const FactorySession& s, int first, int last, const std::vector<std::string>& expected);

// The numbers of the statements first to last that the instance states, in
// order, each once (the two branches of a run-time condition both count).
std::vector<int> StatementNumbers(const FactorySession& s, int first, int last);
