/*
 * Checks that equations stored as prefix-order token streams evaluate to the right number, fail
 * with a readable error when they are malformed or misuse text, and print in a stable form.
 * Evaluation tests write an equation through HandModel and hand the recorded tokens to
 * Evaluator::Residual, while the malformed and deeply nested streams are built directly as
 * ExprToken lists and parsed by Expression. The expected numbers rest on the values that the
 * fixture gives its variables and on the evaluator's time. Variables are read when an equation is
 * evaluated, not when it is written, so a recorded equation can be evaluated again after a value
 * changes.
 */
#include "kz_evaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

#include "hand_model.h"

namespace {

using host::Evaluator;
using host::Expression;
using host::RenderTokens;

// X = 3, Y = -2, Z = 0.25, MODE = "Latch", $X = 0.5; evaluator time 7.5.
class EvaluatorTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so a value or time changed in one test does not
  // reach the next. W gets no value here; a test that evaluates it sets it first.
  void SetUp() override {
    m.X.SetReal(3.0);
    m.Y.SetReal(-2.0);
    m.Z.SetReal(0.25);
    m.MODE.AssignUser(YWValue("Latch"));
    // The derivative holds a value of its own, unlike X's, so the case $X - Z tells them apart:
    // 0.5 - 0.25 = 0.25, where reading X would give 2.75.
    m.X.DERIVATIVE().SetReal(0.5);
    evaluator.SetTime(7.5);
  }

  // Records one equation written by `body` and evaluates it.
  host::EvalResult Run(const std::function<void(HandModel&)>& body) {
    m.Begin();
    // The equation has to be opened before the body runs: the body's helpers address their tokens
    // to counter - 1, and Begin has just set counter to 0.
    m.Eq("E");
    body(m);
    return evaluator.Residual(m.Equations().back());
  }

  HandModel m;
  Evaluator evaluator;
};

// The body writes an operator before its operands, so X - Y is opMinus, X, Y.
struct OperatorCase {
  const char* what;
  std::function<void(HandModel&)> body;
  double expected;
};

// Takes the evaluation step as a callback because Run is a protected member of the fixture, out of
// reach of a free function. The checks are EXPECT, so one failing case is reported under its label
// and the remaining cases still run.
void ExpectCases(EvaluatorTest* test, const std::vector<OperatorCase>& cases,
                 const std::function<host::EvalResult(const std::function<void(HandModel&)>&)>& run) {
  for (const auto& c : cases) {
    host::EvalResult r = run(c.body);
    EXPECT_TRUE(r.Ok()) << c.what << ": " << r.error;
    EXPECT_DOUBLE_EQ(r.value, c.expected) << c.what;
  }
}

// Operands are chosen so that a swapped order shows: X - Y is 3 - (-2) = 5 and would be -5
// reversed. Likewise -2.75 truncates to -2, where rounding down would give -3.
TEST_F(EvaluatorTest, Arithmetic) {
  ExpectCases(this, {
      {"+X", [](HandModel& h) { h.Op(opUnaryPlus); h.Var(h.X); }, 3.0},
      {"-X", [](HandModel& h) { h.Op(opNegate); h.Var(h.X); }, -3.0},
      {"X = 1 as (-1) + X", [](HandModel& h) { h.Op(opPlus); h.Lit(-1.0); h.Var(h.X); }, 2.0},
      {"X - Y keeps operand order", [](HandModel& h) { h.Op(opMinus); h.Var(h.X); h.Var(h.Y); }, 5.0},
      {"X * Y", [](HandModel& h) { h.Op(opTimes); h.Var(h.X); h.Var(h.Y); }, -6.0},
      {"X / Y keeps operand order", [](HandModel& h) { h.Op(opDivide); h.Var(h.X); h.Var(h.Y); }, -1.5},
      {"X ^ 2 (integer literal)", [](HandModel& h) { h.Op(opPower); h.Var(h.X); h.Int(2); }, 9.0},
      {"sqrt 16", [](HandModel& h) { h.Op(opSqrt); h.Lit(16.0); }, 4.0},
      {"ln exp X", [](HandModel& h) { h.Op(opLn); h.Op(opExp); h.Var(h.X); }, 3.0},
      {"abs Y", [](HandModel& h) { h.Op(opAbs); h.Var(h.Y); }, 2.0},
      {"sqr Y", [](HandModel& h) { h.Op(opSqr); h.Var(h.Y); }, 4.0},
      {"trunc 2.75", [](HandModel& h) { h.Op(opTruncate); h.Lit(2.75); }, 2.0},
      {"trunc -2.75 is the integer part", [](HandModel& h) { h.Op(opTruncate); h.Lit(-2.75); }, -2.0},
      {"max X Y", [](HandModel& h) { h.Op(opMax); h.Var(h.X); h.Var(h.Y); }, 3.0},
      {"min X Y", [](HandModel& h) { h.Op(opMin); h.Var(h.X); h.Var(h.Y); }, -2.0},
      {"(X + Y) - 2 * Z", [](HandModel& h) {
         // opMinus takes two whole subtrees: opPlus X Y gives 1 and opTimes 2 Z gives 0.5, so the
         // result is 0.5.
         h.Op(opMinus); h.Op(opPlus); h.Var(h.X); h.Var(h.Y); h.Op(opTimes); h.Lit(2.0); h.Var(h.Z);
       }, 0.5},
      {"$X - Z", [](HandModel& h) { h.Op(opMinus); h.Var(h.X.DERIVATIVE()); h.Var(h.Z); }, 0.25},
  }, [this](const auto& body) { return Run(body); });
}

// Truth values are the numbers 1.0 and 0.0, which lets a comparison act as a factor: (3 > -2) * 10
// is 10. Logical operators reduce to the same two values, so 0 or 2.5 gives 1.0 and not 2.5.
TEST_F(EvaluatorTest, RelationalAndLogical) {
  ExpectCases(this, {
      {"X == 3", [](HandModel& h) { h.Op(opEqual); h.Var(h.X); h.Int(3); }, 1.0},
      {"X == Y", [](HandModel& h) { h.Op(opEqual); h.Var(h.X); h.Var(h.Y); }, 0.0},
      {"X > Y", [](HandModel& h) { h.Op(opGreater); h.Var(h.X); h.Var(h.Y); }, 1.0},
      {"X < Y", [](HandModel& h) { h.Op(opLess); h.Var(h.X); h.Var(h.Y); }, 0.0},
      {"X >= 3.0", [](HandModel& h) { h.Op(opGreaterEqual); h.Var(h.X); h.Lit(3.0); }, 1.0},
      {"X <= 2.9", [](HandModel& h) { h.Op(opLessEqual); h.Var(h.X); h.Lit(2.9); }, 0.0},
      {"X <> Y", [](HandModel& h) { h.Op(opNotEqual); h.Var(h.X); h.Var(h.Y); }, 1.0},
      {"a comparison inside arithmetic selects a value",
       [](HandModel& h) { h.Op(opTimes); h.Op(opGreater); h.Var(h.X); h.Var(h.Y); h.Lit(10.0); }, 10.0},
      {"1 and 0", [](HandModel& h) { h.Op(opAnd); h.Int(1); h.Int(0); }, 0.0},
      {"X > 0 and Y < 0", [](HandModel& h) {
         h.Op(opAnd); h.Op(opGreater); h.Var(h.X); h.Lit(0.0); h.Op(opLess); h.Var(h.Y); h.Lit(0.0);
       }, 1.0},
      {"0 or 0", [](HandModel& h) { h.Op(opOr); h.Int(0); h.Int(0); }, 0.0},
      {"0 or 2.5 (any non-zero is true)", [](HandModel& h) { h.Op(opOr); h.Int(0); h.Lit(2.5); }, 1.0},
      {"MODE == \"latch\" ignores case", [](HandModel& h) { h.Op(opEqual); h.Var(h.MODE); h.Txt("latch"); }, 1.0},
      {"MODE <> \"On\"", [](HandModel& h) { h.Op(opNotEqual); h.Var(h.MODE); h.Txt("On"); }, 1.0},
      {"\"On\" == MODE", [](HandModel& h) { h.Op(opEqual); h.Txt("On"); h.Var(h.MODE); }, 0.0},
  }, [this](const auto& body) { return Run(body); });
}

// Aggregates take as many operands as stand before their opEnd, including none. An empty sum,
// setmax or setmin gives 0 and an empty product gives 1, so none of these is an error.
TEST_F(EvaluatorTest, Aggregates) {
  KZ_IntegerSetIter i(KZ_IntSetValue(1, 3));
  ExpectCases(this, {
      {"sum X Y Z", [](HandModel& h) { h.Op(opSigma); h.Var(h.X); h.Var(h.Y); h.Var(h.Z); h.Op(opEnd); }, 1.25},
      {"product X Y", [](HandModel& h) { h.Op(opProduct); h.Var(h.X); h.Var(h.Y); h.Op(opEnd); }, -6.0},
      {"setmax X Y Z", [](HandModel& h) { h.Op(opSetMax); h.Var(h.X); h.Var(h.Y); h.Var(h.Z); h.Op(opEnd); }, 3.0},
      {"setmin X Y Z", [](HandModel& h) { h.Op(opSetMin); h.Var(h.X); h.Var(h.Y); h.Var(h.Z); h.Op(opEnd); }, -2.0},
      {"sum over the loop index values 1..3", [&i](HandModel& h) {
         h.Op(opSigma);
         // Each Idx call records the value the iterator holds at that moment, giving 1 + 2 + 3 =
         // 6; tokens that followed the iterator would all show its final state.
         for (i.Reset(); i.Next();) h.Idx(i);
         h.Op(opEnd);
       }, 6.0},
      {"sum of a product and a term", [](HandModel& h) {
         // The first opEnd closes the inner product, 3 * 2 = 6, and the second closes the sum
         // after adding Y: 6 - 2 = 4.
         h.Op(opSigma); h.Op(opProduct); h.Var(h.X); h.Int(2); h.Op(opEnd); h.Var(h.Y); h.Op(opEnd);
       }, 4.0},
      {"aggregate as first operand", [](HandModel& h) {
         // opEnd is what tells opMinus where its first operand stops; Z then becomes the second
         // operand, 3 - 0.25 = 2.75.
         h.Op(opMinus); h.Op(opSigma); h.Var(h.X); h.Op(opEnd); h.Var(h.Z);
       }, 2.75},
      {"empty sum", [](HandModel& h) { h.Op(opSigma); h.Op(opEnd); }, 0.0},
      {"empty product", [](HandModel& h) { h.Op(opProduct); h.Op(opEnd); }, 1.0},
      {"empty setmax", [](HandModel& h) { h.Op(opSetMax); h.Op(opEnd); }, 0.0},
      {"empty setmin", [](HandModel& h) { h.Op(opSetMin); h.Op(opEnd); }, 0.0},
  }, [this](const auto& body) { return Run(body); });
}

// opTime takes no operand and reads the evaluator's time. For opUnary17 the cases fix 0 at 0.5 and
// 1 at 0.75, so the input 0.5 itself must stay on the zero side.
TEST_F(EvaluatorTest, TimeDelayAndLatch) {
  ExpectCases(this, {
      {"time", [](HandModel& h) { h.Op(opTime); }, 7.5},
      {"time - X", [](HandModel& h) { h.Op(opMinus); h.Op(opTime); h.Var(h.X); }, 4.5},
      {"delay yields its first operand", [](HandModel& h) { h.Op(opDelay); h.Var(h.X); h.Lit(5.0); }, 3.0},
      {"unary17 of 0.25", [](HandModel& h) { h.Op(opUnary17); h.Var(h.Z); }, 0.0},
      {"unary17 of 0.5", [](HandModel& h) { h.Op(opUnary17); h.Lit(0.5); }, 0.0},
      {"unary17 of 0.75", [](HandModel& h) { h.Op(opUnary17); h.Lit(0.75); }, 1.0},
  }, [this](const auto& body) { return Run(body); });
  evaluator.SetTime(100.0);
  EXPECT_DOUBLE_EQ(Run([](HandModel& h) { h.Op(opTime); }).value, 100.0);
}

// Meaning check: with values that satisfy X = IN_WS.W the residual is 0, and
// moving the left-hand side by d moves the residual by +d.
TEST_F(EvaluatorTest, ResidualFollowsTheLeftHandSide) {
  m.W.SetReal(3.0);
  auto body = [](HandModel& h) { h.Op(opMinus); h.Var(h.X); h.Var(h.W); };
  EXPECT_DOUBLE_EQ(Run(body).value, 0.0);
  // The equation is not written again: its tokens still refer to X, so the second evaluation sees
  // 3.25 - 3.0 = 0.25.
  m.X.SetReal(3.25);
  EXPECT_DOUBLE_EQ(evaluator.Residual(m.Equations().back()).value, 0.25);
}

// These helpers build tokens without a model's recording calls, so a test can form streams with
// missing, extra or misplaced tokens. The second initializer carries the operator code here and
// the position in Proc.
ExprToken Op(int code) { return {ExprToken::kOp, code}; }
ExprToken Real(double v) {
  ExprToken t{ExprToken::kReal};
  t.real = v;
  return t;
}
// Stores the variable's address, so the variable has to outlive the token.
ExprToken Term(KZ_VarParam& v) {
  ExprToken t{ExprToken::kTerm};
  t.term = &v;
  return t;
}
ExprToken Proc(const char* name, int position) {
  ExprToken t{ExprToken::kProc, position};
  t.text = name;
  return t;
}

// Token numbers in the messages count from 1. In opSigma, opPlus, X, opEnd, the opPlus is token 2
// and X its first operand, so the opEnd at token 4 stands where operand 2 belongs.
TEST_F(EvaluatorTest, MalformedStreamsAreReported) {
  struct Case {
    const char* what;
    std::vector<ExprToken> tokens;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"nothing", {}, "empty token stream"},
      {"missing operand", {Op(opMinus), Term(m.X)}, "ends before token 1 (opMinus) has its 2 operand(s)"},
      {"two trees", {Term(m.X), Term(m.Y)}, "1 token(s) left over after a complete expression, from token 2 (Y)"},
      {"aggregate without opEnd", {Op(opSigma), Term(m.X)}, "ends before the opEnd of token 1 (opSigma)"},
      {"stray opEnd", {Op(opEnd)}, "token 1 (opEnd) closes no aggregate"},
      {"opEnd in place of an operand", {Op(opSigma), Op(opPlus), Term(m.X), Op(opEnd)},
       "token 4 (opEnd) where operand 2 of token 2 (opPlus) is expected"},
      {"unknown code", {Op(7), Real(1.0)}, "unknown operator code 7 at token 1"},
      {"procedure token inside", {Op(opUnaryPlus), Proc("Copy", 1)}, "a procedure token stands only at the start"},
      {"procedure equation with an operator", {Proc("Copy", 1), Term(m.X), Op(opPlus)},
       "holds only terms after its procedure token, not token 3 (opPlus)"},
  };
  for (const auto& c : cases) {
    // The structure is checked on construction, so the error can be read before anything is
    // evaluated.
    Expression e(c.tokens);
    EXPECT_FALSE(e.WellFormed()) << c.what;
    EXPECT_NE(e.Error().find(c.message), std::string::npos) << c.what << ": " << e.Error();
    host::EvalResult r = evaluator.Evaluate(e);
    EXPECT_FALSE(r.Ok()) << c.what;
    // A failed evaluation yields NaN, so a caller that overlooks Ok() does not get a plausible
    // number. NaN compares unequal even to itself, hence isnan.
    EXPECT_TRUE(std::isnan(r.value)) << c.what;
  }
}

// Bounds the nesting limit from both sides: 5000 nested negations must be refused with an error,
// while 500 must still evaluate.
TEST_F(EvaluatorTest, DeepNestingIsRefusedNotOverflowed) {
  std::vector<ExprToken> tokens(5000, Op(opNegate));
  tokens.push_back(Real(1.0));
  Expression e(tokens);
  EXPECT_FALSE(e.WellFormed());
  EXPECT_NE(e.Error().find("nested deeper"), std::string::npos) << e.Error();

  std::vector<ExprToken> deep(500, Op(opNegate));
  deep.push_back(Real(1.0));
  // An even number of negations cancels out, so 500 of them leave 1.0.
  EXPECT_DOUBLE_EQ(evaluator.Evaluate(deep).value, 1.0);
}

// These streams have their full count of operands; what fails is the kind of value met during
// evaluation, such as MODE's text under opPlus.
TEST_F(EvaluatorTest, MisusedTextIsAnEvaluationError) {
  struct Case {
    const char* what;
    std::function<void(HandModel&)> body;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"text in arithmetic", [](HandModel& h) { h.Op(opPlus); h.Var(h.MODE); h.Lit(1.0); },
       "text \"Latch\" used as a number by opPlus"},
      {"text against a number", [](HandModel& h) { h.Op(opEqual); h.Var(h.MODE); h.Lit(1.0); },
       "a text compared with a number by opEqual"},
      {"a text as the whole expression", [](HandModel& h) { h.Txt("On"); }, "is the text \"On\""},
  };
  for (const auto& c : cases) {
    host::EvalResult r = Run(c.body);
    EXPECT_FALSE(r.Ok()) << c.what;
    EXPECT_NE(r.error.find(c.message), std::string::npos) << c.what << ": " << r.error;
    // Residual has to name the equation in its error; "E" is the name Run gives it.
    EXPECT_NE(r.error.find("equation \"E\""), std::string::npos) << r.error;
  }
}

TEST_F(EvaluatorTest, ProcedureEquationsTakeTheirResidualFromTheHook) {
  m.Begin();
  m.Eq("Copy[1]");
  // The procedure token comes first and terms alone may follow it. The null pointer is the
  // procedure type, and 2 is the position that is later handed to the hook and printed after the
  // name.
  m.AddProcExpression(nullptr, 2, m.counter - 1, "Copy");
  m.Var(m.X);
  m.Var(m.Y);
  // Refers to the model's own record, so no new equation or pass may be started while it is in
  // use.
  const RecordedEquation& copy = m.Equations().back();
  EXPECT_TRUE(Expression(copy.tokens).WellFormed());
  EXPECT_EQ(RenderTokens(copy.tokens, &m), "CALL \"Copy\" 2 X Y");

  host::EvalResult none = evaluator.Residual(copy);
  EXPECT_FALSE(none.Ok());
  EXPECT_NE(none.error.find("no procedure residual"), std::string::npos) << none.error;

  // Starts at a value other than 2, so the check below proves that the hook was called with the
  // recorded position.
  int askedPosition = 0;
  evaluator.SetProcedureResidual([&](KZ_ProcedureType*, int position) -> std::optional<double> {
    askedPosition = position;
    return 0.125;
  });
  EXPECT_DOUBLE_EQ(evaluator.Residual(copy).value, 0.125);
  EXPECT_EQ(askedPosition, 2);

  // An empty optional means the hook has no residual to give, which must be reported as an error
  // and not taken as 0.
  evaluator.SetProcedureResidual([](KZ_ProcedureType*, int) { return std::optional<double>(); });
  EXPECT_FALSE(evaluator.Residual(copy).Ok());
}

TEST_F(EvaluatorTest, RendersTheWrittenForm) {
  KZ_IntegerSetIter i(KZ_IntSetValue(3, 3));
  // Moves the iterator onto 3, the one value in the set 3..3, before its index is recorded.
  i.Next();
  m.Begin();
  m.Eq("KZ_Eqn1");
  m.Op(opMinus);
  m.Var(m.X);
  m.Var(m.W);
  m.Eq("KZ_Eqn2");
  m.Op(opSigma);
  m.Idx(i);
  m.Var(m.X.DERIVATIVE());
  m.Int(3600);
  m.Int(-1);
  m.Txt("On");
  m.Op(opEnd);
  EXPECT_EQ(RenderTokens(m.Equation("KZ_Eqn1").tokens, &m), "opMinus X IN_WS.W");
  // The second argument is the object that paths are written from: seen from IN, its own W loses
  // the IN_WS prefix, while X, which lies outside IN, keeps its plain name.
  EXPECT_EQ(RenderTokens(m.Equation("KZ_Eqn1").tokens, &m.IN), "opMinus X W");
  // The marks keep kinds apart: # for a loop index, $ for a derivative, quotes for text, and no
  // decimal point for an integer, whereas the real 3600 prints as 3600.0.
  EXPECT_EQ(RenderTokens(m.Equation("KZ_Eqn2").tokens, &m), "opSigma #3 $X 3600 -1 \"On\" opEnd");
}

TEST(RenderReal, ShortestExactFormWithPointOrExponent) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {3600.0, "3600.0"},
      {1.0 / 3600.0, "0.0002777777777777778"},
      {1e-05, "1e-05"},
      {-1.0, "-1.0"},
      {0.4, "0.4"},
      {0.0, "0.0"},
      {0.036 * 1.0000000000000002, "0.036000000000000004"},
      {1.0000000000000002e-06, "1.0000000000000002e-06"},
      {0.9999999999999999, "0.9999999999999999"},
      {1e+37, "1e+37"},
      {123456789012345680.0, "123456789012345680.0"},
  };
  for (const auto& c : cases) {
    ExprToken t{ExprToken::kReal};
    t.real = c.value;
    std::string text = RenderTokens({t}, nullptr);
    EXPECT_EQ(text, c.text);
    // Compares exactly, because EXPECT_DOUBLE_EQ accepts neighbouring doubles and would let
    // 0.9999999999999999 pass as 1.0.
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), c.value) << text << " does not read back exactly";
  }
}

TEST(OperatorName, EveryCodeHasItsName) {
  const struct {
    int code;
    const char* name;
  } cases[] = {{opEnd, "opEnd"},   {opUnaryPlus, "opUnaryPlus"}, {opAnd, "opAnd"},     {opOr, "opOr"},
               {opEqual, "opEqual"}, {opGreater, "opGreater"}, {opLess, "opLess"},
               {opGreaterEqual, "opGreaterEqual"}, {opLessEqual, "opLessEqual"}, {opNotEqual, "opNotEqual"},
               {opNegate, "opNegate"}, {opUnary17, "opUnary17"}, {opTruncate, "opTruncate"}, {opPlus, "opPlus"},
               {opMinus, "opMinus"}, {opTimes, "opTimes"}, {opDivide, "opDivide"}, {opPower, "opPower"},
               {opSqrt, "opSqrt"}, {opExp, "opExp"}, {opLn, "opLn"}, {opAbs, "opAbs"}, {opSqr, "opSqr"},
               {opSigma, "opSigma"}, {opProduct, "opProduct"}, {opSetMax, "opSetMax"}, {opSetMin, "opSetMin"},
               {opTime, "opTime"}, {opDelay, "opDelay"}, {opMax, "opMax"}, {opMin, "opMin"}};
  for (const auto& c : cases) EXPECT_STREQ(host::OperatorName(c.code), c.name);
  // An unknown code has no name, so callers of OperatorName must expect null; rendering falls back
  // to "op" and the number, which keeps a faulty stream printable.
  EXPECT_EQ(host::OperatorName(7), nullptr);
  EXPECT_EQ(RenderTokens({Op(7)}, nullptr), "op7");
}

}  // namespace
