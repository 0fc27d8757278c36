// The host's evaluator: expression trees over recorded token streams, their
// values at the terms' current values, and the written form of a stream.
//
// Trees follow the operator arities of EOp; an aggregate (opSigma, opProduct,
// opSetMax, opSetMin) takes operands up to its opEnd. A stream is well formed
// when it parses into exactly one tree with no token left over. A procedure
// equation is its procedure token followed by its non-zero terms only.
//
// Evaluation, where the operator table leaves the choice to the host:
//  - opUnary17 is a step: 1 when its operand is above 0.5, else 0, so a
//    latch's held state maps to a 0/1 signal.
//  - opDelay keeps no history: it yields its first operand undelayed.
//  - opTime is the evaluator's simulation time (SetTime; 0 until set).
//  - Empty aggregates: opSigma 0, opProduct 1, opSetMax and opSetMin 0.
//  - Relational and logical operators give 1 or 0; a number is true unless 0.
//  - Texts (text literals, text parameters, loop indices over names) are only
//    compared, by opEqual and opNotEqual, ignoring case; any other use of a
//    text, or a text compared with a number, is an evaluation error.
//  - Arithmetic is plain IEEE double: division by zero or the logarithm of 0
//    gives an infinity or NaN, not an error.
//  - A procedure equation's residual comes from the procedure hook; without
//    one it is an evaluation error.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "vlnexp_api.h"

#include "kz_model.h"
#include "kz_tokens.h"

namespace host {

struct VLNEXP_API ExprNode {
  ExprToken token;
  std::vector<ExprNode> operands;
};

// The tree of one token stream, or why the stream is not well formed.
class VLNEXP_API Expression {
 public:
  explicit Expression(const std::vector<ExprToken>& tokens);
  explicit Expression(const RecordedTokens& tokens);
  bool WellFormed() const { return error_.empty(); }
  const std::string& Error() const { return error_; }
  // Meaningful only when well formed.
  const ExprNode& Root() const { return root_; }

 private:
  ExprNode root_;
  std::string error_;
};

struct VLNEXP_API EvalResult {
  double value = 0.0;
  std::string error;  // why there is no value; empty when there is one
  bool Ok() const { return error.empty(); }
};

class VLNEXP_API Evaluator {
 public:
  // The residual of a procedure equation: the procedure and the position its
  // token carries; nullopt when it cannot be had.
  using ProcedureResidual = std::function<std::optional<double>(KZ_ProcedureType*, int position)>;

  void SetTime(double time) { time_ = time; }
  double Time() const { return time_; }
  void SetProcedureResidual(ProcedureResidual hook) { procedureResidual_ = std::move(hook); }

  EvalResult Evaluate(const Expression& expression) const;
  EvalResult Evaluate(const std::vector<ExprToken>& tokens) const;
  // The value of the equation's tree.
  EvalResult Residual(const RecordedEquation& equation) const;
  // 1 when the condition holds, else 0.
  EvalResult ConditionValue(const RecordedCondition& condition) const;
  // 1 when every guard of the equation holds (its condition's value matches
  // the branch), else 0; `model` is the instance that recorded both.
  EvalResult IsActive(const KZ_ModelType& model, const RecordedEquation& equation) const;

 private:
  double time_ = 0.0;
  ProcedureResidual procedureResidual_;
};

// The operator's name in the written form ("opMinus"), or null for a code
// outside EOp.
VLNEXP_API const char* OperatorName(int code);

// The written form of a token stream, tokens separated by blanks: operators by
// name, terms by their member path from `root` (a derivative as $X), a loop
// index as # and its value, reals in the shortest form that reads back exactly
// and always with a decimal point or an exponent (3600.0, 1e-05), integers
// without, texts in double quotes, and a procedure token as CALL, the
// equation's name in double quotes and the position ("CALL \"Copy\" 1").
VLNEXP_API std::string RenderTokens(const std::vector<ExprToken>& tokens, const KZ_Containable* root);
VLNEXP_API std::string RenderTokens(const RecordedTokens& tokens, const KZ_Containable* root);

// The arguments a procedure call registered, in order: its inputs, "->", its
// outputs. Variables by their member path from `root`, constants by value as
// RenderTokens writes literals ("T P X(A) X(B) DSID 1 -> H").
VLNEXP_API std::string RenderCallArguments(const KZ_ProcedureType& call, const KZ_Containable* root);

}  // namespace host
