// Equation shapes that the reaction framework's rate laws and adsorption
// expressions write alike. M is the model; its members T (an external
// reference), C_TO_K (a global) and CONCUSER are read.
//
//   PowerFactorStatements(w, m, cfgm, set, 3, {7, 8, 87083864}, exponent, factor);
#pragma once
#include "procedures/declarations.h"
#include "reactions/reaction_terms.h"
#include "reactions/zovrxncfgmodel.h"
#include "types/equation_shapes.h"
#include "types/protocol.h"

// T + C_TO_K
template <class M>
auto AbsoluteTemperature(M& m) {
  return m.T + *m.C_TO_K;
}

// The exponent of a four-coefficient function of the absolute temperature tk.
template <class Tk>
auto TemperatureCorrelation(const Tk& tk, expr::Term a, expr::Term b, expr::Term c, expr::Term d) {
  return (a + b / tk) + (c * Ln(tk) + d * tk);
}

inline auto PowerOfPositive(expr::Term base, expr::Term exponent) { return Pow(Max(base, 1e-35_r), exponent); }

// x = c as (-c) + x; x = 0 as the unary plus of x.
template <class Walk>
void FixedAt(Walk& w, int block, int statement, expr::Term x, expr::Real c) {
  if (c.value != 0.0)
    w.Eq(block, statement, -c + x);
  else
    w.Eq(block, statement, +x);
}

// The statement numbers of a power factor's equation and of its procedure
// call, and the call's id.
struct PowerStatements {
  int equation;
  int call;
  int callId;
};

// For each c of `set`, factor(c) = max(CONCUSER(c), 1e-35) ^ exponent(c):
// under the configuration model's POWMETHOD "Standard", its default when the
// model is missing, the equation 1 = factor / power, otherwise the power
// procedure with the tolerance EPSPOW.
template <class M, class Walk, class Exponent, class Factor>
void PowerFactorStatements(Walk& w, M& m, KZ_ZOVRXNCFGMODEL* cfgm, const YWValue& set, int block,
                           const PowerStatements& s, Exponent exponent, Factor factor) {
  const bool standard = StandardPower(w, cfgm);
  w.ForS(set, [&](KZ_StringSetIter& c) {
    KZ_REALVARIABLE& base = m.CONCUSER(w.Val(c));
    if (!standard)
      return w.Call(Decl<KZProc_PPOW>, block, s.call, s.callId, 0, nullptr, base, exponent(w.Val(c)), cfgm->EPSPOW,
                    factor(w.Val(c)));
    w.Eq(block, s.equation, 1_i - factor(w.Val(c)) / PowerOfPositive(base, exponent(w.Val(c))));
  });
}
