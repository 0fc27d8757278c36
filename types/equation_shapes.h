// Equation shapes that types in several folders write alike, over either
// walker, each one statement (a number or a name) in the block given, its
// terms in the order written; and the elements that sets share.
//
//   Equal(w, 3, 12, a, b)                         a = b
//   IsOne(w, 3, "Equilibrium5", x)                x = 1, sent as -1.0 + x
//   IsZero(w, 5, "Salt_comp", x)                  x = 0, sent as +x
//   EqualsProduct(w, 78, 101, RHOM, RHO, MW)      RHOM = RHO * MW
//   ProductEquals(w, 79, 210, F_T, IN_F.AV, F)    F_T * IN_F.AV = F
//   Reciprocal(w, 79, 113, V, RHO)                1.0 = V * RHO
//   FractionsSumToOne(w, 1, "Phase_fractions", VF, LF1, LF2)    1.0 = VF + LF1 + LF2
//   PhaseMix(w, 3, "Enth_constraint", H, VF * HV, LF * HL)      H = VF * HV + LF * HL
//   MixtureDensity(w, 81, 88, RHO, LF1, RHOL1, RHOL2)
//                                     1 = RHO * (LF1 / RHOL1 + (1 - LF1) / RHOL2), 1 an integer
//   MixtureDensity(w, 81, 96, RHO, VF, RHOV, LF1, RHOL1, RHOL2)
//                                     1 = RHO * (VF / RHOV + LF1 / RHOL1 + (1 - VF - LF1) / RHOL2),
//                                     the last phase's fraction written from the others
//   SumBalance(w, 3, "Equilibrium2", VFACTOR, Y, LFACTOR, X, list)
//                                     VFACTOR + SIGMA(Y) = LFACTOR + SIGMA(X) over `list`
//   SumIsOne(w, 1, "Equilibrium2", Y, list)       SIGMA(Y) = 1, sent as -1.0 + SIGMA(Y)
//   Common(r, first, rest...)                     the elements the sets share
// A member is taken own or bound, as expr::Term; arrays (Y, X) are summed
// over `list` in its order.
#pragma once
#include "kz_set.h"
#include "kz_value.h"
#include "kz_varparam.h"
#include "types/expression.h"

// The elements the sets share, read through `r`, in the order the first one
// holds them.
template <class Reader, class First, class... Rest>
KZ_SetValue Common(Reader& r, First& first, Rest&... rest) {
  KZ_SetValue common = r.Val(first);
  ((common *= r.Val(rest)), ...);
  return common;
}

template <class Walk, class Name>
void Equal(Walk& w, int block, Name name, expr::Term a, expr::Term b) {
  w.Eq(block, name, a, b);
}

template <class Walk, class Name>
void IsOne(Walk& w, int block, Name name, expr::Term x) {
  w.Eq(block, name, -1.0_r + x);
}

template <class Walk, class Name>
void IsZero(Walk& w, int block, Name name, expr::Term x) {
  w.Eq(block, name, +x);
}

template <class Walk, class Name>
void EqualsProduct(Walk& w, int block, Name name, expr::Term a, expr::Term b, expr::Term c) {
  w.Eq(block, name, a, b * c);
}

template <class Walk, class Name>
void ProductEquals(Walk& w, int block, Name name, expr::Term a, expr::Term b, expr::Term c) {
  w.Eq(block, name, a * b, c);
}

// The density is the molar volume's reciprocal.
template <class Walk, class Name>
void Reciprocal(Walk& w, int block, Name name, expr::Term volume, expr::Term density) {
  w.Eq(block, name, 1.0_r, volume * density);
}

template <class Walk, class Name, class... Fractions>
void FractionsSumToOne(Walk& w, int block, Name name, Fractions&... fractions) {
  w.Eq(block, name, 1.0_r, (... + expr::Term(fractions)));
}

// A mixed quantity from each phase's share, its fraction times its value.
template <class Walk, class Name, class... Shares>
void PhaseMix(Walk& w, int block, Name name, expr::Term total, Shares&&... shares) {
  w.Eq(block, name, total, (... + std::forward<Shares>(shares)));
}

template <class Walk, class Name>
void MixtureDensity(Walk& w, int block, Name name, expr::Term rho, expr::Term fraction, expr::Term first,
                    expr::Term second) {
  w.Eq(block, name, 1_i, rho * (fraction / first + (1_i - fraction) / second));
}

template <class Walk, class Name>
void MixtureDensity(Walk& w, int block, Name name, expr::Term rho, expr::Term fraction1, expr::Term first,
                    expr::Term fraction2, expr::Term second, expr::Term third) {
  w.Eq(block, name, 1_i, rho * (fraction1 / first + fraction2 / second + (1_i - fraction1 - fraction2) / third));
}

template <class Walk, class Name, class A, class B>
void SumBalance(Walk& w, int block, Name name, expr::Term factorA, A&& termsA, expr::Term factorB, B&& termsB,
                KZ_COMPONENTLISTNAME& list) {
  w.Eq(block, name, factorA + Sum(w.Val(list), termsA), factorB + Sum(w.Val(list), termsB));
}

template <class Walk, class Name, class A>
void SumIsOne(Walk& w, int block, Name name, A&& terms, KZ_COMPONENTLISTNAME& list) {
  w.Eq(block, name, -1.0_r + Sum(w.Val(list), terms));
}
