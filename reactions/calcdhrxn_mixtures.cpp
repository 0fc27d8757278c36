// Statements 1 to 8, block 1: per reaction, the sums of the reactant and
// product coefficients and the two mixtures of stoichiometric composition;
// what a mixture does not hold is 0 in it.
#include "reactions/calcdhrxn.h"

using expr::Sum;

template <class Walk>
void KZ_CALCDHRXN::Mixtures(Walk& w) {
  KZ_ZOVRXNCFG& cfg = *IRXNCFG;
  w.ForS(w.Val(cfg.RXNSET), [&](KZ_StringSetIter& ri) {
    const char* r = w.Val(ri);
    KZ_ZOVRXNPARAMUNION& reaction = cfg.RXNPARAM(r);
    // The coefficient of a component in the reaction, in the reaction's phase.
    auto coefficient = [&](const char* c) -> KZ_REALVARIABLE& { return cfg.CSTOICH(w.Val(reaction.PHASE), c).COEF(r); };
    // The sum of the coefficients of a side.
    auto sum = [&](int statement, KZ_REALVARIABLE& total, KZ_STRINGSET& side) {
      w.Eq(1, statement, total, Sum(w.Val(side), coefficient));
    };
    // The fraction of each component of a side in its mixture.
    auto fractions = [&](int statement, KZ_ARRAY_SS<KZ_MOLEFRACTION>& z, KZ_STRINGSET& side, expr::Term total) {
      w.ForS(w.Val(side),
             [&](KZ_StringSetIter& c) { w.Eq(1, statement, z(r, w.Val(c)), coefficient(w.Val(c)) / total); });
    };
    auto zero = [&](int statement, KZ_MOLEFRACTION& z) { w.Eq(1, statement, +z); };
    sum(1, SUMREAC(r), reaction.REACTANTS);
    sum(2, SUMPROD(r), reaction.PRODUCTS);
    fractions(3, ZREAC, reaction.REACTANTS, SUMREAC(r));
    YWValue productsOnly = w.Val(reaction.PRODUCTS);
    productsOnly -= w.Val(reaction.REACTANTS);
    w.ForS(productsOnly, [&](KZ_StringSetIter& c) { zero(4, ZREAC(r, w.Val(c))); });
    fractions(5, ZPROD, reaction.PRODUCTS, SUMPROD(r));
    YWValue reactantsOnly = w.Val(reaction.REACTANTS);
    reactantsOnly -= w.Val(reaction.PRODUCTS);
    w.ForS(reactantsOnly, [&](KZ_StringSetIter& c) { zero(6, ZPROD(r, w.Val(c))); });
    w.ForS(w.Val(INERTS(r)), [&](KZ_StringSetIter& c) {
      zero(7, ZREAC(r, w.Val(c)));
      zero(8, ZPROD(r, w.Val(c)));
    });
  });
}

KZ_EQUATION_PART(KZ_CALCDHRXN, Mixtures)
