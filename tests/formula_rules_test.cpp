// What a formula accepts, checked while compiling. C++ computes with its own
// numbers before a formula sees them (1 / 2 * 1.0 * X would be 0.0 * X), so a
// number in a formula is a formula literal, 100_i or 0.5_r: an int or a
// double is no operand, and no operator takes two literals. The operators
// apply where an operand is one of the library's own members, a bound member
// or a formula node, and never to two objects of the host's classes alone,
// which keep their plain C++ meaning.
#include <type_traits>

#include "frame/external.h"
#include "kz_model.h"
#include "types/expression.h"
#include "types/variable_types.h"
#include "types/walkers.h"

namespace {
using OwnTemperature = KZ_TEMPERATURE;
using BoundTemperature = KZ_External<KZ_TEMPERATURE>;
using Term = expr::Term;
using HostClass = KZ_REALVARIABLE;
using Walk = CountPass<KZ_GENERICMODEL>;

// Each holds where its formula compiles over an operand x of type X.
template <class X>
concept IntArithmeticFirst = requires(X& x) {
  1 / 2 * x;
};
template <class X>
concept IntDivisionMadeReal = requires(X& x) {
  1 / 2 * 1.0 * x;
};
template <class X>
concept RealsFoldedByCxx = requires(X& x) {
  1.0 / 2.0 * x;
};
template <class X>
concept IntAfter = requires(X& x) {
  x * 2;
};
template <class X>
concept DoubleAfter = requires(X& x) {
  x * 0.5;
};
template <class X>
concept IntInFunction = requires(X& x) {
  Max(0, x);
};
template <class X>
concept DoubleInFunction = requires(X& x) {
  Max(0.0, x);
};
template <class X>
concept IntAsSide = requires(Walk& w, X& x) {
  w.Eq(1, 1, x, 0);
};
template <class X>
concept DoubleAsSide = requires(Walk& w, X& x) {
  w.Eq(1, 1, x, 0.0);
};
// A literal as an operand of type L: 1 / 2 * 1.0_r * x, 1_i / 2_i * x and
// 0.5_r * 2_i * x.
template <class X, class L = expr::Real>
concept IntDivisionBeforeRealLiteral = requires(X& x, L one) {
  1 / 2 * one * x;
};
template <class X, class L = expr::Integer>
concept IntegerLiteralsCombined = requires(X& x, L one) {
  one / 2_i * x;
};
template <class X, class L = expr::Real>
concept RealAndIntegerLiteralsCombined = requires(X& x, L half) {
  half * 2_i * x;
};
template <class X>
concept Literals = requires(Walk& w, X& x) {
  100_i * x / (x - x);
  Max(0_i, Min(100_i, x));
  w.Eq(1, 1, x, 0_i);
  0.5_r * x / (x - 1e-05_r);
  Max(0.0_r, x);
  w.Eq(1, 1, x, -2.5_r);
};

#define KZ_NEVER(Formula) static_assert(!Formula<OwnTemperature> && !Formula<BoundTemperature> && !Formula<Term>)
KZ_NEVER(IntArithmeticFirst);
KZ_NEVER(IntDivisionMadeReal);
KZ_NEVER(IntDivisionBeforeRealLiteral);
KZ_NEVER(RealsFoldedByCxx);
KZ_NEVER(IntAfter);
KZ_NEVER(DoubleAfter);
KZ_NEVER(IntInFunction);
KZ_NEVER(DoubleInFunction);
KZ_NEVER(IntAsSide);
KZ_NEVER(DoubleAsSide);
KZ_NEVER(IntegerLiteralsCombined);
KZ_NEVER(RealAndIntegerLiteralsCombined);
#undef KZ_NEVER
static_assert(Literals<OwnTemperature> && Literals<BoundTemperature> && Literals<Term>);

// A real literal is the double nearest the decimal written, as the compiler
// reads a double: folded values of 17 digits, values just off a power of ten
// and at the ends of the range the formulas use.
static_assert((0.036000000000000004_r).value == 0.036000000000000004 &&
              (0.0002777777777777778_r).value == 0.0002777777777777778 &&
              (0.016666666666666666_r).value == 0.016666666666666666 &&
              (0.9999999999999999_r).value == 0.9999999999999999 &&
              (1.0000000000000002e-6_r).value == 1.0000000000000002e-6 && (0.1_r).value == 0.1 &&
              (273.15_r).value == 273.15 && (1e-35_r).value == 1e-35 && (1e15_r).value == 1e15);

// A decimal halfway between two doubles is refused: from the long double the
// compiler reads it to, which of them it is nearest cannot be told. Halfway
// points whose even double, the one C++ rounds to, lies below them and above
// them, and points just below a power of two, where the neighbour below is
// the nearer; one unit of the long double past a halfway point, a double and
// 0.1 are taken.
template <long double Decimal>
concept RealLiteralTaken = requires {
  typename std::integral_constant<bool, (operator""_r(Decimal), true)>;
};
static_assert(!RealLiteralTaken<9007199254740993.0L>);  // 2^53 + 1, between 2^53 (even) and 2^53 + 2
static_assert(!RealLiteralTaken<9007199254740995.0L>);  // 2^53 + 3, between 2^53 + 2 and 2^53 + 4 (even)
static_assert(!RealLiteralTaken<9007199254740991.5L>);  // 2^53 - 1/2, between 2^53 - 1 and 2^53 (even)
// 1 + 2^-53, between 1 (even) and 1 + 2^-52; 1 - 2^-54, between 1 - 2^-53 and 1 (even).
static_assert(!RealLiteralTaken<1.00000000000000011102230246251565404236316680908203125L>);
static_assert(!RealLiteralTaken<0.999999999999999944488848768742172978818416595458984375L>);
static_assert(RealLiteralTaken<9007199254740993.0009765625L> && RealLiteralTaken<9007199254740992.0L> &&
              RealLiteralTaken<0.1L>);

// The minus of a literal is part of it.
static_assert(std::is_same_v<decltype(-1_i), expr::Integer> && (-1_i).value == -1);
static_assert(std::is_same_v<decltype(-2.5_r), expr::Real> && (-2.5_r).value == -2.5);

template <class A, class B>
concept Multipliable = requires(A& a, B& b) {
  a* b;
};
static_assert(Multipliable<OwnTemperature, OwnTemperature> && Multipliable<BoundTemperature, OwnTemperature> &&
              Multipliable<BoundTemperature, BoundTemperature>);
static_assert(Multipliable<HostClass, OwnTemperature> && Multipliable<Term, HostClass>);
static_assert(!Multipliable<HostClass, HostClass>);
static_assert(!Multipliable<KZ_External<KZ_ARRAY_S<KZ_MOLEFRACTION>>, OwnTemperature>);

// An aggregate takes an array of one index, own or bound, as the member
// itself: never a copy, whose elements the formula would outlive, nor an
// array of more indexes than the set gives, nor a scalar member.
template <class A>
concept SummedWhole = requires(const YWValue& set, A& array) {
  Sum(set, array);
};
template <class A>
concept SummedCopy = requires(const YWValue& set, A& array) {
  Sum(set, A(array));
};
static_assert(SummedWhole<KZ_ARRAY_S<KZ_MOLEFRACTION>> && SummedWhole<KZ_ARRAY_I<KZ_MOLEFRACTION>> &&
              SummedWhole<KZ_External<KZ_ARRAY_S<KZ_MOLEFRACTION>>>);
static_assert(!SummedCopy<KZ_ARRAY_S<KZ_MOLEFRACTION>> && !SummedCopy<KZ_ARRAY_I<KZ_MOLEFRACTION>>);
static_assert(!SummedWhole<KZ_ARRAY_IS<KZ_MOLEFRACTION>> && !SummedWhole<KZ_External<KZ_ARRAY_IS<KZ_MOLEFRACTION>>> &&
              !SummedWhole<OwnTemperature>);
}  // namespace
