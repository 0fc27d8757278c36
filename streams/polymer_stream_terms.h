// The polymer stream's attribute equations written as they read. A term
// sends its tokens when its equation is written; terms joined with + - * /
// send them in prefix order, grouped as C++ groups the operators (left to
// right within a level, * and / before + and -), so an equation is written
// in the order of its operands:
//   Infix<Walk> t{w};
//   t.Eq(82, 323, 0.001 * t(MWN) / (t(MWSEG) + t(EPS)), 0.001 * t(DPN));  lhs = rhs
//   t.Eq(82, 222, +t(SMOMC));                                           a residual as given
//   t.Sum(SEGMENTS, [&](const char* s) { return t(SFLOW(s)); })         over a set
//   t.Sum(SEGMENTS, SITES, [&](const char* s, int n) { ... })           over the pairs, the site fastest
// A double is a real literal, t.Int(1) an integer one.
#pragma once
#include "types/walkers.h"

namespace polymer_stream {

template <class Walk, class Send>
struct Term {
  Walk& w;
  Send send;
};

template <class Walk, class Send>
Term<Walk, Send> MakeTerm(Walk& w, Send send) {
  return {w, send};
}

template <class Walk>
auto Literal(Walk& w, double value) {
  return MakeTerm(w, [&w, value] { w.Real(value); });
}

template <class Walk, class A, class B>
auto Binary(EOp op, const Term<Walk, A>& a, const Term<Walk, B>& b) {
  return MakeTerm(a.w, [op, a, b] {
    a.w.Op(op);
    a.send();
    b.send();
  });
}

#define POLYMER_STREAM_TERM_OPERATOR(SYMBOL, CODE)                       \
  template <class Walk, class A, class B>                                \
  auto operator SYMBOL(const Term<Walk, A>& a, const Term<Walk, B>& b) { \
    return Binary(CODE, a, b);                                           \
  }                                                                      \
  template <class Walk, class B>                                         \
  auto operator SYMBOL(double a, const Term<Walk, B>& b) {               \
    return Binary(CODE, Literal(b.w, a), b);                             \
  }
POLYMER_STREAM_TERM_OPERATOR(+, opPlus)
POLYMER_STREAM_TERM_OPERATOR(-, opMinus)
POLYMER_STREAM_TERM_OPERATOR(*, opTimes)
POLYMER_STREAM_TERM_OPERATOR(/, opDivide)
#undef POLYMER_STREAM_TERM_OPERATOR

// +x, the form of x = 0.
template <class Walk, class A>
auto operator+(const Term<Walk, A>& a) {
  return MakeTerm(a.w, [a] {
    a.w.Op(opUnaryPlus);
    a.send();
  });
}

template <class Walk>
struct Infix {
  Walk& w;

  // A variable or parameter.
  auto operator()(KZ_VarParam& x) const {
    return MakeTerm(w, [&w = w, &x] { w.Var(x); });
  }
  auto Int(int value) const {
    return MakeTerm(w, [&w = w, value] { w.Int(value); });
  }

  // sum(i in set: body(i)), one operand per element in the set's order.
  template <class Body>
  auto Sum(KZ_STRINGSET& set, Body body) const {
    return MakeTerm(
        w, [&w = w, &set, body] { w.AggS(opSigma, w.Val(set), [&](KZ_StringSetIter& i) { body(w.Val(i)).send(); }); });
  }
  template <class Body>
  auto Sum(KZ_INTEGERSET& set, Body body) const {
    return MakeTerm(
        w, [&w = w, &set, body] { w.AggI(opSigma, w.Val(set), [&](KZ_IntegerSetIter& i) { body(w.Val(i)).send(); }); });
  }
  // One sum over the pairs of `outer` and `inner`, the inner element fastest.
  template <class Body>
  auto Sum(KZ_STRINGSET& outer, KZ_INTEGERSET& inner, Body body) const {
    return MakeTerm(w, [&w = w, &outer, &inner, body] {
      w.AggS(opSigma, w.Val(outer), [&](KZ_StringSetIter& i) {
        w.ForI(w.Val(inner), [&](KZ_IntegerSetIter& j) { body(w.Val(i), w.Val(j)).send(); });
      });
    });
  }

  // lhs = rhs, sent as lhs - rhs.
  template <class A, class B>
  void Eq(int block, int statement, const Term<Walk, A>& lhs, const Term<Walk, B>& rhs) const {
    w.Eq(block, statement, [&] {
      w.Op(opMinus);
      lhs.send();
      rhs.send();
    });
  }
  template <class A>
  void Eq(int block, int statement, const Term<Walk, A>& residual) const {
    w.Eq(block, statement, [&] { residual.send(); });
  }
};

}  // namespace polymer_stream
