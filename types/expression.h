// Equations written as formulas. An expression is a tree of small values
// built where the equation is written; the walker takes it in prefix order,
// one call per token. It allocates nothing: a member is held by its address,
// a literal by value, and a set given to an aggregate by reference, or moved
// in when it is a temporary (HeldSet).
//
//   w.Eq(4, 6, DBHIS, 100_i * DBHI / (PVMAX - PVMIN));   lhs = rhs, sent as lhs - rhs
//   w.Eq(8, 10, 60.0_r * (PVFILTER * Der(PVSF)) / TIMESCALER + (PVSF - PVS));   a residual as given
//   w.When(4, Abs(-1.0_r + SOLMODE) > TOL, then, otherwise);                    a condition
//
// Operands: a member or an element (`X`, `Y(c)`), own or bound: an external
// reference stands for the object it is linked to, looked up when the
// formula is built. `Der(x)` is x's time derivative, `Idx(i)` a loop index's
// value, `OptionalTerm(p)` the member p points to or, for null, nothing (an
// aggregate's operand that only some elements have). `0.5_r` is a real
// literal, `100_i` an integer one, a string a text. Operators group as C++
// groups them, left to right within a level, so `a / b / c` is (a / b) / c.
// Comparisons, && and || give the host's relational and logical operators.
// Functions: Max, Min, Abs, Sqrt, Sqr, Exp, Ln, Pow, Trunc, Delay, Time()
// and Unary17 (the host's operator of that code). Over a set value, Sum,
// Product, Greatest and Least take an array of one index, own or bound, or a
// body of the element (a name, an integer or the loop's iterator) that
// returns its operand:
//   Sum(w.Val(*List()), X)                                      X(c) for each c
//   Sum(w.Val(*List()), [&](const char* c) { return X(c) * Y(c); })
// Sum over a set of names and one of numbers takes a body of both, the
// number fastest.
//
// The operators and functions are this namespace's, found by argument lookup
// where an operand is a formula node, a variable or parameter type of the
// library's own (types/catalogue_rows.h), or a bound one or an array of them.
// A call with none among its arguments (Time(), Idx(i), an aggregate with a
// body, a function of a host object) names its function where it is written:
// `using expr::Sum;` after a file's includes, or in a header inside the
// function. A helper that takes a member to write into a formula takes it as
// an expr::Term, which any member, own, bound or a linked array's element,
// converts to.
//
// Arithmetic between numbers is refused rather than done by C++ before the
// formula sees it: an int or a double is no operand (1 / 2 * 1.0 * X would be
// 0.0 * X), and no operator takes two literals (1_i / 2_i, 3.6_r * 0.01_r).
// Write the value the formula folds to as one literal (0.5_r * X).
#pragma once
#include <bit>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <type_traits>
#include <utility>

#include "frame/arrays.h"
#include "frame/external.h"
#include "frame/value_helpers.h"
#include "kz_set.h"
#include "kz_value.h"
#include "kz_varparam.h"
#include "types/linked.h"

namespace expr {

struct Node {};

template <class T, class U>
concept Is = std::is_same_v<std::remove_cvref_t<T>, U>;
template <class T>
concept IsNode = std::is_base_of_v<Node, std::remove_cvref_t<T>>;
template <class T>
concept IsMember = std::is_base_of_v<KZ_VarParam, std::remove_cvref_t<T>>;

// An external reference to a variable or parameter.
template <class T>
struct BoundTerm : std::false_type {};
template <class T>
struct BoundTerm<KZ_External<T>> : std::is_base_of<KZ_VarParam, typename LinkedClass<T>::type> {};
template <class T>
concept IsBound = BoundTerm<std::remove_cvref_t<T>>::value;

// A variable or parameter in a formula: a member, own or bound, or an
// element. A helper's parameter of this type takes any of them.
struct Term : Node {
  KZ_VarParam* x;
  Term(KZ_VarParam& member) : x(&member) {}
  template <class T>
  requires IsBound<KZ_External<T>> Term(KZ_External<T>& bound) : x(&Ref(bound)) {}
  template <class Walk>
  void Emit(Walk& w) const {
    w.Var(*x);
  }
};
// A term that may be absent: an aggregate's operand for the elements that
// have one, nothing for the others.
struct Optional : Node {
  KZ_VarParam* x;
  template <class Walk>
  void Emit(Walk& w) const {
    if (x) w.Var(*x);
  }
};
struct Derivative : Node {
  KZ_Variable* x;
  template <class Walk>
  void Emit(Walk& w) const {
    w.Der(*x);
  }
};
struct Index : Node {
  KZ_IntegerSetIter* i;
  template <class Walk>
  void Emit(Walk& w) const {
    w.Idx(*i);
  }
};
struct Integer : Node {
  int value;
  template <class Walk>
  void Emit(Walk& w) const {
    w.Int(value);
  }
};
struct Real : Node {
  double value;
  template <class Walk>
  void Emit(Walk& w) const {
    w.Real(value);
  }
};
struct Text : Node {
  const char* text;
  template <class Walk>
  void Emit(Walk& w) const {
    w.Text(text);
  }
};

template <class T>
concept IsText = std::is_convertible_v<T, const char*>;
template <class T>
concept IsLiteral = Is<T, Integer> || Is<T, Real> || Is<T, Text> || IsText<T>;
// An operand that is no literal: at least one of an operator's operands is
// one, so that arithmetic on numbers stays plain and literals are never
// combined.
template <class T>
concept IsTerm = (IsNode<T> && !IsLiteral<T>) || IsMember<T> || IsBound<T>;
template <class T>
concept IsOperand = IsTerm<T> || IsLiteral<T>;

// Any operand as its node.
template <class T>
requires IsOperand<T>
auto Lift(T&& x) {
  using U = std::remove_cvref_t<T>;
  if constexpr (IsNode<T>) {
    return U(std::forward<T>(x));
  } else if constexpr (IsMember<T> || IsBound<T>) {
    static_assert(std::is_lvalue_reference_v<T>, "a member is taken by reference, never a copy of it");
    return Term(x);
  } else {
    return Text{{}, x};
  }
}
template <class T>
using NodeOf = decltype(Lift(std::declval<T>()));

template <EOp op, class A>
struct Unary : Node {
  A a;
  template <class Walk>
  void Emit(Walk& w) const {
    w.Op(op);
    a.Emit(w);
  }
};
template <EOp op, class A, class B>
struct Binary : Node {
  A a;
  B b;
  template <class Walk>
  void Emit(Walk& w) const {
    w.Op(op);
    a.Emit(w);
    b.Emit(w);
  }
};
template <EOp op, class A>
auto MakeUnary(A&& a) {
  return Unary<op, NodeOf<A>>{{}, Lift(std::forward<A>(a))};
}
template <EOp op, class A, class B>
auto MakeBinary(A&& a, B&& b) {
  return Binary<op, NodeOf<A>, NodeOf<B>>{{}, Lift(std::forward<A>(a)), Lift(std::forward<B>(b))};
}

#define KZ_EXPR_BINARY(SYMBOL, CODE)                                                                      \
  template <class A, class B>                                                                             \
  requires(IsOperand<A> && IsOperand<B> && (IsTerm<A> || IsTerm<B>)) auto operator SYMBOL(A&& a, B&& b) { \
    return MakeBinary<CODE>(std::forward<A>(a), std::forward<B>(b));                                      \
  }
KZ_EXPR_BINARY(+, opPlus)
KZ_EXPR_BINARY(-, opMinus)
KZ_EXPR_BINARY(*, opTimes)
KZ_EXPR_BINARY(/, opDivide)
KZ_EXPR_BINARY(==, opEqual)
KZ_EXPR_BINARY(!=, opNotEqual)
KZ_EXPR_BINARY(>, opGreater)
KZ_EXPR_BINARY(<, opLess)
KZ_EXPR_BINARY(>=, opGreaterEqual)
KZ_EXPR_BINARY(<=, opLessEqual)
KZ_EXPR_BINARY(&&, opAnd)
KZ_EXPR_BINARY(||, opOr)
#undef KZ_EXPR_BINARY

// +x, the form of x = 0; -x negated. The minus of a literal is part of the
// literal: -1_i is the integer -1, -2.5_r the real -2.5.
template <IsTerm A>
auto operator+(A&& a) {
  return MakeUnary<opUnaryPlus>(std::forward<A>(a));
}
template <IsTerm A>
auto operator-(A&& a) {
  return MakeUnary<opNegate>(std::forward<A>(a));
}
constexpr Integer operator-(Integer literal) { return {{}, -literal.value}; }
constexpr Real operator-(Real literal) { return {{}, -literal.value}; }

// Each element of a set value as a name (an integer's in decimal) or as an
// integer, in the order an iterator over it gives them, read in place: an
// iterator copies the set, and a formula summing over it is built once per
// row of a statement.
template <class Element, class Body>
void EachElement(const YWValue& set, Body&& body) {
  const int size = set.SetSize();
  for (int k = 0; k < size; ++k) {
    if constexpr (std::is_same_v<Element, int>) {
      body(set.Integer(k));
    } else if (HasTextElements(set)) {
      body(set.String(k));
    } else {
      char name[16];
      std::snprintf(name, sizeof name, "%d", set.Integer(k));
      body(static_cast<const char*>(name));
    }
  }
}

// op(body(e) for e in set), up to the aggregate's end token. The body gets
// each element by the kind of its parameter: a name or an integer, or the
// loop's iterator where the element's index is itself a term.
template <EOp op, class Set, class Body>
struct Aggregate : Node {
  Set set;  // a reference to a set that outlives the formula, or a set value moved in
  Body body;
  template <class Walk>
  void Emit(Walk& w) const {
    if constexpr (std::is_invocable_v<const Body&, KZ_StringSetIter&>)
      w.AggS(op, set, [&](KZ_StringSetIter& i) { Lift(body(i)).Emit(w); });
    else if constexpr (std::is_invocable_v<const Body&, const char*>)
      w.Agg(op, [&] { EachElement<const char*>(set, [&](const char* name) { Lift(body(name)).Emit(w); }); });
    else if constexpr (std::is_invocable_v<const Body&, KZ_IntegerSetIter&>)
      w.AggI(op, set, [&](KZ_IntegerSetIter& i) { Lift(body(i)).Emit(w); });
    else
      w.Agg(op, [&] { EachElement<int>(set, [&](int i) { Lift(body(i)).Emit(w); }); });
  }
};
// A set given as an lvalue is referred to; a temporary one is moved into
// the formula, which may outlive the statement that made it.
template <class Set>
using HeldSet = std::conditional_t<std::is_lvalue_reference_v<Set>, const YWValue&, std::remove_cvref_t<Set>>;
template <EOp op, class Set, class Body>
auto MakeAggregate(Set&& set, Body body) {
  return Aggregate<op, HeldSet<Set>, Body>{{}, std::forward<Set>(set), body};
}

// An array of one index, own or bound, as an aggregate's body: its element
// at each name or number of the set.
template <class A>
struct IndexOf {};
template <class T, class T2>
struct IndexOf<KZ_ARRAY_S<T, T2>> {
  using type = const char*;
};
template <class T, class T2>
struct IndexOf<KZ_ARRAY_I<T, T2>> {
  using type = int;
};
template <class A>
struct IndexOf<KZ_External<A>> : IndexOf<A> {};
template <class A>
concept IsOneIndexArray = requires {
  typename IndexOf<std::remove_cvref_t<A>>::type;
};

template <class View, class Index>
struct Elements {
  View array;  // a reference to an own array, the view of a linked one
  decltype(auto) operator()(Index index) const { return array(index); }
};
// An aggregate's body: a callable, or a one-index array member itself, never
// a copy of one (the formula would outlive its elements) nor another member.
template <class Body>
concept IsAggregateBody = (IsOneIndexArray<Body> && std::is_lvalue_reference_v<Body>) ||
                          (!IsOneIndexArray<Body> && !std::is_base_of_v<KZ_Containable, std::remove_cvref_t<Body>>);
// The body as the aggregate keeps it: a copy of a callable, or the array by
// reference.
template <IsAggregateBody Body>
auto BodyOf(Body&& body) {
  if constexpr (IsOneIndexArray<Body>) {
    using View = decltype(ArrayView(body));
    return Elements<View, typename IndexOf<std::remove_cvref_t<Body>>::type>{ArrayView(body)};
  } else {
    return std::decay_t<Body>(std::forward<Body>(body));
  }
}

// op(body(name, number)) over the pairs of a set of names and a set of
// numbers, the number fastest, all in one aggregate.
template <EOp op, class Names, class Numbers, class Body>
struct PairAggregate : Node {
  Names names;
  Numbers numbers;
  Body body;
  template <class Walk>
  void Emit(Walk& w) const {
    w.AggS(op, names, [&](KZ_StringSetIter& i) {
      w.ForI(numbers, [&](KZ_IntegerSetIter& j) { Lift(body(w.Val(i), w.Val(j))).Emit(w); });
    });
  }
};
template <EOp op, class Names, class Numbers, class Body>
auto MakePairAggregate(Names&& names, Numbers&& numbers, Body body) {
  return PairAggregate<op, HeldSet<Names>, HeldSet<Numbers>, Body>{
      {}, std::forward<Names>(names), std::forward<Numbers>(numbers), body};
}

struct Clock : Node {
  template <class Walk>
  void Emit(Walk& w) const {
    w.Op(opTime);
  }
};

// Sends what an equation or a condition is given: a formula, or a body of
// tokens written by hand.
template <class Walk, class Body>
void Produce(Walk& w, Body& body) {
  static_assert(!IsMember<Body> && !IsBound<Body>, "an equation is given a copy of the member: write +X for X = 0");
  if constexpr (IsNode<Body>)
    Lift(body).Emit(w);
  else
    body();
}

// The functions of formulas, found like the operators through a term among
// their arguments.
inline Derivative Der(KZ_Variable& x) { return {{}, &x}; }
template <class T>
requires IsBound<KZ_External<T>> Derivative Der(KZ_External<T>& x) { return Der(Ref(x)); }
inline Optional OptionalTerm(KZ_VarParam* x) { return {{}, x}; }
inline Index Idx(KZ_IntegerSetIter& i) { return {{}, &i}; }
inline Clock Time() { return {}; }

#define KZ_EXPR_FUNCTION1(NAME, CODE) \
  template <class A>                  \
  requires IsOperand<A>               \
  auto NAME(A&& a) { return MakeUnary<CODE>(std::forward<A>(a)); }
KZ_EXPR_FUNCTION1(Abs, opAbs)
KZ_EXPR_FUNCTION1(Sqrt, opSqrt)
KZ_EXPR_FUNCTION1(Sqr, opSqr)
KZ_EXPR_FUNCTION1(Exp, opExp)
KZ_EXPR_FUNCTION1(Ln, opLn)
KZ_EXPR_FUNCTION1(Trunc, opTruncate)
KZ_EXPR_FUNCTION1(Unary17, opUnary17)
#undef KZ_EXPR_FUNCTION1

#define KZ_EXPR_FUNCTION2(NAME, CODE)                                \
  template <class A, class B>                                        \
  requires(IsOperand<A> && IsOperand<B>) auto NAME(A&& a, B&& b) {   \
    return MakeBinary<CODE>(std::forward<A>(a), std::forward<B>(b)); \
  }
KZ_EXPR_FUNCTION2(Max, opMax)
KZ_EXPR_FUNCTION2(Min, opMin)
KZ_EXPR_FUNCTION2(Pow, opPower)
KZ_EXPR_FUNCTION2(Delay, opDelay)
#undef KZ_EXPR_FUNCTION2

#define KZ_EXPR_AGGREGATE(NAME, CODE)                                                     \
  template <class Set, IsAggregateBody Body>                                              \
  requires std::is_base_of_v<YWValue, std::remove_cvref_t<Set>>                           \
  auto NAME(Set&& set, Body&& body) {                                                     \
    return MakeAggregate<CODE>(std::forward<Set>(set), BodyOf(std::forward<Body>(body))); \
  }
KZ_EXPR_AGGREGATE(Sum, opSigma)
KZ_EXPR_AGGREGATE(Product, opProduct)
KZ_EXPR_AGGREGATE(Greatest, opSetMax)
KZ_EXPR_AGGREGATE(Least, opSetMin)
#undef KZ_EXPR_AGGREGATE

template <class Names, class Numbers, class Body>
requires(std::is_base_of_v<YWValue, std::remove_cvref_t<Names>>&&
             std::is_base_of_v<YWValue, std::remove_cvref_t<Numbers>>) auto Sum(Names&& names, Numbers&& numbers,
                                                                                Body body) {
  return MakePairAggregate<opSigma>(std::forward<Names>(names), std::forward<Numbers>(numbers), body);
}

}  // namespace expr

// An integer literal of a formula: 100_i.
consteval expr::Integer operator""_i(unsigned long long value) {
  if (value > INT_MAX) throw "an integer literal of a formula fits an int";
  return {{}, static_cast<int>(value)};
}

// A real literal of a formula: 0.5_r, the double nearest the decimal written
// (its sign is the minus before it). The compiler reads the decimal to the
// nearest long double; where that lies halfway between two doubles, which of
// them is the decimal's nearest is unknown here, and the literal is refused.
consteval expr::Real operator""_r(long double value) {
  const double nearest = static_cast<double>(value);
  if (nearest > std::numeric_limits<double>::max()) throw "a real literal of a formula fits a double";
  const auto bits = std::bit_cast<std::uint64_t>(nearest);
  const double other = std::bit_cast<double>(value > nearest ? bits + 1 : bits - 1);
  if (value != nearest && value == (static_cast<long double>(nearest) + other) / 2)
    throw "a real literal of a formula halfway between two doubles: write the one meant";
  return {{}, nearest};
}
