// The formula layer on its own: each formula a model author writes, and the
// exact prefix tokens the host receives for it, over component lists and
// number sets of two and three elements. The tokens are the host's
// conventions: an operator before its operands, in the order written; an
// integer literal without a point, a real one with one; `$X` a time
// derivative, `#n` a loop index's value; an aggregate its code, one operand
// per element in the set's order, then opEnd.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/arrays.h"
#include "kz_agreement.h"
#include "kz_evaluator.h"
#include "pellicon.h"
#include "support/property_session.h"
#include "types/parameter_types.h"
#include "types/protocol.h"
#include "types/variable_types.h"

using expr::Greatest, expr::Idx, expr::Least, expr::Product, expr::Sum, expr::Time;

// Scalars, an array over the component list, one over a set of numbers and
// one over both; NK numbers are taken from 2, 5, 7. The formula operators
// apply to the library's own variable and parameter types.
#define KZ_TESTFORMULAS_MEMBERS(M)                \
  M(NK, KZ_INTEGERPARAMETER)                      \
  M(MODE, KZ_MODEVAL)                             \
  M(NUMBERS, KZ_INTEGERSET)                       \
  M(X, KZ_NOTYPE)                                 \
  M(Y, KZ_NOTYPE)                                 \
  M(Z, KZ_NOTYPE)                                 \
  M(C, KZ_ARRAY_S<KZ_NOTYPE>, KZ_DIM(Components)) \
  M(K, KZ_ARRAY_I<KZ_NOTYPE>, KZ_DIM(NUMBERS))    \
  M(P, KZ_ARRAY_IS<KZ_NOTYPE>, KZ_DIM(NUMBERS, Components))

class KZ_TESTFORMULAS : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_TESTFORMULAS, KZ_GENERICMODEL)
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);
};

// Equations: a name, what the author passes to w.Eq after the block and the
// name, and the tokens. N names the component list, I the numbers.
#define KZ_SCALAR_FORMULAS(F)                                                                    \
  /* each operator and function */                                                               \
  F("plus", (X + Y), "opPlus X Y")                                                               \
  F("minus", (X - Y), "opMinus X Y")                                                             \
  F("times", (X * Y), "opTimes X Y")                                                             \
  F("divide", (X / Y), "opDivide X Y")                                                           \
  F("unary plus", (+X), "opUnaryPlus X")                                                         \
  F("negate", (-X), "opNegate X")                                                                \
  F("equal", (X == Y), "opEqual X Y")                                                            \
  F("not equal", (X != Y), "opNotEqual X Y")                                                     \
  F("greater", (X > Y), "opGreater X Y")                                                         \
  F("less", (X < Y), "opLess X Y")                                                               \
  F("greater or equal", (X >= Y), "opGreaterEqual X Y")                                          \
  F("less or equal", (X <= Y), "opLessEqual X Y")                                                \
  F("and", (X > Y && Y > Z), "opAnd opGreater X Y opGreater Y Z")                                \
  F("or", (X < Y || Y < Z), "opOr opLess X Y opLess Y Z")                                        \
  F("abs", (Abs(X)), "opAbs X")                                                                  \
  F("sqrt", (Sqrt(X)), "opSqrt X")                                                               \
  F("sqr", (Sqr(X)), "opSqr X")                                                                  \
  F("exp", (Exp(X)), "opExp X")                                                                  \
  F("ln", (Ln(X)), "opLn X")                                                                     \
  F("trunc", (Trunc(X)), "opTruncate X")                                                         \
  F("unary17", (Unary17(X)), "opUnary17 X")                                                      \
  F("max", (Max(X, Y)), "opMax X Y")                                                             \
  F("min", (Min(Y, X)), "opMin Y X")                                                             \
  F("pow", (Pow(Y, X)), "opPower Y X")                                                           \
  F("delay", (Delay(X, Y)), "opDelay X Y")                                                       \
  F("time", (X - Time()), "opMinus X opTime")                                                    \
  /* literals: 100_i is an integer literal, 100.0_r a real one, whichever side */                \
  F("integer", (100_i * X), "opTimes 100 X")                                                     \
  F("negative integer", (-1_i * X), "opTimes -1 X")                                              \
  F("real", (100.0_r * X), "opTimes 100.0 X")                                                    \
  F("real with an exponent", (1e-05_r + X), "opPlus 1e-05 X")                                    \
  F("real of 17 digits", (0.036000000000000004_r * X), "opTimes 0.036000000000000004 X")         \
  F("integer after", (X + 1_i), "opPlus X 1")                                                    \
  F("real after", (X + 1.0_r), "opPlus X 1.0")                                                   \
  F("function of literals", (Max(X, 0_i) - Pow(Y, 0.5_r)), "opMinus opMax X 0 opPower Y 0.5")    \
  /* grouping: as C++ groups, left to right within a level */                                    \
  F("left to right", (X - Y - Z), "opMinus opMinus X Y Z")                                       \
  F("right grouped", (X - (Y - Z)), "opMinus X opMinus Y Z")                                     \
  F("divisions", (X / Y / Z), "opDivide opDivide X Y Z")                                         \
  F("product first", (X + Y * Z), "opPlus X opTimes Y Z")                                        \
  F("sum first", ((X + Y) * Z), "opTimes opPlus X Y Z")                                          \
  F("negated product", (-X * Y), "opTimes opNegate X Y")                                         \
  F("negated sum", (-(X + Y)), "opNegate opPlus X Y")                                            \
  F("comparison last", (X + Y > Z), "opGreater opPlus X Y Z")                                    \
  F("and before or", (X < Y && Y < Z || X == Z), "opOr opAnd opLess X Y opLess Y Z opEqual X Z") \
  F("nested functions", (Abs(-1.0_r + Sqrt(X / Y))), "opAbs opPlus -1.0 opSqrt opDivide X Y")    \
  /* derivatives and elements */                                                                 \
  F("derivative", (60.0_r * Der(X) + (X - Y)), "opPlus opTimes 60.0 $X opMinus X Y")             \
  F("derivative alone", (Der(Y)), "$Y")                                                          \
  F("elements", (C("B") - K(5) * P(2, "A")), "opMinus C(B) opTimes K(5) P(2, A)")                \
  /* the equation forms: lhs = rhs as lhs - rhs; the others written in the form they take */     \
  F("x = y + z", (X, Y + Z), "opMinus X opPlus Y Z")                                             \
  F("x = 0", (+X), "opUnaryPlus X")                                                              \
  F("0 = x", (-X), "opNegate X")                                                                 \
  F("x = 2.5", (-2.5_r + X), "opPlus -2.5 X")                                                    \
  F("x = y - z", (X + (Z - Y)), "opPlus X opMinus Z Y")                                          \
  F("x = -y", (X + Y), "opPlus X Y")

// Aggregates, with their tokens over two and over three elements: the
// components B, A (and C), the numbers 2, 5 (and 7). The bodies, by the
// element's name, its name's iterator, its number, its number's iterator,
// and a name and a number, are those of EquationSection; an array stands
// for its elements.
#define KZ_AGGREGATE_FORMULAS(F)                                                                                     \
  /* every aggregate over names and over numbers, with each body */                                                  \
  F("sum, names", (Sum(N, byName)), "opSigma C(B) C(A) opEnd", "opSigma C(B) C(A) C(C) opEnd")                       \
  F("product, names", (Product(N, byName)), "opProduct C(B) C(A) opEnd", "opProduct C(B) C(A) C(C) opEnd")           \
  F("greatest, names", (Greatest(N, byName)), "opSetMax C(B) C(A) opEnd", "opSetMax C(B) C(A) C(C) opEnd")           \
  F("least, names", (Least(N, byName)), "opSetMin C(B) C(A) opEnd", "opSetMin C(B) C(A) C(C) opEnd")                 \
  F("sum, name iterator", (Sum(N, byNameIterator)), "opSigma C(B) C(A) opEnd", "opSigma C(B) C(A) C(C) opEnd")       \
  F("product, name iterator", (Product(N, byNameIterator)), "opProduct C(B) C(A) opEnd",                             \
    "opProduct C(B) C(A) C(C) opEnd")                                                                                \
  F("greatest, name iterator", (Greatest(N, byNameIterator)), "opSetMax C(B) C(A) opEnd",                            \
    "opSetMax C(B) C(A) C(C) opEnd")                                                                                 \
  F("least, name iterator", (Least(N, byNameIterator)), "opSetMin C(B) C(A) opEnd", "opSetMin C(B) C(A) C(C) opEnd") \
  F("sum, numbers", (Sum(I, byNumber)), "opSigma K(2) K(5) opEnd", "opSigma K(2) K(5) K(7) opEnd")                   \
  F("product, numbers", (Product(I, byNumber)), "opProduct K(2) K(5) opEnd", "opProduct K(2) K(5) K(7) opEnd")       \
  F("greatest, numbers", (Greatest(I, byNumber)), "opSetMax K(2) K(5) opEnd", "opSetMax K(2) K(5) K(7) opEnd")       \
  F("least, numbers", (Least(I, byNumber)), "opSetMin K(2) K(5) opEnd", "opSetMin K(2) K(5) K(7) opEnd")             \
  F("sum, number iterator", (Sum(I, byNumberIterator)), "opSigma opTimes #2 K(2) opTimes #5 K(5) opEnd",             \
    "opSigma opTimes #2 K(2) opTimes #5 K(5) opTimes #7 K(7) opEnd")                                                 \
  F("product, number iterator", (Product(I, byNumberIterator)), "opProduct opTimes #2 K(2) opTimes #5 K(5) opEnd",   \
    "opProduct opTimes #2 K(2) opTimes #5 K(5) opTimes #7 K(7) opEnd")                                               \
  F("greatest, number iterator", (Greatest(I, byNumberIterator)), "opSetMax opTimes #2 K(2) opTimes #5 K(5) opEnd",  \
    "opSetMax opTimes #2 K(2) opTimes #5 K(5) opTimes #7 K(7) opEnd")                                                \
  F("least, number iterator", (Least(I, byNumberIterator)), "opSetMin opTimes #2 K(2) opTimes #5 K(5) opEnd",        \
    "opSetMin opTimes #2 K(2) opTimes #5 K(5) opTimes #7 K(7) opEnd")                                                \
  /* an array of one index given whole: its element at each name or number */                                        \
  F("sum, an array over names", (Sum(N, C)), "opSigma C(B) C(A) opEnd", "opSigma C(B) C(A) C(C) opEnd")              \
  F("least, an array over numbers", (Least(I, K)), "opSetMin K(2) K(5) opEnd", "opSetMin K(2) K(5) K(7) opEnd")      \
  /* over a pair of sets, one aggregate, the number fastest */                                                       \
  F("sum, pairs", (Sum(N, I, byPair)), "opSigma P(2, B) P(5, B) P(2, A) P(5, A) opEnd",                              \
    "opSigma P(2, B) P(5, B) P(7, B) P(2, A) P(5, A) P(7, A) P(2, C) P(5, C) P(7, C) opEnd")                         \
  /* an operand that is a formula, one only some elements have, an aggregate inside another and in arithmetic */     \
  F("formula per element", (Sum(N, [&](const char* c) { return 2.0_r * C(c) - X; })),                                \
    "opSigma opMinus opTimes 2.0 C(B) X opMinus opTimes 2.0 C(A) X opEnd",                                           \
    "opSigma opMinus opTimes 2.0 C(B) X opMinus opTimes 2.0 C(A) X opMinus opTimes 2.0 C(C) X opEnd")                \
  F("some elements", (Sum(N, [&](const char* c) { return OptionalTerm(TextIs(c, "A") ? nullptr : &C(c)); })),        \
    "opSigma C(B) opEnd", "opSigma C(B) C(C) opEnd")                                                                 \
  F("nested", (Sum(N, [&](const char* c) { return C(c) * Least(I, [&, c](int n) { return 1.0_r * P(n, c); }); })),   \
    "opSigma opTimes C(B) opSetMin opTimes 1.0 P(2, B) opTimes 1.0 P(5, B) opEnd "                                   \
    "opTimes C(A) opSetMin opTimes 1.0 P(2, A) opTimes 1.0 P(5, A) opEnd opEnd",                                     \
    "opSigma opTimes C(B) opSetMin opTimes 1.0 P(2, B) opTimes 1.0 P(5, B) opTimes 1.0 P(7, B) opEnd "               \
    "opTimes C(A) opSetMin opTimes 1.0 P(2, A) opTimes 1.0 P(5, A) opTimes 1.0 P(7, A) opEnd "                       \
    "opTimes C(C) opSetMin opTimes 1.0 P(2, C) opTimes 1.0 P(5, C) opTimes 1.0 P(7, C) opEnd opEnd")                 \
  F("in arithmetic", (X, Y * Sum(I, byNumber) / Z), "opMinus X opDivide opTimes Y opSigma K(2) K(5) opEnd Z",        \
    "opMinus X opDivide opTimes Y opSigma K(2) K(5) K(7) opEnd Z")                                                   \
  F("kept, its set a temporary", (X - kept), "opMinus X opSigma K(2) K(5) opEnd",                                    \
    "opMinus X opSigma K(2) K(5) K(7) opEnd")

// Run-time conditions: their number, the condition, its tokens; a text
// literal stands only here.
#define KZ_CONDITION_FORMULAS(F)                  \
  F(1, (MODE == "Fast"), "opEqual MODE \"Fast\"") \
  F(2, (Abs(-1.0_r + X) > 0.5_r || MODE != "Slow"), "opOr opGreater opAbs opPlus -1.0 X 0.5 opNotEqual MODE \"Slow\"")

const char* KZ_TESTFORMULAS::KZ_ContainerId() { return "Model TESTFORMULAS\tV7.2"; }

void KZ_TESTFORMULAS::Statements(Assigner& a) {
  a.Set(1, NUMBERS, a.Val(NK) == 3 ? KZ_IntSetValue("2\"5\"7\"") : KZ_IntSetValue("2\"5\""));
}

#define KZ_UNPARENTHESIZED(...) __VA_ARGS__
template <class Walk>
void KZ_TESTFORMULAS::EquationSection(Walk& w) {
  const KZ_SetValue& N = w.Val(*ComponentList());
  const KZ_SetValue& I = w.Val(NUMBERS);
  auto byName = [&](const char* c) -> auto& { return C(c); };
  auto byNameIterator = [&](KZ_StringSetIter & i) -> auto& { return C(w.Val(i)); };
  auto byNumber = [&](int n) -> auto& { return K(n); };
  auto byNumberIterator = [&](KZ_IntegerSetIter& i) { return Idx(i) * K(w.Val(i)); };
  auto byPair = [&](const char* c, int n) -> auto& { return P(n, c); };
  // A formula kept for later, over a set made for it.
  auto kept = Sum(KZ_SetValue(w.Val(NUMBERS)), byNumber);
#define KZ_EQUATION(NAME, FORMULA, ...) w.Eq(1, NAME, KZ_UNPARENTHESIZED FORMULA);
  KZ_SCALAR_FORMULAS(KZ_EQUATION)
  KZ_AGGREGATE_FORMULAS(KZ_EQUATION)
#undef KZ_EQUATION
#define KZ_CONDITION(NUMBER, CONDITION, ...) \
  w.When(                                    \
      NUMBER, KZ_UNPARENTHESIZED CONDITION, [&] { w.Eq(2, "then", +X); }, [&] { w.Eq(2, "otherwise", +Y); });
  KZ_CONDITION_FORMULAS(KZ_CONDITION)
#undef KZ_CONDITION
}

KZ_DEFINE_PROTOCOL(KZ_TESTFORMULAS, KZ_GENERICMODEL)

namespace {

struct Expected {
  std::string name, tokens;
};

// The type set up over `components`, NK numbers.
struct Formulas : PropertySession {
  explicit Formulas(const std::vector<std::string>& components) : PropertySession(Created(), components) {
    EXPECT_TRUE(SetUp({{"NK", std::to_string(components.size())}}));
  }
  static KZ_ModelType* Created() {
    Journal::Clear();
    auto* made = CreateForHost<KZ_TESTFORMULAS>(true);
    made->AddRef();
    return made;
  }
  // Each equation's name and tokens, in order.
  std::vector<Expected> Equations() const {
    std::vector<Expected> found;
    for (const auto& e : model->Equations()) found.push_back({e.name, host::RenderTokens(e.tokens, model)});
    return found;
  }
};

void PrintTo(const Expected& e, std::ostream* out) { *out << e.name << ": " << e.tokens; }
bool operator==(const Expected& a, const Expected& b) { return a.name == b.name && a.tokens == b.tokens; }

TEST(FormulaTokens, EachFormulaGivesItsTokensInPrefixOrder) {
  for (const std::vector<std::string>& components :
       {std::vector<std::string>{"B", "A"}, std::vector<std::string>{"B", "A", "C"}}) {
    const bool three = components.size() == 3;
    SCOPED_TRACE(three ? "three elements" : "two elements");
    Formulas f(components);
    std::vector<Expected> expected;
#define KZ_EXPECTED(NAME, FORMULA, TOKENS) expected.push_back({NAME, TOKENS});
    KZ_SCALAR_FORMULAS(KZ_EXPECTED)
#undef KZ_EXPECTED
#define KZ_EXPECTED(NAME, FORMULA, TWO, THREE) expected.push_back({NAME, three ? THREE : TWO});
    KZ_AGGREGATE_FORMULAS(KZ_EXPECTED)
#undef KZ_EXPECTED
    for (int condition = 0; condition < 2; ++condition) {
      expected.push_back({"then", "opUnaryPlus X"});
      expected.push_back({"otherwise", "opUnaryPlus Y"});
    }
    const std::vector<Expected> written = f.Equations();
    ASSERT_EQ(written.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(written[k], expected[k]);

    std::vector<Expected> conditions;
    for (const auto& c : f.model->Conditions()) conditions.push_back({c.name, host::RenderTokens(c.tokens, f.model)});
    std::vector<Expected> expectedConditions;
#define KZ_EXPECTED(NUMBER, CONDITION, TOKENS) expectedConditions.push_back({"KZ_If" #NUMBER, TOKENS});
    KZ_CONDITION_FORMULAS(KZ_EXPECTED)
#undef KZ_EXPECTED
    EXPECT_EQ(conditions, expectedConditions);

    // The counting pass walks the same formulas: each equation's non-zeros
    // are its variables, in token order.
    auto agreement = host::CheckPassAgreement(*f.model);
    EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
  }
}

}  // namespace
