/*
 * Parses a prefix stream of tokens into a tree, computes the tree's value, and renders streams and
 * procedure calls as text. An Expression is parsed once, in its constructor, and carries any parse
 * error with it; Evaluator::Evaluate turns that error into its result, or walks the tree with a
 * fresh Evaluation. Residuals, conditions and guards all go through Evaluate and add the name of
 * their equation or condition to its error. Failures travel as text beside a NaN, and the first
 * one met is the one kept.
 */
#include "kz_evaluator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "kz_procedure.h"

namespace host {
namespace {

struct OperatorInfo {
  int code;
  const char* name;
  int arity;  // -1: operands up to opEnd
};

// The arity steers the parser, and the names serve rendering and messages alike. An operator added
// here needs its case in Evaluation::Operator too: with no operands, before operand 0 is read
// there; with one, before operand 1 is.
constexpr OperatorInfo kOperators[] = {
    {opEnd, "opEnd", 0},
    {opUnaryPlus, "opUnaryPlus", 1},
    {opAnd, "opAnd", 2},
    {opOr, "opOr", 2},
    {opEqual, "opEqual", 2},
    {opGreater, "opGreater", 2},
    {opLess, "opLess", 2},
    {opGreaterEqual, "opGreaterEqual", 2},
    {opLessEqual, "opLessEqual", 2},
    {opNotEqual, "opNotEqual", 2},
    {opNegate, "opNegate", 1},
    {opUnary17, "opUnary17", 1},
    {opTruncate, "opTruncate", 1},
    {opPlus, "opPlus", 2},
    {opMinus, "opMinus", 2},
    {opTimes, "opTimes", 2},
    {opDivide, "opDivide", 2},
    {opPower, "opPower", 2},
    {opSqrt, "opSqrt", 1},
    {opExp, "opExp", 1},
    {opLn, "opLn", 1},
    {opAbs, "opAbs", 1},
    {opSqr, "opSqr", 1},
    {opSigma, "opSigma", -1},
    {opProduct, "opProduct", -1},
    {opSetMax, "opSetMax", -1},
    {opSetMin, "opSetMin", -1},
    {opTime, "opTime", 0},
    {opDelay, "opDelay", 2},
    {opMax, "opMax", 2},
    {opMin, "opMin", 2},
};

// Null for a code the table lacks: the parser makes that an error, while TokenText writes "op" and
// the code.
const OperatorInfo* FindOperator(int code) {
  for (const auto& op : kOperators)
    if (op.code == code) return &op;
  return nullptr;
}

bool IsEnd(const ExprToken& token) { return token.kind == ExprToken::kOp && token.code == opEnd; }

std::string RealText(double value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, end);
  // "inf" and "nan" carry an n; every finite number without . or e gets ".0".
  if (text.find_first_of(".en") == std::string::npos) text += ".0";
  return text;
}

// The marks keep kinds apart that would otherwise read alike: 3 is an integer, 3.0 a real, #3 an
// index and "3" a text.
std::string TokenText(const ExprToken& token, const KZ_Containable* root) {
  switch (token.kind) {
    case ExprToken::kOp: {
      const char* name = OperatorName(token.code);
      return name ? name : "op" + std::to_string(token.code);
    }
    case ExprToken::kTerm:
      return token.term ? token.term->PathFrom(root) : "<no term>";
    case ExprToken::kIndex:
      return "#" + token.text;
    case ExprToken::kReal:
      return RealText(token.real);
    case ExprToken::kInteger:
      return std::to_string(token.integer);
    case ExprToken::kText:
      return "\"" + token.text + "\"";
    case ExprToken::kProc:
      return "CALL \"" + token.text + "\" " + std::to_string(token.code);
  }
  return "?";
}

// `at` counts from 0 and must lie within the stream; the message counts from 1, so at 0 is "token
// 1".
std::string Describe(const std::vector<ExprToken>& tokens, size_t at) {
  return "token " + std::to_string(at + 1) + " (" + TokenText(tokens[at], nullptr) + ")";
}

// Recursive descent over the prefix stream.
class Parser {
 public:
  // Holds the tokens by reference, so they must outlive the parser.
  explicit Parser(const std::vector<ExprToken>& tokens) : tokens_(tokens) {}

  ExprNode ParseAll() {
    if (tokens_.empty()) {
      error_ = "empty token stream";
      return {};
    }
    // A procedure equation is a flat list and not prefix notation, so its first token decides
    // which way the stream is read.
    if (tokens_[0].kind == ExprToken::kProc) return ParseProcedure();
    ExprNode root = Parse(0);
    // Parse stops once the root has its operands. For opPlus 1 2 3 it has read three of four
    // tokens, so one is left over, from token 4.
    if (error_.empty() && next_ < tokens_.size())
      error_ = std::to_string(tokens_.size() - next_) + " token(s) left over after a complete expression, from " +
               Describe(tokens_, next_);
    return root;
  }
  const std::string& Error() const { return error_; }

 private:
  // Bounds the recursion of Parse, and so that of Evaluation::Eval over the finished tree: a long
  // chain of nested operators ends in an error instead of using up the stack. The root is at depth
  // 0, so depth 1000 still passes.
  static constexpr int kMaxDepth = 1000;

  ExprNode ParseProcedure() {
    ExprNode root{tokens_[0], {}};
    for (size_t i = 1; i < tokens_.size(); ++i) {
      if (tokens_[i].kind != ExprToken::kTerm) {
        error_ = "a procedure equation holds only terms after its procedure token, not " + Describe(tokens_, i);
        return root;
      }
      root.operands.push_back({tokens_[i], {}});
    }
    return root;
  }

  // Called only with a token left to read.
  ExprNode Parse(int depth) {
    // From here next_ stands at the first operand, while `at` stays with this token for the
    // messages.
    size_t at = next_++;
    ExprNode node{tokens_[at], {}};
    if (depth > kMaxDepth) {
      error_ = "expression nested deeper than " + std::to_string(kMaxDepth) + " at " + Describe(tokens_, at);
      return node;
    }
    if (node.token.kind == ExprToken::kProc) {
      error_ = "a procedure token stands only at the start of its equation, not at " + Describe(tokens_, at);
      return node;
    }
    if (node.token.kind != ExprToken::kOp) return node;
    const OperatorInfo* op = FindOperator(node.token.code);
    if (!op) {
      error_ = "unknown operator code " + std::to_string(node.token.code) + " at token " + std::to_string(at + 1);
      return node;
    }
    // The table gives opEnd no operands, so without this test it would pass for a complete
    // expression. Only an opEnd at the very start gets here, as the loops below look for it before
    // they descend.
    if (op->code == opEnd) {
      error_ = Describe(tokens_, at) + " closes no aggregate";
      return node;
    }
    if (op->arity >= 0) {
      for (int i = 0; i < op->arity && error_.empty(); ++i) {
        // An opEnd met here belongs to an enclosing aggregate. In opSigma opPlus 1 opEnd, opPlus
        // lacks its second operand, and reading opEnd as that operand would leave opSigma
        // unclosed.
        if (next_ >= tokens_.size())
          error_ = "the stream ends before " + Describe(tokens_, at) + " has its " + std::to_string(op->arity) +
                   " operand(s)";
        else if (IsEnd(tokens_[next_]))
          error_ = Describe(tokens_, next_) + " where operand " + std::to_string(i + 1) + " of " +
                   Describe(tokens_, at) + " is expected";
        else
          node.operands.push_back(Parse(depth + 1));
      }
      return node;
    }
    // Nested aggregates consume their own opEnd inside the recursive call, so the one seen here
    // closes this node. It is skipped and leaves no operand; opSigma opEnd is a valid node with
    // none.
    while (error_.empty()) {
      if (next_ >= tokens_.size()) {
        error_ = "the stream ends before the opEnd of " + Describe(tokens_, at);
        break;
      }
      if (IsEnd(tokens_[next_])) {
        ++next_;
        break;
      }
      node.operands.push_back(Parse(depth + 1));
    }
    return node;
  }

  const std::vector<ExprToken>& tokens_;
  size_t next_ = 0;
  std::string error_;
};

struct Value {
  bool isText = false;
  double number = 0.0;
  std::string text;
};

// True only if strtod reads the text to its end: "1e3" passes, "12a" does not. The empty text is
// refused first, because strtod would stop at its terminator and make it look like a number.
// `number` may be changed even when the answer is false.
bool ReadsAsNumber(const std::string& text, double& number) {
  if (text.empty()) return false;
  char* end = nullptr;
  number = std::strtod(text.c_str(), &end);
  return *end == '\0';
}

class Evaluation {
 public:
  Evaluation(double time, const Evaluator::ProcedureResidual& procedure) : time_(time), procedure_(procedure) {}

  // The tree must come from a parse without error: the operators index their operands without
  // checking how many there are.
  Value Eval(const ExprNode& node) {
    const ExprToken& t = node.token;
    switch (t.kind) {
      case ExprToken::kReal:
        return Number(t.real);
      case ExprToken::kInteger:
        return Number(t.integer);
      case ExprToken::kText:
        return Text(t.text);
      // The text only decides whether the index is a number; the value then comes from the token's
      // own real, not from the number just read.
      case ExprToken::kIndex: {
        double number = 0.0;
        if (t.text.empty() || ReadsAsNumber(t.text, number)) return Number(t.real);
        return Text(t.text);
      }
      // The value's type is asked first, so that a term holding a text can be compared by opEqual
      // and opNotEqual.
      case ExprToken::kTerm: {
        if (!t.term) return Fail("a term token without its term");
        if (t.term->Value().ValueType() == YWValue::kText) return Text(t.term->Value().String());
        return Number(t.term->Real());
      }
      case ExprToken::kProc:
        return Procedure(t);
      case ExprToken::kOp:
        return Operator(node);
    }
    return Fail("unknown token kind");
  }

  const std::string& Error() const { return error_; }

 private:
  static Value Number(double v) { return {false, v, {}}; }
  static Value Text(std::string s) { return {true, 0.0, std::move(s)}; }
  static Value Truth(bool b) { return Number(b ? 1.0 : 0.0); }

  // The walk is not broken off, and the NaN may vanish on the way up, as a comparison with it
  // gives 0 or 1. Error(), not the value, therefore tells whether the evaluation failed.
  Value Fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
    return Number(std::nan(""));
  }

  // The residual comes from the callback alone; the terms under the procedure node are not
  // evaluated. A callback that is not set or gives nothing is an error, so that neither passes for
  // a residual of 0.
  Value Procedure(const ExprToken& t) {
    if (!procedure_) return Fail("procedure equation \"" + t.text + "\": no procedure residual is available");
    std::optional<double> value = procedure_(t.procedure, t.code);
    if (!value) return Fail("procedure equation \"" + t.text + "\": the procedure gave no residual");
    return Number(*value);
  }

  // Operand i as a number; a text there is an error.
  double Num(const ExprNode& node, size_t i) {
    Value v = Eval(node.operands[i]);
    // A text's number is 0.0, so the value returned means nothing then; the error set here makes
    // Evaluate discard it.
    if (v.isText && error_.empty())
      Fail(std::string("text \"") + v.text + "\" used as a number by " + OperatorName(node.token.code));
    return v.number;
  }

  // Two texts go through CompareNoCase. Two numbers must be exactly equal, with no tolerance: 0.1
  // + 0.2 and 0.3 count as different.
  Value Compare(const ExprNode& node, bool wantEqual) {
    Value a = Eval(node.operands[0]);
    Value b = Eval(node.operands[1]);
    if (a.isText != b.isText)
      return Fail(std::string("a text compared with a number by ") + OperatorName(node.token.code));
    bool equal = a.isText ? CompareNoCase(a.text.c_str(), b.text.c_str()) == 0 : a.number == b.number;
    return Truth(equal == wantEqual);
  }

  // With no operands a sum, maximum or minimum is 0 and a product 1. The first operand replaces
  // the starting 0 for opSetMax and opSetMin, so the maximum of -5 and -3 is -3 and not 0.
  Value Aggregate(const ExprNode& node) {
    int code = node.token.code;
    double result = code == opProduct ? 1.0 : 0.0;
    for (size_t i = 0; i < node.operands.size(); ++i) {
      double v = Num(node, i);
      if (code == opSigma)
        result += v;
      else if (code == opProduct)
        result *= v;
      else if (i == 0)
        result = v;
      else
        result = code == opSetMax ? std::max(result, v) : std::min(result, v);
    }
    return Number(result);
  }

  // Cases go by the operands they need. Comparisons must see texts, aggregates may have no
  // operands, and opTime has none, so these are settled before operand 0 is read as a number.
  Value Operator(const ExprNode& node) {
    switch (node.token.code) {
      case opEqual:
        return Compare(node, true);
      case opNotEqual:
        return Compare(node, false);
      case opSigma:
      case opProduct:
      case opSetMax:
      case opSetMin:
        return Aggregate(node);
      case opTime:
        return Number(time_);
      default:
        break;
    }
    double a = Num(node, 0);
    if (!error_.empty()) return Number(a);
    switch (node.token.code) {
      case opUnaryPlus:
        return Number(a);
      case opNegate:
        return Number(-a);
      case opUnary17:
        return Truth(a > 0.5);
      // Rounds towards zero: -2.7 gives -2, where a floor would give -3.
      case opTruncate:
        return Number(std::trunc(a));
      // Arguments outside a function's domain set no error: opSqrt of -1 gives NaN and opLn of 0
      // minus infinity, and both go on up the tree as values.
      case opSqrt:
        return Number(std::sqrt(a));
      case opExp:
        return Number(std::exp(a));
      case opLn:
        return Number(std::log(a));
      case opAbs:
        return Number(std::fabs(a));
      case opSqr:
        return Number(a * a);
      default:
        break;
    }
    // Both operands are evaluated even where the first settles the answer, so an error in the
    // second operand of opAnd fails it although the first is 0.
    double b = Num(node, 1);
    switch (node.token.code) {
      case opAnd:
        return Truth(a != 0.0 && b != 0.0);
      case opOr:
        return Truth(a != 0.0 || b != 0.0);
      case opGreater:
        return Truth(a > b);
      case opLess:
        return Truth(a < b);
      case opGreaterEqual:
        return Truth(a >= b);
      case opLessEqual:
        return Truth(a <= b);
      case opPlus:
        return Number(a + b);
      case opMinus:
        return Number(a - b);
      case opTimes:
        return Number(a * b);
      case opDivide:
        return Number(a / b);
      case opPower:
        return Number(std::pow(a, b));
      case opDelay:
        return Number(a);
      case opMax:
        return Number(std::max(a, b));
      case opMin:
        return Number(std::min(a, b));
      default:
        return Fail("unknown operator code " + std::to_string(node.token.code));
    }
  }

  double time_;
  const Evaluator::ProcedureResidual& procedure_;
  std::string error_;
};

}  // namespace

// The nodes hold copies of the tokens, so the vector may go afterwards, but the terms those tokens
// point to must stay for as long as the expression is evaluated.
Expression::Expression(const std::vector<ExprToken>& tokens) {
  Parser parser(tokens);
  root_ = parser.ParseAll();
  error_ = parser.Error();
}

Expression::Expression(const RecordedTokens& tokens)
    : Expression(std::vector<ExprToken>(tokens.begin(), tokens.end())) {}

EvalResult Evaluator::Evaluate(const Expression& expression) const {
  // Must come before the walk, as a tree left by a failed parse may lack operands that Eval would
  // index.
  if (!expression.WellFormed()) return {std::nan(""), "not well formed: " + expression.Error()};
  Evaluation evaluation(time_, procedureResidual_);
  Value value = evaluation.Eval(expression.Root());
  if (!evaluation.Error().empty()) return {std::nan(""), evaluation.Error()};
  if (value.isText) return {std::nan(""), "the expression is the text \"" + value.text + "\", not a number"};
  return {value.number, {}};
}

// Parses anew on each call; a caller that evaluates the same tokens often can keep an Expression
// and pass that.
EvalResult Evaluator::Evaluate(const std::vector<ExprToken>& tokens) const { return Evaluate(Expression(tokens)); }

// Does not look at the equation's guards; whether the equation applies is for IsActive to say.
EvalResult Evaluator::Residual(const RecordedEquation& equation) const {
  EvalResult result = Evaluate(Expression(equation.tokens));
  if (!result.Ok()) result.error = "equation \"" + equation.name + "\": " + result.error;
  return result;
}

EvalResult Evaluator::ConditionValue(const RecordedCondition& condition) const {
  EvalResult result = Evaluate(Expression(condition.tokens));
  if (!result.Ok()) {
    result.error = "condition \"" + condition.name + "\": " + result.error;
    return result;
  }
  // Any value but zero becomes exactly 1.0, which IsActive relies on when it compares with 1.0.
  result.value = result.value != 0.0 ? 1.0 : 0.0;
  return result;
}

// Gives 1 if every guard holds, so also for an equation with none, and 0 at the first that does
// not; guards after that one are not evaluated, and their errors do not show.
EvalResult Evaluator::IsActive(const KZ_ModelType& model, const RecordedEquation& equation) const {
  const auto& conditions = model.Conditions();
  for (const auto& guard : equation.guards) {
    if (guard.condition < 0 || guard.condition >= static_cast<int>(conditions.size()))
      return {std::nan(""), "equation \"" + equation.name + "\": guard names condition " +
                                std::to_string(guard.condition) + ", which the model does not hold"};
    EvalResult holds = ConditionValue(conditions[guard.condition]);
    if (!holds.Ok()) return holds;
    // The guard holds when the condition's truth matches its branch: a condition of 0 with
    // thenBranch false is a match, and the walk goes on.
    if ((holds.value == 1.0) != guard.thenBranch) return {0.0, {}};
  }
  return {1.0, {}};
}

const char* OperatorName(int code) {
  const OperatorInfo* op = FindOperator(code);
  return op ? op->name : nullptr;
}

// Weaves the constants between the inputs by position, the number of inputs written before them.
// Inputs a and b with constants 5 at position 1 and 7 at position 2 give "a 5 b 7 ->", then the
// outputs. The constants must be in rising order of position, as they are walked once.
std::string RenderCallArguments(const KZ_ProcedureType& call, const KZ_Containable* root) {
  std::string text;
  auto add = [&](const std::string& argument) { text += (text.empty() ? "" : " ") + argument; };
  auto constant = [](const YWValue& value) {
    switch (value.ValueType()) {
      case YWValue::kReal:
        return RealText(value.Real());
      case YWValue::kText:
        return "\"" + std::string(value.String()) + "\"";
      default:
        return value.Text();
    }
  };
  const auto& constants = call.RecordedConstants();
  auto next = constants.begin();
  // Keeps the loop within the variable array: no array means no inputs, and a count above the
  // capacity is cut to it.
  const int inputs = call.m_variables ? std::min(int(call.m_inputVarCount), call.InputVarCapacity()) : 0;
  // Runs one step past the last input, so that constants placed after all of them are written too.
  for (int v = 0; v <= inputs; ++v) {
    for (; next != constants.end() && next->position <= v; ++next) add(constant(next->value));
    if (v < inputs) add(call.m_variables[v]->PathFrom(root));
  }
  add("->");
  for (int k = 0; k < call.m_outputCount; ++k)
    if (const KZ_VarParam* output = call.OutputVar(k)) add(output->PathFrom(root));
  return text;
}

namespace {
// Only iterates, so both token containers are rendered without a copy, and a stream that would not
// parse can still be shown.
template <class Tokens>
std::string Render(const Tokens& tokens, const KZ_Containable* root) {
  std::string text;
  for (const ExprToken& token : tokens) {
    if (!text.empty()) text += ' ';
    text += TokenText(token, root);
  }
  return text;
}
}  // namespace

std::string RenderTokens(const std::vector<ExprToken>& tokens, const KZ_Containable* root) {
  return Render(tokens, root);
}

std::string RenderTokens(const RecordedTokens& tokens, const KZ_Containable* root) { return Render(tokens, root); }

}  // namespace host
