// What a formula accepts, checked while compiling. C++ does arithmetic on
// int literals before a formula sees them (1 / 2 * X would be 0 * X), so an
// int is no operand and no operator takes two literals; integer literals are
// written 100_i. The operators apply where an operand is one of the
// library's own members, a bound member or a formula node, and never to two
// objects of the host's classes alone, which keep their plain C++ meaning.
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
concept IntAfter = requires(X& x) {
  x * 2;
};
template <class X>
concept IntInFunction = requires(X& x) {
  Max(0, x);
};
template <class X>
concept IntAsSide = requires(Walk& w, X& x) {
  w.Eq(1, 1, x, 0);
};
// A literal as an operand of type L: 1_i / 2_i * x and 0.5 * 2_i * x.
template <class X, class L = expr::Integer>
concept IntegerLiteralsCombined = requires(X& x, L one) {
  one / 2_i * x;
};
template <class X, class L = double>
concept RealAndIntegerLiteralsCombined = requires(X& x, L half) {
  half * 2_i * x;
};
template <class X>
concept IntegerLiterals = requires(Walk& w, X& x) {
  100_i * x / (x - x);
  Max(0_i, Min(100_i, x));
  w.Eq(1, 1, x, 0_i);
};
template <class X>
concept RealsFoldedByCxx = requires(X& x) {
  1.0 / 2.0 * x;
};

static_assert(!IntArithmeticFirst<OwnTemperature> && !IntArithmeticFirst<BoundTemperature> &&
              !IntArithmeticFirst<Term>);
static_assert(!IntAfter<OwnTemperature> && !IntAfter<BoundTemperature> && !IntAfter<Term>);
static_assert(!IntInFunction<OwnTemperature> && !IntInFunction<BoundTemperature> && !IntInFunction<Term>);
static_assert(!IntAsSide<OwnTemperature> && !IntAsSide<BoundTemperature> && !IntAsSide<Term>);
static_assert(!IntegerLiteralsCombined<OwnTemperature> && !IntegerLiteralsCombined<BoundTemperature> &&
              !IntegerLiteralsCombined<Term>);
static_assert(!RealAndIntegerLiteralsCombined<OwnTemperature> && !RealAndIntegerLiteralsCombined<BoundTemperature> &&
              !RealAndIntegerLiteralsCombined<Term>);
static_assert(IntegerLiterals<OwnTemperature> && IntegerLiterals<BoundTemperature> && IntegerLiterals<Term>);
static_assert(RealsFoldedByCxx<OwnTemperature> && RealsFoldedByCxx<BoundTemperature> && RealsFoldedByCxx<Term>);

// The minus of an integer literal is part of it.
static_assert(std::is_same_v<decltype(-1_i), expr::Integer> && (-1_i).value == -1);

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
